#pragma once
// The head of a needle: in the competitive mode a touch of another head ends
// the game.
#include "platform/Object.h"

class Needle_Game_Ctr;

class Needle_Head_Ctr : public eng::Script<Needle_Head_Ctr> {
 public:
  eng::Ref<Needle_Game_Ctr> needle_Game_Ctr;  // found at creation

  void Awake() override;
  void OnTriggerEnter2D(eng::CircleCollider2D& other) override;
};
