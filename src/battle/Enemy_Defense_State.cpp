/*
 * Switches the block effect through the Enemy_Ctr on the animator's own object, looked up afresh
 * on entry and exit.
 */
#include "battle/Enemy_Defense_State.h"

#include "battle/Enemy_Ctr.h"

void Enemy_Defense_State::OnStateEnter(eng::Animator& animator,
                                       const eng::AnimatorStateInfo& /*stateInfo*/,
                                       int /*layerIndex*/) {
  auto* actor = animator.gameObject().GetComponent<Enemy_Ctr>();
  // Enemy_Ctr takes this reference from its child 格挡特效; when that is missing the reaction plays
  // without an effect.
  if (actor != nullptr && actor->defenseEffect) actor->defenseEffect->SetActive(true);
}

void Enemy_Defense_State::OnStateExit(eng::Animator& animator,
                                      const eng::AnimatorStateInfo& /*stateInfo*/,
                                      int /*layerIndex*/) {
  auto* actor = animator.gameObject().GetComponent<Enemy_Ctr>();
  if (actor != nullptr && actor->defenseEffect) actor->defenseEffect->SetActive(false);
}
