#pragma once
// Scene objects, components and generation-checked references.
//
// A GameObject has a name, a tag, a parent, ordered children, an active flag, a
// transform and components. Objects are owned by their parent (roots and
// templates by the World). A removed object tests as absent at once through
// every Ref; its memory is freed at the end of the frame.
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/Math.h"

namespace eng {

class World;
class GameObject;
class Component;
class CircleCollider2D;

// Shared liveness flag of one object; references keep it after the object is freed.
struct Lifetime {
  bool alive = true;
};
using LifeToken = std::shared_ptr<Lifetime>;

// Thrown when a script dereferences an absent reference; caught and logged at
// the script-step boundary, which aborts only that step.
class AbsentReference : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

namespace detail {
// Active while a template is copied: maps template objects and components to
// their copies, and collects every reference copied meanwhile so that
// references into the template can be pointed at the copy.
struct CloneMap {
  struct Target {
    GameObject* object = nullptr;
    Component* component = nullptr;
    LifeToken life;
  };
  std::unordered_map<const void*, Target> map;
  std::vector<std::pair<void*, void (*)(void*, const CloneMap&)>> refs;
};
CloneMap*& ActiveCloneMap();
const void* ObjectKey(const GameObject* o);
const void* ComponentKey(const Component* c);
}  // namespace detail

// Generation-checked handle to an object or component.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}  // NOLINT(google-explicit-constructor)
  Ref(T* p, LifeToken life) : p_(p), life_(std::move(life)) {}
  Ref(const Ref& o) : p_(o.p_), life_(o.life_) { Track(); }
  Ref(Ref&& o) noexcept = default;
  template <class U>
  requires(std::is_convertible_v<U*, T*> && !std::is_same_v<U, T>) Ref(const Ref<U>& o)
      : p_(o.p_), life_(o.life_) {}  // NOLINT(google-explicit-constructor)
  Ref& operator=(const Ref&) = default;
  Ref& operator=(Ref&&) noexcept = default;
  ~Ref() = default;

  // The target, or nullptr once it was removed (or never set).
  T* get() const { return life_ && life_->alive ? p_ : nullptr; }
  explicit operator bool() const { return get() != nullptr; }
  T* operator->() const {
    T* p = get();
    if (!p) throw AbsentReference("call on an absent object reference");
    return p;
  }
  T& operator*() const { return *operator->(); }
  void reset() {
    p_ = nullptr;
    life_.reset();
  }
  friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }
  const LifeToken& life() const { return life_; }

 private:
  template <class>
  friend class Ref;
  void Track() {
    if (p_ == nullptr) return;
    if (detail::CloneMap* m = detail::ActiveCloneMap()) m->refs.emplace_back(this, &Patch);
  }
  static void Patch(void* self, const detail::CloneMap& m) {
    auto* r = static_cast<Ref*>(self);
    // An absent target may be freed (its address reused): never look it up.
    if (r->get() == nullptr) return;
    const void* key;
    if constexpr (std::is_base_of_v<Component, T>) {
      key = detail::ComponentKey(r->p_);
    } else {
      key = detail::ObjectKey(r->p_);
    }
    auto it = m.map.find(key);
    if (it == m.map.end()) return;
    if constexpr (std::is_base_of_v<Component, T>) {
      r->p_ = dynamic_cast<T*>(it->second.component);
    } else {
      r->p_ = it->second.object;
    }
    r->life_ = it->second.life;
  }

  T* p_ = nullptr;
  LifeToken life_;
};

// Base of every script and engine component.
class Component {
 public:
  Component() = default;
  Component(const Component&) {}  // a copy starts unattached; designer values live in subclasses
  Component& operator=(const Component&) = delete;
  virtual ~Component() = default;

  GameObject& gameObject() const { return *owner_; }
  World& world() const;

  // Creation step: once, when the object is first active after creation.
  virtual void Awake() {}
  // First-frame step: once, before the first Update.
  virtual void Start() {}
  // Per-frame step, while the object is active in hierarchy.
  virtual void Update() {}
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationQuit() {}
  // Called once when the object is removed (end of that frame, or at shutdown).
  virtual void OnDestroy() {}
  // Another 2D trigger started to overlap a collider on this object (frame step 7).
  virtual void OnTriggerEnter2D(CircleCollider2D& /*other*/) {}
  // Calls a method by name (animation events, delayed calls). Returns false
  // when this script has no such method.
  virtual bool CallMethod(std::string_view /*name*/, std::string_view /*arg*/) { return false; }
  // Deep copy with the designer values; used by template copies.
  virtual std::unique_ptr<Component> Clone() const = 0;
  // Whether this script has a first-frame or a per-frame step of its own. The
  // frame visits only scripts that do, so that passive widgets cost nothing
  // per frame. Script<> answers from the class; a direct subclass of Component
  // is assumed to have both.
  virtual bool HasStartStep() const { return true; }
  virtual bool HasUpdateStep() const { return true; }

  // Calls CallMethod(method, "") after `delay` seconds of game time, while this script lives.
  void Invoke(std::string method, float delay);

  template <class T>
  Ref<T> SelfRef(T* self);

