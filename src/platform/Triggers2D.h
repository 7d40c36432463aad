#pragma once
// 2D circle triggers, checked once per frame in frame step 7 (after the
// timers and the animators), in the x-y plane.
//
// A collider counts while its object is alive and active in hierarchy;
// template colliders never count. Two colliders overlap when the distance of
// their centres is below the sum of their radii. For each unordered pair that
// overlaps now and did not at the previous check, both sides get an enter (A
// with other B, then B with A), delivered as Component::OnTriggerEnter2D to
// every script on the collider's object. A collider that starts counting while
// already overlapping enters at once; a pair is forgotten while a side does
// not count. There are no stay or exit events.
//
// The enters of a frame are queued first (pairs in collider creation order),
// then dispatched, each call guarded; a call whose receiver or other collider
// was deactivated or removed earlier in the same dispatch is skipped.
#include <cstdint>
#include <utility>
#include <vector>

#include "platform/Math.h"
#include "platform/Object.h"

namespace eng {

class CircleCollider2D : public Script<CircleCollider2D> {
 public:
  float radius = 0.5f;
  Vec2 offset{};  // centre in the object's local space

  // The offset's world point.
  Vec3 WorldCentre() const;
  // The radius times the largest absolute world scale in x and y.
  float WorldRadius() const;
  // Counts in the checks while its object is active in hierarchy.
  bool Counts() const;

  void Awake() override;
};

class Triggers2D {
 public:
  void Register(CircleCollider2D& collider);
  // Frame step 7: finds the new overlaps and dispatches their enters.
  void Step(World& world);
  // Drops colliders whose objects were removed (before they are freed).
  void DropDead();
  size_t colliderCount() const { return colliders_.size(); }

 private:
  struct Entry {
    CircleCollider2D* collider;
    uint64_t id;  // creation order
  };
  struct Live {
    CircleCollider2D* collider;
    uint64_t id;
    float x, y, r;
  };
  std::vector<Entry> colliders_;
  uint64_t nextId_ = 0;
  // Pairs (lower id, higher id) overlapping at the previous check, sorted.
  std::vector<std::pair<uint64_t, uint64_t>> overlapping_;
  // Scratch buffers kept between frames.
  std::vector<Live> live_;
  std::vector<std::pair<uint64_t, uint64_t>> now_;
  std::vector<std::pair<CircleCollider2D*, CircleCollider2D*>> enters_;
};

}  // namespace eng
