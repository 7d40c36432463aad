// The bottom tab bar "Canvas/底部控制Panel" (nine tabs in one group, with the
// dungeon tab's red dot and the locks of the lockable tabs), the home screen's
// script with its speed toggles "游戏速度", and the wiring that makes each tab
// show its screen.
#include <array>
#include <cstddef>
#include <string>
#include <vector>

#include "progression/副本Panel.h"
#include "progression/底部控制Panel.h"
#include "progression/挑战Panel.h"
#include "progression/角色Panel.h"
#include "progression/首页Panel.h"
#include "scenes/MainScene.h"
#include "scenes/SceneUi.h"

namespace {

using namespace scene_ui;

constexpr eng::Color kBarBackground{0.16f, 0.12f, 0.1f, 1.f};
constexpr eng::Color kLockColour{0.f, 0.f, 0.f, 0.65f};
constexpr eng::Color kRedDot{0.9f, 0.12f, 0.1f, 1.f};

struct Tab {
  const char* name;     // the toggle object's name, which the bar tells tabs apart by
  const char* caption;  // what the player reads
  const char* screen;   // the screen it shows, from "Canvas"
};
constexpr std::array<Tab, 9> kTabs{{
    {"首页", "首页", "首页Panel"},
    {"角色", "角色", "中部显示Panel/角色Panel"},
    {"副本", "副本", "中部显示Panel/副本Panel"},
    {"Knapsack", "背包", "中部显示Panel/KnapsackPanel"},
    {"招式", "招式", "中部显示Panel/招式Panel"},
    {"心法", "心法", "中部显示Panel/心法Panel"},
    {"修练", "修练", "中部显示Panel/修炼Panel"},
    {"挑战", "挑战", "中部显示Panel/挑战Panel"},
    {"商店", "商店", "中部显示Panel/兑换Panel"},
}};
// Tabs locked below level 10, and the dungeon buttons shown only then.
constexpr std::array<const char*, 2> kLockedTabs{"修练", "挑战"};
constexpr std::array<const char*, 4> kLockedDungeons{"缉盗", "除魔", "卫道", "魔塔"};
constexpr std::array<const char*, 3> kSpeeds{"1.2", "1.5", "1.8"};

// A dark cover with the level that opens the tab; it takes no pointer.
void AddLock(eng::World& world, eng::GameObject& tab) {
  eng::GameObject& lock = world.CreateObject("Lock", &tab);
  lock.AddComponent<eng::RectTransform>().Stretch();
  AddPicture(lock, kLockColour);
  eng::Text& text = AddText(world, lock, "Text", "10级", 34);
  AddRect(text.gameObject(), {0.f, 0.f}, {1.f, 0.f}, {0.5f, 0.f}, {0.f, 16.f}, {0.f, 50.f});
  text.color = kLockWordColor;
}

void AddRedDot(eng::World& world, eng::GameObject& tab) {
  eng::GameObject& dot = world.CreateObject("红点", &tab);
  AddRect(dot, {0.f, 1.f}, {0.f, 1.f}, {0.f, 1.f}, {12.f, -12.f}, {30.f, 30.f});
  AddPicture(dot, kRedDot);
  dot.SetActive(false);
}

void BuildTabBar(eng::World& world, eng::GameObject& canvas) {
  eng::GameObject& bar = world.CreateObject("底部控制Panel", &canvas);
  AddTabBarRect(bar);
  bar.AddComponent<eng::Image>().color = kBarBackground;  // takes the pointer between the tabs
  auto& group = bar.AddComponent<eng::ToggleGroup>();
  auto& script = bar.AddComponent<底部控制Panel>();
  const float width = 1.f / static_cast<float>(kTabs.size());
  for (std::size_t i = 0; i < kTabs.size(); ++i) {
    eng::Toggle& toggle = AddToggle(world, bar, kTabs[i].name, kTabs[i].caption, 44, group);
    const float left = static_cast<float>(i) * width;
    AddRect(toggle.gameObject(), {left, 0.f}, {left + width, 1.f}, {0.5f, 0.5f}, {}, {-8.f, -24.f});
    script.listToggle.push_back(eng::RefOf(&toggle));
  }
  bar.Find("首页")->GetComponent<eng::Toggle>()->SetIsOnWithoutNotify(true);
  AddRedDot(world, *bar.Find("副本"));
  for (const char* name : kLockedTabs) {
    AddLock(world, *bar.Find(name));
    script.list按钮.push_back(bar.Find(name)->ref());
  }
}

// The row "游戏速度" at the top left of the home screen: a caption and three toggles.
void BuildSpeedRow(eng::World& world, eng::GameObject& home, 首页Panel& panel) {
  eng::GameObject& row = world.CreateObject("游戏速度", &home);
  AddRect(row, {0.f, 1.f}, {0.f, 1.f}, {0.f, 1.f}, {30.f, -105.f}, {480.f, 60.f});
  auto& group = row.AddComponent<eng::ToggleGroup>();
  eng::Text& caption = AddText(world, row, "Text", "速度", kBodyFontSize);
  AddRect(caption.gameObject(), {0.f, 0.f}, {0.f, 1.f}, {0.f, 0.5f}, {}, {120.f, 0.f});
  for (std::size_t i = 0; i < kSpeeds.size(); ++i) {
    eng::Toggle& toggle = AddToggle(world, row, kSpeeds[i], kSpeeds[i], 38, group);
    AddRect(toggle.gameObject(), {0.f, 0.f}, {0.f, 1.f}, {0.f, 0.5f},
            {130.f + static_cast<float>(i) * 118.f, 0.f}, {108.f, 0.f});
    panel.listToggle.push_back(eng::RefOf(&toggle));
  }
  panel.listToggle.front()->SetIsOnWithoutNotify(true);
}

template <class T>
eng::Ref<T> ScriptAt(const eng::GameObject& canvas, const std::string& path) {
  const eng::GameObject* o = canvas.FindPath(path);
  return o != nullptr ? eng::RefOf(o->GetComponent<T>()) : eng::Ref<T>{};
}

}  // namespace

