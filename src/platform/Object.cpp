/*
 * Implements the object tree: ownership, lookup by path, activation, and conversion between local
 * and world transforms. A parent owns its children, while roots and templates are owned by lists
 * in the World, so SetParent moves an object from one list to another. World transforms are not
 * stored but computed through the chain of parents.
 */
#include "platform/Object.h"

#include <cstdint>
#include <optional>

#include "platform/Log.h"
#include "platform/World.h"

namespace eng {

namespace detail {
// Returns a reference so that callers can set the pointer; each thread has its own, null at first.
CloneMap*& ActiveCloneMap() {
  static thread_local CloneMap* active = nullptr;
  return active;
}
const void* ObjectKey(const GameObject* o) { return static_cast<const void*>(o); }
// dynamic_cast to void* gives the start of the most derived object, so the key is the same
// whichever base pointer is used.
const void* ComponentKey(const Component* c) { return c ? dynamic_cast<const void*>(c) : nullptr; }
}  // namespace detail

World& Component::world() const { return owner_->world(); }

void Component::Invoke(std::string method, float delay) {
  // The lambda holds a raw this and must not run once the component is gone; the owner's Lifetime
  // is handed over with it.
  world().Schedule(owner_->life(), delay, [this, m = std::move(method)] {
    // The name is resolved when the call fires, so an unknown method shows up only then.
    if (!CallMethod(m, ""))
      Debug::Log("delayed call: no method \"" + m + "\" on " + owner_->Path());
  });
}

GameObject::GameObject(World& world, std::string objectName)
    : name(std::move(objectName)), world_(&world), life_(std::make_shared<Lifetime>()) {}

GameObject::~GameObject() {
  // Cleared first, so holders of the shared Lifetime see the object as dead while its children and
  // components are destroyed.
  life_->alive = false;
  // Children before components, deepest first, so no component outlives its children.
  children_.clear();
  components_.clear();
}

bool GameObject::isTemplate() const { return world_->InTemplate(*this); }

GameObject* GameObject::Find(std::string_view childName) const {
  for (const auto& c : children_)
    if (c->alive() && c->name == childName) return c.get();
  return nullptr;
}

namespace {
// The index of an "#N" step, or nullopt when the step is a name.
std::optional<size_t> IndexStep(std::string_view step) {
  // "#2" is index 2, while "#" alone and "#2b" are taken as names.
  if (step.size() < 2 || step.front() != '#') return std::nullopt;
  size_t n = 0;
  for (const char ch : step.substr(1)) {
    if (ch < '0' || ch > '9') return std::nullopt;
    // Saturates: an index that large is past any child count anyway.
    n = n > (SIZE_MAX - 9) / 10 ? SIZE_MAX : n * 10 + static_cast<size_t>(ch - '0');
  }
  return n;
}

// Removed children are not counted: with the second of three removed, "#1" is the third.
const GameObject* AliveChild(const GameObject& o, size_t index) {
  for (const auto& c : o.children()) {
    if (!c->alive()) continue;
    if (index-- == 0) return c.get();
  }
  return nullptr;
}
}  // namespace

GameObject* GameObject::FindPath(std::string_view path) const {
  const GameObject* cur = this;
  // "a/#1/b" goes to child a, then its second living child, then b. A failed step ends the loop
  // with null; an empty path gives this object.
  while (cur != nullptr && !path.empty()) {
    const size_t slash = path.find('/');
    const std::string_view part = path.substr(0, slash);
    const std::optional<size_t> index = IndexStep(part);
    cur = index ? AliveChild(*cur, *index) : cur->Find(part);
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  }
  return const_cast<GameObject*>(cur);
}

std::string GameObject::Path() const { return parent_ ? parent_->Path() + "/" + name : name; }

void GameObject::SetParent(GameObject* newParent, bool worldPositionStays) {
  if (newParent == parent_ || !alive()) return;  // a removed object stays where it is freed
  // The walk starts at newParent itself, so parenting an object to itself is refused as well.
  for (GameObject* p = newParent; p; p = p->parent_)
    if (p == this) return;  // never under its own subtree
  // Read before the move, because these are computed through the old parent.
  const Vec3 wp = position();
  const Quat wr = rotation();
  const Vec3 ws = lossyScale();
  auto& from = parent_ ? parent_->children_ : (template_ ? world_->templates_ : world_->roots_);
  std::unique_ptr<GameObject> self;
  for (auto it = from.begin(); it != from.end(); ++it) {
    if (it->get() == this) {
      // self keeps the object alive between the lists; erasing the slot while it still owned the
      // object would destroy it in the middle of this method.
      self = std::move(*it);
      from.erase(it);
      break;
    }
  }
  if (!self) return;
  template_ = false;
  parent_ = newParent;
  (newParent ? newParent->children_ : world_->roots_).push_back(std::move(self));
  if (worldPositionStays) {
    SetPosition(wp);
    SetRotation(wr);
    // Divides out the new parent's scale: a world scale of 6 under a parent scale of 2 becomes a
    // local 3. On an axis where the parent is 0, the world scale is kept.
    const Vec3 ps = newParent ? newParent->lossyScale() : Vec3{1.f, 1.f, 1.f};
    localScale = {ps.x != 0.f ? ws.x / ps.x : ws.x, ps.y != 0.f ? ws.y / ps.y : ws.y,
                  ps.z != 0.f ? ws.z / ps.z : ws.z};
  }
  if (newParent && activeInHierarchy()) world_->OnActivated(*this);
}

// One inactive or dead ancestor makes the whole subtree inactive.
bool GameObject::activeInHierarchy() const {
  for (const GameObject* p = this; p; p = p->parent_)
    if (!p->active_ || !p->life_->alive) return false;
  return true;
}

void GameObject::SetActive(bool active) {
  if (active_ == active) return;
  active_ = active;
  // Under an inactive ancestor the flag changes but nothing is reported.
  if (active && activeInHierarchy()) world_->OnActivated(*this);
}

Vec3 GameObject::TransformPoint(const Vec3& local) const {
  // Scale, then rotation, then translation; the parents apply theirs afterwards.
  const Vec3 inParent = localPosition + localRotation.Rotate(localScale.Scaled(local));
  return parent_ ? parent_->TransformPoint(inParent) : inParent;
}

Vec3 GameObject::InverseTransformPoint(const Vec3& worldPoint) const {
  // Undoes TransformPoint in reverse, outermost parent first, then translation, rotation and
  // scale.
  const Vec3 inParent = parent_ ? parent_->InverseTransformPoint(worldPoint) : worldPoint;
  const Vec3 r = localRotation.Inverse().Rotate(inParent - localPosition);
  // A zero scale flattens its axis and cannot be undone, so that coordinate becomes 0.
  return {localScale.x != 0.f ? r.x / localScale.x : 0.f,
          localScale.y != 0.f ? r.y / localScale.y : 0.f,
          localScale.z != 0.f ? r.z / localScale.z : 0.f};
}

Vec3 GameObject::position() const {
  return parent_ ? parent_->TransformPoint(localPosition) : localPosition;
}

void GameObject::SetPosition(const Vec3& world) {
  localPosition = parent_ ? parent_->InverseTransformPoint(world) : world;
}

Quat GameObject::rotation() const {
  return parent_ ? parent_->rotation() * localRotation : localRotation;
}

void GameObject::SetRotation(const Quat& world) {
  // Solves parent * local = world for local; the inverse must stand on the left.
  localRotation = parent_ ? parent_->rotation().Inverse() * world : world;
}

// Multiplies axis by axis and ignores rotation, so it is exact only while no rotation sits beneath
// a non-uniform scale.
Vec3 GameObject::lossyScale() const {
  return parent_ ? parent_->lossyScale().Scaled(localScale) : localScale;
}

void GameObject::Attach(std::unique_ptr<Component> c) {
  c->owner_ = this;
  // Taken before the move empties c; the component stays at its heap address, so the reference
  // holds even if the vector grows.
  Component& ref = *c;
  components_.push_back(std::move(c));
  world_->OnAttached(ref);
}

}  // namespace eng
