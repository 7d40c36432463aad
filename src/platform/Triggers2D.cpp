/*
 * Finds circle pairs that have begun to overlap since the previous check and tells both sides.
 * Awake files each collider under a rising id, and Step copies the counting ones, tests each pair
 * once and looks it up among the previous pairs. Callbacks run only after the new pair list is
 * stored. The list holds raw pointers, so DropDead has to run before removed objects are freed.
 */
#include "platform/Triggers2D.h"

#include <algorithm>
#include <cmath>

#include "platform/World.h"

namespace eng {

Vec3 CircleCollider2D::WorldCentre() const {
  return gameObject().TransformPoint({offset.x, offset.y, 0.f});
}

float CircleCollider2D::WorldRadius() const {
  const Vec3 s = gameObject().lossyScale();
  return radius * std::max(std::fabs(s.x), std::fabs(s.y));
}

bool CircleCollider2D::Counts() const {
  return gameObject().alive() && gameObject().activeInHierarchy();
}

void CircleCollider2D::Awake() { world().triggers().Register(*this); }

void Triggers2D::Register(CircleCollider2D& collider) {
  colliders_.push_back({&collider, nextId_++});
}

void Triggers2D::Step(World& world) {
  live_.clear();
  for (const Entry& e : colliders_) {
    if (!e.collider->Counts()) continue;
    const Vec3 c = e.collider->WorldCentre();
    live_.push_back({e.collider, e.id, c.x, c.y, e.collider->WorldRadius()});
  }
  // Pairs in creation order; ids grow with it, so `now_` comes out sorted.
  now_.clear();
  enters_.clear();
  for (size_t i = 0; i < live_.size(); ++i) {
    const Live& a = live_[i];
    for (size_t j = i + 1; j < live_.size(); ++j) {
      const Live& b = live_[j];
      const float dx = a.x - b.x, dy = a.y - b.y, reach = a.r + b.r;
      // The test is strict, so circles that only touch do not overlap: radii 0.5 and 0.5 with
      // centres 1 apart give 1 < 1. The negated form also skips a pair whose distance is NaN.
      if (!(dx * dx + dy * dy < reach * reach)) continue;
      const std::pair<uint64_t, uint64_t> key{a.id, b.id};
      now_.push_back(key);
      // The search needs sorted pairs. Ids only grow and DropDead keeps the order, so the list is
      // sorted as built.
      if (!std::binary_search(overlapping_.begin(), overlapping_.end(), key))
        enters_.emplace_back(a.collider, b.collider);
    }
  }
  overlapping_.swap(now_);

  // Callbacks may create, move or remove colliders; the queue stays as it is.
  const auto deliver = [&world](CircleCollider2D& receiver, CircleCollider2D& other) {
    GameObject& o = receiver.gameObject();
    // The size is read again on each pass, since a callback may add components to this object.
    for (size_t k = 0; k < o.components().size(); ++k) {
      if (!receiver.Counts() || !other.Counts()) return;
      Component& script = *o.components()[k];
      world.Guard(script, "OnTriggerEnter2D", [&] { script.OnTriggerEnter2D(other); });
    }
  };
  for (const auto& [a, b] : enters_) {
    deliver(*a, *b);
    deliver(*b, *a);
  }
}

void Triggers2D::DropDead() {
  std::erase_if(colliders_, [](const Entry& e) { return !e.collider->gameObject().alive(); });
}

}  // namespace eng
