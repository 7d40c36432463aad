#include "battle/ItemDamagePos.h"

#include "platform/World.h"

namespace {

constexpr float kRiseSpeed = 300.f;  // canvas units per second
constexpr float kLifetime = 2.f;     // seconds

}  // namespace

void ItemDamagePos::Start() { world().Destroy(&gameObject(), kLifetime); }

// Under a world canvas, local positions are canvas units: the popup moves in
// its parent's space along its own up axis, whatever the world scale.
void ItemDamagePos::Update() {
  eng::GameObject& self = gameObject();
  self.localPosition += self.localRotation.Rotate({0.f, kRiseSpeed * world().deltaTime(), 0.f});
}
