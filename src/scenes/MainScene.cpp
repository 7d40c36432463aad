#include "scenes/MainScene.h"

#include "battle/GameManager.h"
#include "battle/信息显示Panel.h"

namespace {

// References between sections, set before any creation step runs.
void WireSections(const MainSceneContext& ctx) {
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

void BuildMainScene(eng::World& world) {
  MainSceneContext ctx;
  BuildCoreSection(world, ctx);
  BuildAudioSection(world, ctx);
  BuildLogSection(world, ctx);
  BuildHudSection(world, ctx);
  BuildGroundSection(world, ctx);
  BuildBattleSection(world, ctx);
  WireSections(ctx);
}
