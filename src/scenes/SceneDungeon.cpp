// The dungeon screen "副本Panel" and the boss list "挑战Panel" under
// "Canvas/中部显示Panel", both hidden until their tab is chosen. The boss list
// holds the preview "信息Panel" and the waiting panel "挑战等待Panel".
#include <array>
#include <cstddef>
#include <string>
#include <utility>

#include "battle/BossTable.h"
#include "progression/信息Panel.h"
#include "progression/副本Panel.h"
#include "progression/挑战Panel.h"
#include "scenes/MainScene.h"
#include "scenes/SceneUi.h"

namespace {

using namespace scene_ui;

constexpr eng::Color kGold{1.f, 0.85f, 0.3f, 1.f};

struct Dungeon {
  const char* name;
  const char* hint;  // what the mode pays
};
constexpr std::array<Dungeon, 6> kDungeons{{
    {"见缝插针", "小游戏"},
    {"历练", "经验与银两"},
    {"缉盗", "经验更多"},
    {"除魔", "银两更多"},
    {"卫道", "可掉落装备"},
    {"魔塔", "可掉落宝石"},
}};

// A screen with its heading, hidden until its tab is chosen.
eng::GameObject& BuildScreen(eng::World& world, eng::GameObject& parent, const char* name,
                             const char* title) {
  eng::GameObject& screen = AddScreen(world, parent, name);
  AddTitle(world, screen, title);
  return screen;
}

// Six buttons in a column, index 0 to 5, each with its mode's name and a hint.
void BuildDungeonPanel(eng::World& world, eng::GameObject& middle) {
  eng::GameObject& screen = BuildScreen(world, middle, "副本Panel", "副本");
  auto& panel = screen.AddComponent<副本Panel>();
  constexpr float kHeight = 170.f, kGap = 40.f, kTop = -130.f;
  for (std::size_t i = 0; i < kDungeons.size(); ++i) {
    eng::Button& button = AddButton(world, screen, kDungeons[i].name, kDungeons[i].name, 60);
    eng::GameObject& o = button.gameObject();
    AddRect(o, {0.5f, 1.f}, {0.5f, 1.f}, {0.5f, 1.f},
            {0.f, kTop - static_cast<float>(i) * (kHeight + kGap)}, {720.f, kHeight});
    o.Find("Text")->GetComponent<eng::RectTransform>()->anchoredPosition = {0.f, 22.f};
    eng::Text& hint = AddLabel(world, o, "说明", kDungeons[i].hint, 36);
    hint.color = kDimColor;
    o.Find("说明")->GetComponent<eng::RectTransform>()->anchoredPosition = {0.f, -45.f};
    panel.list副本.push_back(eng::RefOf(&button));
  }
}

// A row "name" of the preview: the caption on the left, the value text on the right.
eng::Ref<eng::Text> BuildValueRow(eng::World& world, eng::GameObject& parent, const char* name,
                                  float y) {
  eng::GameObject& row = world.CreateObject(name, &parent);
  AddRect(row, {0.5f, 1.f}, {0.5f, 1.f}, {0.5f, 1.f}, {0.f, y}, {640.f, 66.f});
  eng::Text& caption = AddText(world, row, "Label", name, kBodyFontSize, eng::Text::Align::Left);
  AddRect(caption.gameObject(), {0.f, 0.f}, {0.5f, 1.f}, {0.f, 0.5f}, {}, {});
  caption.color = kDimColor;
  eng::Text& value = AddText(world, row, "Value", "", kBodyFontSize, eng::Text::Align::Right);
  AddRect(value.gameObject(), {0.5f, 0.f}, {1.f, 1.f}, {1.f, 0.5f}, {}, {});
  return eng::RefOf(&value);
}

// A text "name" showing its own caption ("银两:…", "经验:…").
eng::Ref<eng::Text> BuildRewardText(eng::World& world, eng::GameObject& parent, const char* name,
                                    float y) {
  eng::Text& text = AddText(world, parent, name, "", kBodyFontSize);
  AddRect(text.gameObject(), {0.5f, 1.f}, {0.5f, 1.f}, {0.5f, 1.f}, {0.f, y}, {640.f, 66.f});
  text.color = kGold;
  return eng::RefOf(&text);
}

// The preview, above the boss buttons (it takes the pointer over its whole area).
eng::GameObject& BuildPreview(eng::World& world, eng::GameObject& bossScreen) {
  eng::GameObject& popup = world.CreateObject("信息Panel", &bossScreen);
  AddRect(popup, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.f, -40.f}, {820.f, 1260.f});
  popup.AddComponent<eng::Image>().color = kPanelColor;
  AddTitle(world, popup, "BOSS信息");

  auto& preview = popup.AddComponent<信息Panel>();
  const std::array<std::pair<eng::Ref<eng::Text>*, const char*>, 10> rows{{
      {&preview.text先机值, "先机值"},
      {&preview.textHp, "生命值"},
      {&preview.textAt, "攻击力"},
      {&preview.textDf, "防御力"},
      {&preview.text暴击率, "暴击率"},
      {&preview.text命中率, "命中率"},
      {&preview.text破击率, "破击率"},
      {&preview.text抗暴率, "抗暴率"},
      {&preview.text闪避率, "闪避率"},
      {&preview.text格挡率, "格挡率"},
  }};
  constexpr float kStep = 74.f;
  float y = -130.f;
  for (const auto& [field, caption] : rows) {
    *field = BuildValueRow(world, popup, caption, y);
    y -= kStep;
  }
  y -= 10.f;
  preview.textMoney奖励 = BuildRewardText(world, popup, "银两奖励", y);
  preview.textExp奖励 = BuildRewardText(world, popup, "经验奖励", y - kStep);

