#pragma once
// The player's run state: no attack may start while the player runs, and
// leaving the state (the player stopped near an enemy) opens the exchange.
#include "platform/Animator.h"

class Player_Run_State : public eng::StateMachineBehaviour {
 public:
  void OnStateEnter(eng::Animator& animator, const eng::AnimatorStateInfo& stateInfo,
                    int layerIndex) override;
  void OnStateUpdate(eng::Animator& animator, const eng::AnimatorStateInfo& stateInfo,
                     int layerIndex) override;
  void OnStateExit(eng::Animator& animator, const eng::AnimatorStateInfo& stateInfo,
                   int layerIndex) override;
};
