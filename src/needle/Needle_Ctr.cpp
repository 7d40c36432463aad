/*
 * Moves a needle frame by frame, first to the start point and, once shot, to a fixed point under
 * the circle, where it becomes the circle's child and reports a score.
 */
#include "needle/Needle_Ctr.h"

#include "needle/Needle_Game_Ctr.h"
#include "platform/World.h"

namespace {
constexpr float kArrived = 0.05f;
constexpr float kBelowCentre = 230.f;
}  // namespace

void Needle_Ctr::Awake() {
  needle_Game_Ctr = Needle_Game_Ctr::Find(world());
  eng::GameObject* game = world().FindPath(Needle_Game_Ctr::kPath);
  startTf = eng::RefOf(game ? game->FindPath("NeedlePosition/StartPoint") : nullptr);
  circleTf = eng::RefOf(game ? game->FindPath("Circle/Circle") : nullptr);
  if (const eng::GameObject* circle = circleTf.get()) {
    targetPoint = circle->position();
    targetPoint.y -= kBelowCentre;
  }
}

float Needle_Ctr::MoveTo(const eng::Vec3& to, float speed) {
  eng::GameObject& self = gameObject();
  // MoveTowards stops at `to` instead of overshooting: at 3000 units per second a 0.02 s frame
  // moves up to 60 units.
  self.SetPosition(eng::Vec3::MoveTowards(self.position(), to, speed * world().deltaTime()));
  return eng::Vec3::Distance(self.position(), to);
}

void Needle_Ctr::Update() {
  if (!isReady) {
    if (const eng::GameObject* start = startTf.get())
      if (MoveTo(start->position(), readySpeed) <= kArrived) isReady = true;
  }
  if (isShoot && MoveTo(targetPoint, shootSPeed) <= kArrived) {
    isShoot = false;
    gameObject().SetPosition(targetPoint);
    // Keeping the world position leaves the needle where it landed; from here the circle's
    // rotation carries it.
    gameObject().SetParent(circleTf.get(), /*worldPositionStays=*/true);
    if (Needle_Game_Ctr* game = needle_Game_Ctr.get()) game->ScoreAdd();
  }
}

void Needle_Ctr::Shoot() {
  // Ends the approach too, or Update would pull an early shot both ways.
  isReady = true;
  isShoot = true;
}
