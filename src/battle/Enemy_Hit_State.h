#pragma once
// The enemy's hit reaction: the blood effect shows while it plays, and
// entering it shows the effect of the player's sword move on the enemy.
#include "platform/Animator.h"

class Enemy_Hit_State : public eng::StateMachineBehaviour {
 public:
  void OnStateEnter(eng::Animator& animator, const eng::AnimatorStateInfo& stateInfo,
                    int layerIndex) override;
  void OnStateExit(eng::Animator& animator, const eng::AnimatorStateInfo& stateInfo,
                   int layerIndex) override;
};
