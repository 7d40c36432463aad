#pragma once
// The enemy's block reaction: the block effect shows while it plays.
#include "platform/Animator.h"

class Enemy_Defense_State : public eng::StateMachineBehaviour {
 public:
  void OnStateEnter(eng::Animator& animator, const eng::AnimatorStateInfo& stateInfo,
                    int layerIndex) override;
  void OnStateExit(eng::Animator& animator, const eng::AnimatorStateInfo& stateInfo,
                   int layerIndex) override;
};