  eng::Button& challenge = AddButton(world, popup, "挑战", "挑战");
  AddRect(challenge.gameObject(), {0.5f, 0.f}, {0.5f, 0.f}, {1.f, 0.f}, {-20.f, 40.f},
          {300.f, 120.f});
  preview.bt挑战 = eng::RefOf(&challenge);
  eng::Button& close = AddButton(world, popup, "关闭", "关闭");
  AddRect(close.gameObject(), {0.5f, 0.f}, {0.5f, 0.f}, {0.f, 0.f}, {20.f, 40.f}, {300.f, 120.f});
  HideOnClick(close, popup);
  popup.SetActive(false);
  return popup;
}

// Shown after a challenge: the boss comes as the next enemy.
eng::GameObject& BuildWaitingPanel(eng::World& world, eng::GameObject& bossScreen) {
  eng::GameObject& popup = world.CreateObject("挑战等待Panel", &bossScreen);
  AddRect(popup, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {820.f, 460.f});
  popup.AddComponent<eng::Image>().color = kPanelColor;
  // One text a line, so that each line is centred.
  const std::array<std::pair<const char*, const char*>, 2> lines{
      {{"Text", "挑战已接受"}, {"说明", "BOSS将在下一场战斗出现"}}};
  for (std::size_t i = 0; i < lines.size(); ++i) {
    eng::Text& line = AddText(world, popup, lines[i].first, lines[i].second, kBodyFontSize);
    AddRect(line.gameObject(), {0.f, 1.f}, {1.f, 1.f}, {0.5f, 1.f},
            {0.f, -70.f - 80.f * static_cast<float>(i)}, {-60.f, 70.f});
  }
  eng::Button& ok = AddButton(world, popup, "确定", "确定");
  AddRect(ok.gameObject(), {0.5f, 0.f}, {0.5f, 0.f}, {0.5f, 0.f}, {0.f, 40.f}, {300.f, 120.f});
  HideOnClick(ok, popup);
  popup.SetActive(false);
  return popup;
}

// One boss button with its icons: "Lock" (shown) and "已通关" (hidden); icons
// take no pointer, so a click on a locked boss reaches its button.
eng::Button& BuildBossButton(eng::World& world, eng::GameObject& screen, std::size_t i,
                             挑战Panel& list) {
  const std::string mode(kBossTable[i].mode);
  eng::Button& button = AddButton(world, screen, mode, mode, 54);
  eng::GameObject& o = button.gameObject();
  const float column = static_cast<float>(i % 2), row = static_cast<float>(i / 2);
  AddRect(o, {0.5f, 1.f}, {0.5f, 1.f}, {0.5f, 1.f}, {(column - 0.5f) * 460.f, -140.f - row * 420.f},
          {400.f, 360.f});
  o.Find("Text")->GetComponent<eng::RectTransform>()->anchoredPosition = {0.f, 70.f};

  // The lock darkens the whole button; its word sits in the free lower third.
  eng::GameObject& lock = world.CreateObject("Lock", &o);
  lock.AddComponent<eng::RectTransform>().Stretch();
  list.listImageLock.push_back(eng::RefOf(&AddPicture(lock, {0.f, 0.f, 0.f, 0.6f})));
  eng::Text& lockText = AddText(world, lock, "Text", "未解锁", 44);
  AddRect(lockText.gameObject(), {0.f, 0.f}, {1.f, 0.f}, {0.5f, 0.f}, {0.f, 30.f}, {0.f, 70.f});
  lockText.color = kLockWordColor;

  // After the lock, so that the level that opens a locked boss stays readable.
  eng::Text& level = AddLabel(world, o, "等级", std::to_string(10 * (i + 1)) + "级可挑战", 36);
  level.color = kDimColor;
  o.Find("等级")->GetComponent<eng::RectTransform>()->anchoredPosition = {0.f, -5.f};

  eng::GameObject& cleared = world.CreateObject("已通关", &o);
  AddRect(cleared, {1.f, 1.f}, {1.f, 1.f}, {1.f, 1.f}, {-8.f, -8.f}, {150.f, 56.f});
  list.listImage已通关.push_back(eng::RefOf(&AddPicture(cleared, {0.25f, 0.55f, 0.25f, 1.f})));
  AddLabel(world, cleared, "Text", "已通关", 34);
  cleared.SetActive(false);
  return button;
}

void BuildBossPanel(eng::World& world, eng::GameObject& middle) {
  eng::GameObject& screen = BuildScreen(world, middle, "挑战Panel", "挑战BOSS");
  auto& list = screen.AddComponent<挑战Panel>();
  for (std::size_t i = 0; i < kBossCount; ++i)
    list.listButton.push_back(eng::RefOf(&BuildBossButton(world, screen, i, list)));
  // After the buttons: the popups draw over them and take their clicks.
  BuildPreview(world, screen).GetComponent<信息Panel>()->go挑战等待Panel =
      BuildWaitingPanel(world, screen).ref();
  list.go信息panel = eng::RefOf(screen.Find("信息Panel"));
}

}  // namespace

void BuildDungeonSection(eng::World& world, MainSceneContext& ctx) {
  if (ctx.canvas == nullptr) return;
  eng::GameObject& middle = MiddlePanel(world, ctx);
  BuildDungeonPanel(world, middle);
  BuildBossPanel(world, middle);
}
