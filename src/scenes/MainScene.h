#pragma once
// The main scene (build index 1) as an asset: object trees, templates and the
// values a designer sets. Each section adds its part; BuildMainScene calls
// them in order and wires the references between sections.
#include <vector>

#include "platform/World.h"

struct MainSceneContext {
  eng::GameObject* dataManager = nullptr;
  eng::GameObject* gameManager = nullptr;
  eng::GameObject* canvas = nullptr;         // "Canvas", the screen canvas
  eng::GameObject* homePanel = nullptr;      // the home screen under "Canvas"
  eng::GameObject* log = nullptr;            // the object carrying 信息显示Panel
  eng::GameObject* homeModeLabel = nullptr;  // the text "当前副本:…"
  eng::GameObject* middlePanel = nullptr;    // "Canvas/中部显示Panel", made by MiddlePanel()
  // The progression screens under the middle panel and the upgrade popup.
  eng::GameObject* characterPanel = nullptr;  // 角色Panel
  eng::GameObject* trainingPanel = nullptr;   // 修炼Panel
  eng::GameObject* artsPanel = nullptr;       // 心法Panel
  eng::GameObject* movesPanel = nullptr;      // 招式Panel
  eng::GameObject* exchangePanel = nullptr;   // 兑换Panel and ShopPanel
  eng::GameObject* upgradePopup = nullptr;    // "Canvas/升级提示"
  eng::GameObject* knapsackPanel = nullptr;   // the bag page under the middle panel
  eng::GameObject* wornPanel = nullptr;       // the worn-item popup "…/已穿戴Panel"
  std::vector<eng::GameObject*> enemyTemplates;
};

inline constexpr int kStartSceneIndex = 0;
inline constexpr int kMainSceneIndex = 1;

void BuildMainScene(eng::World& world);

// "Canvas/中部显示Panel", the area between the top bar and the tab band where
// the screens go: made on the first call (ctx.canvas must be set), then reused.
eng::GameObject& MiddlePanel(eng::World& world, MainSceneContext& ctx);

// Sections, in build order.
void BuildCoreSection(eng::World& world, MainSceneContext& ctx);    // data, rules, canvas, top bar
void BuildAudioSection(eng::World& world, MainSceneContext& ctx);   // sound service, volume slider
void BuildLogSection(eng::World& world, MainSceneContext& ctx);     // home screen message log
void BuildHudSection(eng::World& world, MainSceneContext& ctx);     // battle HUD
void BuildGroundSection(eng::World& world, MainSceneContext& ctx);  // ground tiles and camera
void BuildBattleSection(eng::World& world, MainSceneContext& ctx);  // player and enemy templates
// Character, training, inner-art, sword-move and exchange screens; the upgrade popup.
void BuildProgressionSection(eng::World& world, MainSceneContext& ctx);
void BuildEquipmentSection(eng::World& world, MainSceneContext& ctx);  // bag and item popups

// The ad service "AdManager" and the home screen's ad panel "广告Panel".
void BuildAdSection(eng::World& world, MainSceneContext& ctx);
// The dungeon and boss screens under "Canvas/中部显示Panel".
void BuildDungeonSection(eng::World& world, MainSceneContext& ctx);
// The needle mini-game "Canvas/NeedlePanel": built last, so that it stays the
// canvas' last child, drawn over every screen and taking the pointer first.
void BuildNeedleSection(eng::World& world, MainSceneContext& ctx);
// The tab bar, above every screen (NeedlePanel excepted), and the speed toggles.
void BuildTabBarSection(eng::World& world, MainSceneContext& ctx);
// Cross-section references of the tab bar: each tab to its screen, the
// screens the bar refreshes. Run once every section is built.
void WireTabBar(const MainSceneContext& ctx);
