#pragma once
// The two animator controllers of the battle, as assets: the player's and the
// one every enemy template shares.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/Animator.h"
#include "platform/Figure.h"

// Attack clips: the slash shows early, the strike lands before the hand-over
// at 0.65 and the trail closes before it too, so an attack cut short by the
// next one has done all it does.
inline constexpr float kAttackClipLength = 1.f;
inline constexpr float kAttackSlashTime = 0.15f;
inline constexpr float kAttackStrikeTime = 0.4f;
inline constexpr float kAttackSlashCloseTime = 0.6f;
// The trigger each attack clip's strike event passes for the struck side's reaction.
inline constexpr const char* kHitTrigger = "Hit";

std::shared_ptr<const eng::AnimatorController> MakePlayerController();
std::shared_ptr<const eng::AnimatorController> MakeEnemyController();

// The pose each state of the controllers shows on screen.
std::vector<std::pair<std::string, eng::Pose>> PlayerPoses();
std::vector<std::pair<std::string, eng::Pose>> EnemyPoses();
