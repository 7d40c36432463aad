#pragma once
// The player's death: the battle stands still while it plays, and leaving
// it brings the player back with a new enemy.
#include "platform/Animator.h"

class Player_Death_State : public eng::StateMachineBehaviour {
 public:
  void OnStateEnter(eng::Animator& animator, const eng::AnimatorStateInfo& stateInfo,
                    int layerIndex) override;
  void OnStateUpdate(eng::Animator& animator, const eng::AnimatorStateInfo& stateInfo,
                     int layerIndex) override;
  void OnStateExit(eng::Animator& animator, const eng::AnimatorStateInfo& stateInfo,
                   int layerIndex) override;
};
