/*
 * Clones the template tile by tile as the object awakes; a missing template leaves no row, and a
 * failed clone ends it with the tiles made so far.
 */
#include "battle/Ground_Ctr.h"

#include <string>

#include "platform/World.h"

void Ground_Ctr::Awake() { InitMap(); }

// Tiles "-6" … "8" at (i, -0.5, 0), children of the ground object.
void Ground_Ctr::InitMap() {
  const eng::GameObject* tile = itemGround.get();
  if (tile == nullptr) return;
  for (int i = -6; i <= 8; ++i) {
    eng::GameObject* copy = world().Instantiate(*tile, &gameObject());
    if (copy == nullptr) return;
    copy->SetPosition({static_cast<float>(i), -0.5f, 0.f});
    copy->SetRotation(eng::Quat::Identity());
    copy->name = std::to_string(i);
  }
}
