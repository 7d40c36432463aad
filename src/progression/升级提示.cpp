#include "progression/升级提示.h"

#include "platform/World.h"

void 升级提示::Start() { startPos = gameObject().position(); }

void 升级提示::Update() {
  const float dt = world().deltaTime();
  time += dt;
  if (time >= kShowSeconds) {
    time = 0.f;
    gameObject().SetActive(false);
    gameObject().SetPosition(startPos);
  }
  // Also in the frame that hides it: each later showing starts one step higher.
  gameObject().Translate({0.f, kRiseSpeed * dt, 0.f});
}
