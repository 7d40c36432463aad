#include "scenes/MainScene.h"

#include "battle/GameManager.h"
#include "battle/信息显示Panel.h"
#include "platform/Ui.h"
#include "progression/角色Panel.h"
#include "scenes/SceneUi.h"

namespace {

// References between sections, set before any creation step runs.
void WireSections(const MainSceneContext& ctx) {
  WireTabBar(ctx);
  // A click on an occupied worn slot opens the worn-item popup.
  if (ctx.characterPanel != nullptr && ctx.wornPanel != nullptr)
    if (auto* character = ctx.characterPanel->GetComponent<角色Panel>())
      character->go已穿戴Panel = ctx.wornPanel->ref();
  auto* gameManager = ctx.gameManager ? ctx.gameManager->GetComponent<GameManager>() : nullptr;
  if (gameManager == nullptr) return;
  if (ctx.log != nullptr)
    gameManager->panel信息显示 = eng::RefOf(ctx.log->GetComponent<信息显示Panel>());
  gameManager->listEnemyPrefab.clear();
  for (eng::GameObject* enemy : ctx.enemyTemplates) {
    if (enemy != nullptr) gameManager->listEnemyPrefab.push_back(enemy->ref());
  }
}

}  // namespace

eng::GameObject& MiddlePanel(eng::World& world, MainSceneContext& ctx) {
  if (ctx.middlePanel != nullptr) return *ctx.middlePanel;
  eng::GameObject& middle = world.CreateObject("中部显示Panel", ctx.canvas);
  // No picture of its own: where no screen shows, the home screen takes the clicks.
  scene_ui::AddMiddlePanelRect(middle);
  ctx.middlePanel = &middle;
  return middle;
}

void BuildMainScene(eng::World& world) {
  MainSceneContext ctx;
  BuildCoreSection(world, ctx);
  BuildAudioSection(world, ctx);
  BuildLogSection(world, ctx);
  BuildHudSection(world, ctx);
  BuildGroundSection(world, ctx);
  BuildBattleSection(world, ctx);
  BuildAdSection(world, ctx);
  BuildProgressionSection(world, ctx);
  BuildDungeonSection(world, ctx);
  BuildEquipmentSection(world, ctx);
  BuildTabBarSection(world, ctx);  // above every screen
  BuildNeedleSection(world, ctx);  // keep last: over everything, the tab bar included
  WireSections(ctx);
}
