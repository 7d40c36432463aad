/*
 * Adds up frame time while isHide is set, then hides its object.
 */
#include "equipment/装备提示.h"

#include "platform/World.h"

void 装备提示::Update() {
  if (!isHide) return;
  time += world().deltaTime();
  if (time >= 1.f) {
    time = 0.f;
    gameObject().SetActive(false);
  }
}
