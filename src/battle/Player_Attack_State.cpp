/*
 * Holds the player in place during an attack and asks GameManager to compare 先机值 once per visit.
 * The flag is cleared just before that call and set again on exit, ready for the next attack.
 */
#include "battle/Player_Attack_State.h"

#include "battle/GameManager.h"
#include "battle/Player_Ctr.h"

namespace {
constexpr float k交接时刻 = 0.65f;  // normalised time past which the turn is handed over
}

void Player_Attack_State::OnStateEnter(eng::Animator& animator,
                                       const eng::AnimatorStateInfo& /*stateInfo*/,
                                       int /*layerIndex*/) {
  if (auto* player = animator.gameObject().GetComponent<Player_Ctr>()) player->isCanMove = false;
}

void Player_Attack_State::OnStateUpdate(eng::Animator& animator,
                                        const eng::AnimatorStateInfo& stateInfo,
                                        int /*layerIndex*/) {
  // Written again each frame, so a true set elsewhere after entry is overwritten at the next
  // update.
  if (auto* player = animator.gameObject().GetComponent<Player_Ctr>()) player->isCanMove = false;
  GameManager* game = GameManager::Instance.get();
  // Returning here leaves the flag set, so an enemy appearing later in the visit can still trigger
  // the comparison.
  if (game == nullptr || !game->enemyGo) return;
  if (stateInfo.normalizedTime > k交接时刻 && is比较先机值) {
    is比较先机值 = false;
    game->比较先机值();
  }
}

void Player_Attack_State::OnStateExit(eng::Animator& animator,
                                      const eng::AnimatorStateInfo& /*stateInfo*/,
                                      int /*layerIndex*/) {
  if (auto* player = animator.gameObject().GetComponent<Player_Ctr>()) player->isCanMove = true;
  is比较先机值 = true;
}
