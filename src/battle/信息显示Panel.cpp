/*
 * Adds one text line to the scene per reported message and keeps a reference to it, so that a
 * single button press can remove the lines together. RefreshUI creates the line and takes its
 * wording and colour from LineOf; OnButton清空 empties both the scene and listGo. The button has no
 * effect until Awake has registered the listener.
 */
#include "battle/信息显示Panel.h"

#include "platform/World.h"

namespace {

constexpr eng::Color kWhite{1.f, 1.f, 1.f, 1.f};
constexpr eng::Color kGreen{0.f, 1.f, 0.f, 1.f};
constexpr eng::Color kRed{1.f, 0.f, 0.f, 1.f};

// The text and colour of a message kind; false for a kind outside the table.
bool LineOf(const std::string& typeName, const std::string& type提示, std::string& text,
            eng::Color& color) {
  if (type提示 == "银两") {
    text = "获得银两   +" + typeName;
    color = kWhite;
  } else if (type提示 == "经验") {
    text = "获得经验   +" + typeName;
    color = kWhite;
  } else if (type提示 == "背包正常") {
    text = "恭喜获得_" + typeName + "_已存入背包";
    color = kGreen;
  } else if (type提示 == "装备背包已满" || type提示 == "宝石背包已满" ||
             type提示 == "招式背包已满" || type提示 == "心法背包已满") {
    // typeName is not used here: the kind itself opens the sentence, as in "装备背包已满请尽快处理".
    text = type提示 + "请尽快处理";
    color = kRed;
  } else {
    return false;
  }
  return true;
}

}  // namespace

void 信息显示Panel::Awake() {
  if (eng::Button* bt = bt清空.get()) {
    bt->AddListener([self = SelfRef(this)] {
      if (信息显示Panel* panel = self.get()) panel->OnButton清空();
    });
  }
}

void 信息显示Panel::RefreshUI(const std::string& typeName, const std::string& type提示) {
  eng::GameObject* layout = tfLayout.get();
  eng::GameObject* prefab = prefabItem首页信息显示.get();
  if (layout == nullptr || prefab == nullptr) return;
  eng::GameObject* line = world().Instantiate(*prefab, layout);
  if (line == nullptr) return;

  std::string text;
  eng::Color color;
  // An unknown kind still adds a line, with empty text and the prefab's own colour.
  const bool known = LineOf(typeName, type提示, text, color);
  if (eng::Text* widget = line->GetComponent<eng::Text>()) {
    widget->text = std::move(text);
    if (known) widget->color = color;
  }
  listGo.push_back(line->ref());
}

void 信息显示Panel::OnButton清空() {
  for (const auto& line : listGo) world().Destroy(line);
  listGo.clear();
}
