#pragma once
// A player attack: the player stands while it plays, and the first frame
// past 0.65 of each visit hands the next turn over.
#include "platform/Animator.h"

class Player_Attack_State : public eng::StateMachineBehaviour {
 private:
  bool is比较先机值 = true;  // the current visit may still hand the turn over

 public:
  void OnStateEnter(eng::Animator& animator, const eng::AnimatorStateInfo& stateInfo,
                    int layerIndex) override;
  void OnStateUpdate(eng::Animator& animator, const eng::AnimatorStateInfo& stateInfo,
                     int layerIndex) override;
  void OnStateExit(eng::Animator& animator, const eng::AnimatorStateInfo& stateInfo,
                   int layerIndex) override;
};
