#pragma once
// An enemy attack: the first frame past 0.65 of each visit hands the next
// turn over.
#include "platform/Animator.h"

class Enemy_Attack_State : public eng::StateMachineBehaviour {
 private:
  bool is比较先机值 = true;  // the current visit may still hand the turn over

 public:
  void OnStateUpdate(eng::Animator& animator, const eng::AnimatorStateInfo& stateInfo,
                     int layerIndex) override;
  void OnStateExit(eng::Animator& animator, const eng::AnimatorStateInfo& stateInfo,
                   int layerIndex) override;
};
