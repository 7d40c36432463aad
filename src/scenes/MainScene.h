#pragma once
// The main scene (build index 1) as an asset: object trees, templates and the
// values a designer sets. Each section adds its part; BuildMainScene calls
// them in order and wires the references between sections.
#include <vector>

#include "platform/World.h"

struct MainSceneContext {
  eng::GameObject* dataManager = nullptr;
  eng::GameObject* gameManager = nullptr;
  eng::GameObject* canvas = nullptr;    // "Canvas", the screen canvas
  eng::GameObject* homePanel = nullptr;  // the home screen under "Canvas"
  eng::GameObject* log = nullptr;        // the object carrying 信息显示Panel
  eng::GameObject* homeModeLabel = nullptr;  // the text "当前副本:…"
  std::vector<eng::GameObject*> enemyTemplates;
};

inline constexpr int kStartSceneIndex = 0;
inline constexpr int kMainSceneIndex = 1;

void BuildMainScene(eng::World& world);

// Sections, in build order.
void BuildCoreSection(eng::World& world, MainSceneContext& ctx);    // data, rules, canvas, top bar
void BuildAudioSection(eng::World& world, MainSceneContext& ctx);   // sound service, volume slider
void BuildLogSection(eng::World& world, MainSceneContext& ctx);     // home screen message log
void BuildHudSection(eng::World& world, MainSceneContext& ctx);     // battle HUD
void BuildGroundSection(eng::World& world, MainSceneContext& ctx);  // ground tiles and camera
void BuildBattleSection(eng::World& world, MainSceneContext& ctx);  // player and enemy templates
