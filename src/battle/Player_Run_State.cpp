/*
 * Blocks PlayerAutoAttack through isCanAttack while the player runs, then asks GameManager to
 * compare 先机值 on exit.
 */
#include "battle/Player_Run_State.h"

#include "battle/GameManager.h"
#include "battle/Player_Ctr.h"

void Player_Run_State::OnStateEnter(eng::Animator& animator,
                                    const eng::AnimatorStateInfo& /*stateInfo*/,
                                    int /*layerIndex*/) {
  if (auto* player = animator.gameObject().GetComponent<Player_Ctr>()) player->isCanAttack = false;
}

void Player_Run_State::OnStateUpdate(eng::Animator& animator,
                                     const eng::AnimatorStateInfo& /*stateInfo*/,
                                     int /*layerIndex*/) {
  // Repeated each frame, so permission granted during the run is withdrawn at the next update.
  if (auto* player = animator.gameObject().GetComponent<Player_Ctr>()) player->isCanAttack = false;
}

void Player_Run_State::OnStateExit(eng::Animator& /*animator*/,
                                   const eng::AnimatorStateInfo& /*stateInfo*/,
                                   int /*layerIndex*/) {
  // Runs on every exit, whatever state follows, without checking for an enemy here.
  if (GameManager* game = GameManager::Instance.get()) game->比较先机值();
}
