#pragma once
// One needle: it approaches the start point, and once shot flies to the
// point below the circle, sticks there and turns with the circle.
#include "platform/Math.h"
#include "platform/Object.h"

class Needle_Game_Ctr;

class Needle_Ctr : public eng::Script<Needle_Ctr> {
 public:
  eng::Ref<Needle_Game_Ctr> needle_Game_Ctr;  // found at creation
  eng::Ref<eng::GameObject> startTf;          // found at creation
  eng::Ref<eng::GameObject> circleTf;         // found at creation
  float readySpeed = 2000.f;                  // units per second
  float shootSPeed = 3000.f;                  // units per second
  bool isReady = false;
  bool isShoot = false;
  eng::Vec3 targetPoint{};  // where it sticks: 230 below the circle's centre

  void Awake() override;
  void Update() override;
  // Flies to the target from wherever it is.
  void Shoot();

 private:
  // Moves straight to `to` by at most speed x frame time; the distance left.
  float MoveTo(const eng::Vec3& to, float speed);
};
