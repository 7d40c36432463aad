#pragma once
// The upgrade popup: shown by a level-up or a technique upgrade, it rises 200
// canvas pixels per second of game time along its own up axis and hides after
// 2 seconds, back at where it stood before its first frame. Showing it while
// it is shown changes nothing: the rise runs on.
#include "platform/Math.h"
#include "platform/Object.h"

class 升级提示 : public eng::Script<升级提示> {
 public:
  static constexpr float kShowSeconds = 2.f;
  static constexpr float kRiseSpeed = 200.f;

  void Start() override;
  void Update() override;

 private:
  eng::Vec3 startPos{};
  float time = 0.f;
};
