#include "battle/Player_Death_State.h"

#include "battle/GameManager.h"
#include "battle/HitResolution.h"
#include "battle/Player_Ctr.h"
#include "platform/World.h"

namespace {

// While the death plays the battle stands still, whatever a screen sets meanwhile.
void HoldStill(GameManager* game, Player_Ctr* player) {
  if (game != nullptr) game->isGame = false;
  if (player != nullptr) player->isCanMove = false;
}

}  // namespace

void Player_Death_State::OnStateEnter(eng::Animator& animator,
                                      const eng::AnimatorStateInfo& /*stateInfo*/,
                                      int /*layerIndex*/) {
  GameManager* game = GameManager::Instance.get();
  HoldStill(game, animator.gameObject().GetComponent<Player_Ctr>());
  // A turn handed over in the update that killed him (a long frame can carry
  // the enemy's strike and its hand-over together) dies with him; kept, it
  // would strike the next enemy from where it appears, far away.
  for (int k = 1; k <= 4; ++k) animator.ResetTrigger(AttackTrigger(k));
  if (game != nullptr && game->enemyGo) animator.world().Destroy(game->enemyGo);
}

void Player_Death_State::OnStateUpdate(eng::Animator& animator,
                                       const eng::AnimatorStateInfo& /*stateInfo*/,
                                       int /*layerIndex*/) {
  HoldStill(GameManager::Instance.get(), animator.gameObject().GetComponent<Player_Ctr>());
}

// The return from death: full health, the mode back to "历练" and a new enemy.
void Player_Death_State::OnStateExit(eng::Animator& animator,
                                     const eng::AnimatorStateInfo& /*stateInfo*/,
                                     int /*layerIndex*/) {
  GameManager* game = GameManager::Instance.get();
  auto* player = animator.gameObject().GetComponent<Player_Ctr>();
  if (game != nullptr) game->isGame = true;
  if (player != nullptr) {
    player->isCanMove = true;
    player->InitAttribute();
  }
  if (game == nullptr) return;
  game->current当前模式 = "历练";
  if (game->text首页当前副本) game->text首页当前副本->text = "当前副本:历练";
  game->EnemyCreate();
}