void BuildTabBarSection(eng::World& world, MainSceneContext& ctx) {
  if (ctx.canvas == nullptr) return;
  if (ctx.homePanel != nullptr) {
    auto& home = ctx.homePanel->AddComponent<首页Panel>();
    if (ctx.homeModeLabel != nullptr)
      home.text首页当前副本 = eng::RefOf(ctx.homeModeLabel->GetComponent<eng::Text>());
    BuildSpeedRow(world, *ctx.homePanel, home);
  }
  BuildTabBar(world, *ctx.canvas);
}

// During the build, after every section: each tab shows its screen when on and
// hides it when off (a screen not in the scene is skipped). These listeners
// come before the bar's own, so a screen is shown, and created, before the bar
// refreshes it.
void WireTabBar(const MainSceneContext& ctx) {
  if (ctx.canvas == nullptr) return;
  eng::GameObject* barObject = ctx.canvas->Find("底部控制Panel");
  底部控制Panel* bar = barObject ? barObject->GetComponent<底部控制Panel>() : nullptr;
  if (bar == nullptr) return;
  for (const Tab& tab : kTabs) {
    eng::GameObject* screen = ctx.canvas->FindPath(tab.screen);  // absent: not in the scene yet
    eng::Toggle* toggle = barObject->Find(tab.name)->GetComponent<eng::Toggle>();
    if (screen == nullptr || toggle == nullptr) continue;
    toggle->AddListener([ref = screen->ref()](bool on) {
      if (ref) ref->SetActive(on);
    });
  }
  const eng::GameObject& canvas = *ctx.canvas;
  bar->panel首页 = ScriptAt<首页Panel>(canvas, "首页Panel");
  bar->panel角色 = ScriptAt<角色Panel>(canvas, "中部显示Panel/角色Panel");
  bar->panel副本 = ScriptAt<副本Panel>(canvas, "中部显示Panel/副本Panel");
  bar->panelKnapsack = ScriptAt<KnapsackPanel>(canvas, "中部显示Panel/KnapsackPanel");
  bar->panel招式 = ScriptAt<招式Panel>(canvas, "中部显示Panel/招式Panel");
  bar->panel心法 = ScriptAt<心法Panel>(canvas, "中部显示Panel/心法Panel");
  bar->panel修炼 = ScriptAt<修炼Panel>(canvas, "中部显示Panel/修炼Panel");
  bar->panel挑战 = ScriptAt<挑战Panel>(canvas, "中部显示Panel/挑战Panel");
  bar->panel兑换 = ScriptAt<兑换Panel>(canvas, "中部显示Panel/兑换Panel");
  // One red dot on the dungeon tab: the level-up shows it, the dungeon tab hides it.
  eng::GameObject* redDot = barObject->FindPath("副本/红点");
  if (redDot != nullptr) {
    if (bar->panel副本) bar->panel副本->go红点 = redDot->ref();
    if (bar->panel角色) bar->panel角色->go红点 = redDot->ref();
  }
  if (bar->panel角色) bar->panel角色->panel底部控制 = eng::RefOf(bar);
  bar->list副本按钮.clear();
  if (eng::GameObject* dungeons = ctx.canvas->FindPath("中部显示Panel/副本Panel"))
    for (const char* name : kLockedDungeons)
      if (eng::GameObject* button = dungeons->Find(name))
        bar->list副本按钮.push_back(button->ref());
}
