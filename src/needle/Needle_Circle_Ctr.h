#pragma once
// Turns the needle game's circle clockwise while the game runs.
#include "platform/Object.h"

class Needle_Game_Ctr;

class Needle_Circle_Ctr : public eng::Script<Needle_Circle_Ctr> {
 public:
  eng::Ref<Needle_Game_Ctr> needle_Game_Ctr;  // found at creation
  float speed = 80.f;                         // degrees per second

  void Awake() override;
  void Update() override;
};
