/*
 * Switches the player's defenseEffect on when the animator enters this state and off when it
 * leaves.
 */
#include "battle/Player_Defense_State.h"

#include "battle/Player_Ctr.h"

void Player_Defense_State::OnStateEnter(eng::Animator& animator,
                                        const eng::AnimatorStateInfo& /*stateInfo*/,
                                        int /*layerIndex*/) {
  auto* actor = animator.gameObject().GetComponent<Player_Ctr>();
  // The effect is a child looked up by name in Player_Ctr::Awake, so it may be unset and is tested
  // first.
  if (actor != nullptr && actor->defenseEffect) actor->defenseEffect->SetActive(true);
}

void Player_Defense_State::OnStateExit(eng::Animator& animator,
                                       const eng::AnimatorStateInfo& /*stateInfo*/,
                                       int /*layerIndex*/) {
  auto* actor = animator.gameObject().GetComponent<Player_Ctr>();
  if (actor != nullptr && actor->defenseEffect) actor->defenseEffect->SetActive(false);
}