 private:
  friend class World;
  friend class GameObject;
  GameObject* owner_ = nullptr;
  bool awoken_ = false;
  bool started_ = false;
  bool silenced_ = false;   // removed during its own creation step
  bool destroyed_ = false;  // OnDestroy already delivered
  static constexpr size_t kNoSlot = static_cast<size_t>(-1);
  size_t scriptSlot_ = kNoSlot;  // index in the world's creation-order list
  size_t updateSlot_ = kNoSlot;  // index in the world's per-frame list
};

// CRTP helper giving a script its Clone from its copy constructor.
template <class Derived, class Base = Component>
class Script : public Base {
 public:
  std::unique_ptr<Component> Clone() const override {
    return std::make_unique<Derived>(static_cast<const Derived&>(*this));
  }
  // A step counts when some class below Component overrides it.
  bool HasStartStep() const override {
    return !std::is_same_v<decltype(&Derived::Start), void (Component::*)()>;
  }
  bool HasUpdateStep() const override {
    return !std::is_same_v<decltype(&Derived::Update), void (Component::*)()>;
  }
};

class GameObject {
 public:
  GameObject(World& world, std::string name);
  GameObject(const GameObject&) = delete;
  GameObject& operator=(const GameObject&) = delete;
  ~GameObject();

  std::string name;
  std::string tag = "Untagged";

  // Local transform.
  Vec3 localPosition{};
  Quat localRotation{};
  Vec3 localScale{1.f, 1.f, 1.f};

  World& world() const { return *world_; }
  Ref<GameObject> ref() { return Ref<GameObject>(this, life_); }
  const LifeToken& life() const { return life_; }
  bool alive() const { return life_->alive; }
  bool isTemplate() const;

  // Hierarchy.
  GameObject* parent() const { return parent_; }
  const std::vector<std::unique_ptr<GameObject>>& children() const { return children_; }
  GameObject* child(size_t i) const { return i < children_.size() ? children_[i].get() : nullptr; }
  size_t childCount() const { return children_.size(); }
  // Child lookup by exact name, one level, inactive children included.
  GameObject* Find(std::string_view childName) const;
  // Path of steps separated by '/', from this object. A step is a child's
  // name, or "#N" (N decimal digits): the N-th alive child, 0-based, in child
  // order, inactive ones counted, for rows of same-named copies.
  GameObject* FindPath(std::string_view path) const;
  // Moves under `newParent` (nullptr: becomes a root), appended last.
  void SetParent(GameObject* newParent, bool worldPositionStays = true);
  // "Root/Child/..." path from the root.
  std::string Path() const;

  // Activation.
  bool activeSelf() const { return active_; }
  bool activeInHierarchy() const;
  void SetActive(bool active);

  // World transform.
  Vec3 position() const;
  void SetPosition(const Vec3& world);
  Quat rotation() const;
  void SetRotation(const Quat& world);
  Vec3 lossyScale() const;
  Vec3 TransformPoint(const Vec3& local) const;
  Vec3 InverseTransformPoint(const Vec3& worldPoint) const;
  Vec3 forward() const { return rotation().Rotate({0.f, 0.f, 1.f}); }
  Vec3 up() const { return rotation().Rotate({0.f, 1.f, 0.f}); }
  Vec3 right() const { return rotation().Rotate({1.f, 0.f, 0.f}); }
  // Moves along the object's own axes (rotation only, not scale).
  void Translate(const Vec3& localDelta) {
    SetPosition(position() + rotation().Rotate(localDelta));
  }
  // Rotates about the local z axis.
  void RotateZ(float degrees) {
    localRotation = localRotation * Quat::AxisAngle({0.f, 0.f, 1.f}, degrees);
  }

  // Components.
  template <class T, class... Args>
  T& AddComponent(Args&&... args) {
    auto c = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *c;
    Attach(std::move(c));
    return ref;
  }
  template <class T>
  T* GetComponent() const {
    for (const auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
  }
  template <class T>
  Ref<T> GetRef() const {
    return Ref<T>(GetComponent<T>(), life_);
  }
  // Depth-first, this object first.
  template <class T>
  void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = true) const {
    if (!includeInactive && !activeInHierarchy()) return;
    for (const auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    for (const auto& ch : children_) ch->GetComponentsInChildren(out, includeInactive);
  }
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

 private:
  friend class World;
  void Attach(std::unique_ptr<Component> c);

  World* world_;
  GameObject* parent_ = nullptr;
  std::vector<std::unique_ptr<GameObject>> children_;
  std::vector<std::unique_ptr<Component>> components_;
  LifeToken life_;
  bool active_ = true;
  bool template_ = false;  // a template root (never runs)
  bool keepOnLoad_ = false;
  uint64_t order_ = 0;
};

template <class T>
Ref<T> Component::SelfRef(T* self) {
  return Ref<T>(self, owner_->life());
}

// Convenience: the reference of component `c` (absent when c is null).
template <class T>
Ref<T> RefOf(T* c) {
  if (c == nullptr) return {};
  return Ref<T>(c, c->gameObject().life());
}
inline Ref<GameObject> RefOf(GameObject* o) { return o ? o->ref() : Ref<GameObject>{}; }

}  // namespace eng
