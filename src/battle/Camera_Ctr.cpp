#include "battle/Camera_Ctr.h"

#include <algorithm>

#include "platform/World.h"

void Camera_Ctr::Awake() {
  playerTf = eng::RefOf(world().Find("Player"));
  offset = {1.f, 3.f, -10.f};
}

// Closes the fraction 5 x dt of the remaining distance to the target (all of
// it once dt reaches 0.2 s).
void Camera_Ctr::Update() {
  const eng::GameObject* player = playerTf.get();
  if (player == nullptr) return;
  const eng::Vec3 target = player->position() + offset;
  const float t = std::clamp(5.f * world().deltaTime(), 0.f, 1.f);
  const eng::Vec3 current = gameObject().position();
  gameObject().SetPosition(current + (target - current) * t);
}
