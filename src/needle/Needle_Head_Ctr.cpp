/*
 * Reports a contact only when the mode is "竞技模式" and the other object is tagged "Head"; GameOver
 * ignores repeated reports.
 */
#include "needle/Needle_Head_Ctr.h"

#include "needle/Needle_Game_Ctr.h"
#include "platform/Triggers2D.h"
#include "platform/World.h"

void Needle_Head_Ctr::Awake() { needle_Game_Ctr = Needle_Game_Ctr::Find(world()); }

void Needle_Head_Ctr::OnTriggerEnter2D(eng::CircleCollider2D& other) {
  Needle_Game_Ctr* game = needle_Game_Ctr.get();
  if (game && game->modeCurrent == "竞技模式" && other.gameObject().tag == "Head") game->GameOver();
}
