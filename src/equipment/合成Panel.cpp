/*
 * Drives the choice half of gem synthesis: a kind press stores the kind and reveals the level
 * buttons, and a level press then looks in the shared gem bag for two gems one level lower. When
 * they are there, the kind and target level go to the confirm screen through SetData; otherwise
 * the refusal appears and both rows of buttons are cleared. The bag is only read here, since the
 * confirm screen counts again and does the exchange. Awake must run first, because it finds the
 * child panels and binds the buttons.
 */
#include "equipment/合成Panel.h"

#include <charconv>

#include "data/DataManager.h"
#include "equipment/EquipmentDisplay.h"
#include "equipment/最终合成Panel.h"
#include "platform/Log.h"
#include "startup/AudioManager.h"

using namespace equipment;

namespace {

// Shows the "Select" marker of each button whose object name is `chosen`,
// hides the others' (all of them when `chosen` is absent).
void MarkChosen(const std::vector<eng::Ref<eng::Button>>& buttons,
                const std::optional<std::string>& chosen) {
  for (const auto& button : buttons)
    SetMarker(button, chosen && button && button->gameObject().name == *chosen);
}

// A level button's name read as a decimal integer; nullopt when it is not one.
std::optional<int> DecimalLevel(const std::string& name) {
  int value = 0;
  const char* end = name.data() + name.size();
  // from_chars stops at the first character that does not fit, so a name counts only when all of
  // it was read: "3" gives 3, while "3a", "-3" and a number too large for int give nullopt.
  const auto [p, ec] = std::from_chars(name.data(), end, value);
  if (name.empty() || ec != std::errc() || p != end || name.front() == '-') return std::nullopt;
  return value;
}

AudioManager* Audio() { return AudioManager::Instance.get(); }

}  // namespace

void 合成Panel::Awake() {
  eng::GameObject& self = gameObject();
  panel级别选择 = eng::RefOf(self.Find("级别选择Panel"));
  panel最终合成 = eng::RefOf(self.Find("最终合成Panel"));
  if (const eng::GameObject* line = self.FindPath("提示Panel/TextContent"))
    text提示 = line->GetRef<eng::Text>();
  // Each listener keeps its button's name as it was at binding.
  const auto bind = [this](const std::vector<eng::Ref<eng::Button>>& buttons,
                           void (合成Panel::*handler)(const std::string&)) {
    for (const auto& button : buttons) {
      eng::Button* b = button.get();
      if (b == nullptr) continue;
      b->AddListener([self = SelfRef(this), handler, name = b->gameObject().name] {
        if (合成Panel* panel = self.get()) (panel->*handler)(name);
      });
    }
  };
  bind(list宝石选择, &合成Panel::OnButton宝石选择);
  bind(list级别选择, &合成Panel::OnButton级别选择);
}

void 合成Panel::OnButton宝石选择(const std::string& type) {
  MarkChosen(list宝石选择, type);
  if (eng::GameObject* levels = panel级别选择.get()) levels->SetActive(true);
  currentGemType = type;
  if (AudioManager* audio = Audio()) audio->UIChose();
}

void 合成Panel::OnButton级别选择(const std::string& type) {
  MarkChosen(list级别选择, type);
  const std::optional<int> level = DecimalLevel(type);
  if (!level) eng::Debug::Log("synthesis: the level button \"" + type + "\" is not a number");
  if (level) currentLevel = *level;
  if (level && CheckGem()) {
    Show(text提示, "可以合成", kGreen);
    if (eng::GameObject* confirm = panel最终合成.get()) {
      confirm->SetActive(true);
      if (最终合成Panel* panel = confirm->GetComponent<最终合成Panel>())
        panel->SetData(currentGemType, currentLevel);
    }
    if (AudioManager* audio = Audio()) audio->UIChose();
    return;
  }
  Show宝石不够();
  // Clearing the markers and hiding the level panel sends the player back to the kind buttons.
  MarkChosen(list宝石选择, std::nullopt);
  MarkChosen(list级别选择, std::nullopt);
  if (eng::GameObject* levels = panel级别选择.get()) levels->SetActive(false);
  if (AudioManager* audio = Audio()) audio->UIError();
}

bool 合成Panel::CheckGem() const {
  const DataManager* data = DataManager::Instance.get();
  if (data == nullptr || !currentGemType) return false;  // no kind chosen matches nothing
  // Widened before the subtraction so that the lowest int cannot overflow. A target level of 3
  // asks for at least two gems of level 2.
  return CountGems(data->listGem, *currentGemType, int64_t{currentLevel} - 1) >= 2;
}

void 合成Panel::InitUI() {
  Show(text提示, "选择宝石");
  MarkChosen(list宝石选择, std::nullopt);
  MarkChosen(list级别选择, std::nullopt);
  if (eng::GameObject* levels = panel级别选择.get()) levels->SetActive(false);
}

void 合成Panel::Show宝石不够() { Show(text提示, "宝石不够", kRed); }
