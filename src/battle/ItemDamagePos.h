#pragma once
// A damage popup: rises along its own up axis and removes itself 2 seconds
// (game time) after its first frame.
#include "platform/Object.h"

class ItemDamagePos : public eng::Script<ItemDamagePos> {
 public:
  void Start() override;
  void Update() override;
};
