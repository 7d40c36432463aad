/*
 * Turns the object by speed times frame time, negative Z being clockwise, and keeps turning if no
 * controller was found.
 */
#include "needle/Needle_Circle_Ctr.h"

#include "needle/Needle_Game_Ctr.h"
#include "platform/World.h"

void Needle_Circle_Ctr::Awake() { needle_Game_Ctr = Needle_Game_Ctr::Find(world()); }

void Needle_Circle_Ctr::Update() {
  if (const Needle_Game_Ctr* game = needle_Game_Ctr.get(); game && game->isGameOver) return;
  gameObject().RotateZ(-(world().deltaTime() * speed));
}
