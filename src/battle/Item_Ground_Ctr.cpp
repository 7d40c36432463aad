/*
 * Recycles a ground tile by cloning it ahead of the player and destroying the original, so the
 * ground follows him along x. Each tile checks itself every frame and stays put while it is
 * visible, level with or ahead of the player, or without a player to measure from.
 */
#include "battle/Item_Ground_Ctr.h"

#include <cmath>

#include "platform/Camera.h"
#include "platform/World.h"

void Item_Ground_Ctr::Awake() { tfPlayer = eng::RefOf(world().Find("Player")); }

void Item_Ground_Ctr::Update() { 根据距离删除_增加Ground(); }

void Item_Ground_Ctr::根据距离删除_增加Ground() {
  if (IsCameraVisible(world().mainCamera, gameObject())) return;
  const eng::GameObject* player = tfPlayer.get();
  if (player == nullptr) return;
  const float px = player->position().x;
  const float tx = gameObject().position().x;
  if (tx >= px) return;
  if (px - tx <= 6.f) return;
  // Truncation puts the copy on a whole x: with the player at 10.6, 17.6 becomes 17.
  const float newX = std::trunc(px + 7.f);
  eng::GameObject* copy = world().Instantiate(gameObject(), gameObject().parent());
  if (copy == nullptr) return;  // keep this tile rather than leave a gap
  copy->SetPosition({newX, -0.5f, 0.f});
  copy->SetRotation(eng::Quat::Identity());
  world().Destroy(&gameObject());
}

bool Item_Ground_Ctr::IsCameraVisible(const eng::Camera* testCamera,
                                      const eng::GameObject& testGo) {
  if (testCamera == nullptr || !testCamera->gameObject().alive()) return false;
  const eng::Vec3 p = testCamera->WorldToViewportPoint(testGo.position());
  return p.x > 0.f && p.x < 1.f && p.y > 0.f && p.y < 1.f && p.z >= testCamera->nearClipPlane &&
         p.z <= testCamera->farClipPlane;
}
