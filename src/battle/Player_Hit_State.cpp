/*
 * Switches bloodEffect on the animator's own object, looking Player_Ctr up again on each call and
 * doing nothing without it.
 */
#include "battle/Player_Hit_State.h"

#include "battle/Player_Ctr.h"

void Player_Hit_State::OnStateEnter(eng::Animator& animator,
                                    const eng::AnimatorStateInfo& /*stateInfo*/,
                                    int /*layerIndex*/) {
  auto* actor = animator.gameObject().GetComponent<Player_Ctr>();
  if (actor != nullptr && actor->bloodEffect) actor->bloodEffect->SetActive(true);
}

// Must undo what entry did: without it the effect would stay on after the reaction ends.
void Player_Hit_State::OnStateExit(eng::Animator& animator,
                                   const eng::AnimatorStateInfo& /*stateInfo*/,
                                   int /*layerIndex*/) {
  auto* actor = animator.gameObject().GetComponent<Player_Ctr>();
  if (actor != nullptr && actor->bloodEffect) actor->bloodEffect->SetActive(false);
}
