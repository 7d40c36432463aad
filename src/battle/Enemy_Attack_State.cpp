/*
 * Uses the attack animation's progress to time the turn: past the threshold it asks GameManager to
 * compare initiative, which starts the next strike.
 */
#include "battle/Enemy_Attack_State.h"

#include "battle/GameManager.h"

namespace {
constexpr float k交接时刻 = 0.65f;  // normalised time past which the turn is handed over
}

void Enemy_Attack_State::OnStateUpdate(eng::Animator& /*animator*/,
                                       const eng::AnimatorStateInfo& stateInfo,
                                       int /*layerIndex*/) {
  GameManager* game = GameManager::Instance.get();
  if (game == nullptr || !game->playerGo) return;
  if (stateInfo.normalizedTime > k交接时刻 && is比较先机值) {
    // Cleared before the call so that later frames of this visit start no second strike.
    is比较先机值 = false;
    game->比较先机值();
  }
}

void Enemy_Attack_State::OnStateExit(eng::Animator& /*animator*/,
                                     const eng::AnimatorStateInfo& /*stateInfo*/,
                                     int /*layerIndex*/) {
  is比较先机值 = true;
}
