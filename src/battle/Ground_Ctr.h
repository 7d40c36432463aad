#pragma once
// Lays the row of 15 ground tiles when the ground object is created.
#include "platform/Object.h"

class Ground_Ctr : public eng::Script<Ground_Ctr> {
 public:
  eng::Ref<eng::GameObject> itemGround;  // scene template: one tile with Item_Ground_Ctr

  void Awake() override;

 private:
  void InitMap();
};
