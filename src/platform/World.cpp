/*
 * Keeps trees of game objects and drives their scripts one frame at a time. Objects are created or
 * cloned first and awoken afterwards, held back while building_ is above zero; awakening enters a
 * script in the lists that Tick walks for Start and Update. Destroy only marks objects dead and
 * queues them, so raw pointers in those lists stay usable until EndOfFrame delivers OnDestroy,
 * drops the engine's references and frees the memory. Timers and routines carry their owner's life
 * token, and are dropped once it reads dead.
 */
#include "platform/World.h"

#include <cxxabi.h>

#include <algorithm>
#include <cmath>
#include <typeinfo>

#include "platform/Log.h"
#include "platform/Task.h"
#include "platform/Triggers2D.h"
#include "platform/Ui.h"

namespace eng {

namespace {
std::string TypeName(const Component& c) {
  int status = 0;
  // The demangled name is a malloc'd buffer that this function owns; on failure it is null, which
  // free accepts, and the raw name is used.
  char* d = abi::__cxa_demangle(typeid(c).name(), nullptr, nullptr, &status);
  std::string out = status == 0 && d ? d : typeid(c).name();
  std::free(d);
  return out;
}
}  // namespace

// Runs inside the coroutine's own handler, so the bare throw re-raises the active exception just
// to learn its type. Nothing escapes to whoever resumed the routine.
void Routine::promise_type::unhandled_exception() {
  try {
    throw;
  } catch (const std::exception& e) {
    Debug::Log(std::string("routine stopped by an error: ") + e.what());
  } catch (...) {
    Debug::Log("routine stopped by an unknown error");
  }
}

void WaitForSeconds::await_suspend(Routine::Handle h) const {
  Routine::promise_type& p = h.promise();
  // The owner's token guards the raw handle: EndOfFrame destroys the frames of dead owners, and
  // RunTimers skips their timers instead of resuming a freed frame.
  p.world->Schedule(p.owner, seconds, [h] { h.resume(); });
}

World::World()
    : tasks_(std::make_shared<TaskHost>(*this)),
      ui_(std::make_unique<UiSystem>()),
      triggers_(std::make_unique<Triggers2D>()) {}

World::~World() {
  tasks_->Close();
  // Routine frames go while the objects their locals may refer to still exist; the lists of raw
  // pointers are emptied before the objects too.
  for (auto& [owner, h] : routines_) h.destroy();
  routines_.clear();
  // Free without callbacks: a world torn down without Quit delivers nothing.
  scripts_.clear();
  updaters_.clear();
  pendingStart_.clear();
  steppers_.clear();
  roots_.clear();
  templates_.clear();
}

// ---- Objects ------------------------------------------------------------

GameObject& World::CreateObject(std::string name, GameObject* parent) {
  auto obj = std::make_unique<GameObject>(*this, std::move(name));
  obj->order_ = ++objectSeq_;
  // The reference outlives the move below, because only the owning pointer moves, not the object.
  GameObject& ref = *obj;
  obj->parent_ = parent;
  (parent ? parent->children_ : roots_).push_back(std::move(obj));
  return ref;
}

GameObject& World::CreateTemplate(std::string name) {
  auto obj = std::make_unique<GameObject>(*this, std::move(name));
  // Only the template root carries this flag; InTemplate finds it by climbing from any descendant.
  obj->template_ = true;
  GameObject& ref = *obj;
  templates_.push_back(std::move(obj));
  return ref;
}

GameObject* World::Find(std::string_view rootName) const {
  for (const auto& r : roots_)
    if (r->alive() && r->active_ && r->name == rootName) return r.get();
  return nullptr;
}

GameObject* World::FindPath(std::string_view path) const {
  const size_t slash = path.find('/');
  // Without a slash, substr takes the whole path. "A/B/C" looks up root "A", then hands "B/C" to
  // that object.
  GameObject* root = Find(path.substr(0, slash));
  if (root == nullptr || slash == std::string_view::npos) return root;
  return root->FindPath(path.substr(slash + 1));
}

bool World::InTemplate(const GameObject& o) const {
  const GameObject* p = &o;
  while (p->parent_) p = p->parent_;
  return p->template_;
}

GameObject* World::CloneTree(const GameObject& original, GameObject* parent,
                             detail::CloneMap& map) {
  GameObject& copy = CreateObject(original.name, parent);
  copy.tag = original.tag;
  copy.localPosition = original.localPosition;
  copy.localRotation = original.localRotation;
  copy.localScale = original.localScale;
  copy.active_ = original.active_;
  // Records which copy stands for which original, so that references can be redirected once the
  // whole tree exists.
  map.map[detail::ObjectKey(&original)] = {&copy, nullptr, copy.life_};
  for (const auto& c : original.components_) {
    std::unique_ptr<Component> cc = c->Clone();
    cc->owner_ = &copy;
    map.map[detail::ComponentKey(c.get())] = {&copy, cc.get(), copy.life_};
    copy.components_.push_back(std::move(cc));
  }
  for (size_t i = 0; i < original.children_.size(); ++i) {
    const GameObject& ch = *original.children_[i];
    if (ch.alive()) CloneTree(ch, &copy, map);
  }
  return &copy;
}

GameObject* World::Instantiate(const GameObject& original, const Vec3& position,
                               const Quat& rotation) {
  detail::CloneMap map;
  // The active map is a shared slot; saving and restoring it lets one Instantiate run within
  // another.
  detail::CloneMap* prev = detail::ActiveCloneMap();
  detail::ActiveCloneMap() = &map;
  ++building_;
  GameObject* copy = CloneTree(original, nullptr, map);
  detail::ActiveCloneMap() = prev;
  // Patching waits for the full copy, since a reference may point to an object cloned later than
  // its holder.
  for (auto& [addr, patch] : map.refs) patch(addr, map);
  --building_;
  // The copy is a root, so local and world values coincide. They are set before awakening so that
  // Awake already sees them.
  copy->localPosition = position;
  copy->localRotation = rotation;
  return FinishInstantiate(copy);
}

GameObject* World::Instantiate(const GameObject& original, GameObject* parent) {
  if (parent != nullptr && !parent->alive()) return nullptr;
  detail::CloneMap map;
  detail::CloneMap* prev = detail::ActiveCloneMap();
  detail::ActiveCloneMap() = &map;
  ++building_;
  // Copied as a root first, then moved: the parent may lie inside the original.
  GameObject* copy = CloneTree(original, nullptr, map);
  detail::ActiveCloneMap() = prev;
  for (auto& [addr, patch] : map.refs) patch(addr, map);
  // Moved while building_ is still raised, so OnActivated cannot awaken the copy before
  // FinishInstantiate does.
  if (parent != nullptr) copy->SetParent(parent, /*worldPositionStays=*/false);
  --building_;
  return FinishInstantiate(copy);
}

GameObject* World::FinishInstantiate(GameObject* copy) {
  // During a scene build nothing awakens here; LoadSceneNow awakens the new roots after its
  // builder returns. Copies that are inactive wait for OnActivated.
  if (building_ == 0 && !InTemplate(*copy) && copy->activeInHierarchy()) AwakeTree(*copy);
  return copy;
}

void World::Destroy(GameObject* object, float delay) {
  if (object == nullptr || !object->alive()) return;
  if (delay > 0.f) {
    // Capturing the raw pointer works because the timer is dropped if the object dies before the
    // delay ends.
    Schedule(object->life(), delay, [this, object] { Destroy(object); });
    return;
  }
  MarkDead(*object);
  // The object leaves its parent's list only in EndOfFrame, so code still running on it this frame
  // keeps valid memory.
  pendingFree_.push_back(object);
}

void World::MarkDead(GameObject& o) {
  o.life_->alive = false;
  for (auto& c : o.children_) MarkDead(*c);
}

void World::DontDestroyOnLoad(GameObject& root) {
  // LoadSceneNow checks the flag on roots only, so a child passed here keeps its whole tree.
  GameObject* r = &root;
  while (r->parent_) r = r->parent_;
  r->keepOnLoad_ = true;
}

// ---- Lifecycle ----------------------------------------------------------

void World::OnAttached(Component& c) {
  GameObject& o = c.gameObject();
  if (building_ > 0 || InTemplate(o) || !o.activeInHierarchy()) return;
  AwakeComponent(c);
}

void World::OnActivated(GameObject& o) {
  if (building_ > 0 || InTemplate(o)) return;
  AwakeTree(o);
}

void World::AwakeComponent(Component& c) {
  if (c.awoken_ || !c.owner_->alive()) return;
  // Set before the callback, so that activating the object again from within Awake cannot register
  // or awaken the script twice.
  c.awoken_ = true;
  c.scriptSlot_ = scripts_.size();
  scripts_.push_back(&c);
  if (c.HasUpdateStep()) {
    c.updateSlot_ = updaters_.size();
    updaters_.push_back(&c);
  }
  // A script with neither step never waits for a first frame.
  if (c.HasStartStep() || c.HasUpdateStep()) {
    pendingStart_.push_back(&c);
  } else {
    c.started_ = true;
  }
  Guard(c, "Awake", [&] { c.Awake(); });
  // A script that destroyed its own object in Awake gets no further steps, not even OnDestroy.
  if (!c.owner_->alive()) c.silenced_ = true;
}

void World::AwakeTree(GameObject& o) {
  if (!o.alive() || !o.active_) return;
  // Indexed loops re-read the size, because Awake may add components or children and reallocate
  // these vectors. Awake may also kill or deactivate the object, hence the check after each
  // component.
  for (size_t i = 0; i < o.components_.size(); ++i) {
    Component& c = *o.components_[i];
    if (!c.awoken_) AwakeComponent(c);
    if (!o.alive() || !o.active_) return;
  }
  for (size_t i = 0; i < o.children_.size(); ++i) AwakeTree(*o.children_[i]);
}

void World::RegisterStepper(Component& c, FrameStepper& s) { steppers_.emplace_back(&c, &s); }

void World::LogScriptError(Component& c, const char* step, const char* what) {
  Debug::Log(std::string("script error in ") + step + " of " + TypeName(c) + " on '" +
             c.gameObject().Path() + "': " + what);
}

// ---- Scheduling ---------------------------------------------------------

void World::Schedule(const LifeToken& owner, float delay, std::function<void()> fn) {
  if (!(delay > 0.f)) delay = 0.f;  // negative and NaN delays run at the next due step
  timers_.push(Timer{time_ + static_cast<double>(delay), timerSeq_++, owner, std::move(fn)});
}

void World::StartRoutine(Component& owner, Routine routine) {
  Routine::Handle h = routine.release();
  if (!h) return;
  h.promise().world = this;
  h.promise().owner = owner.gameObject().life();
  // Stored before the first resume, so the frame has an owner whatever the body does; EndOfFrame
  // frees it once done or once the object is dead.
  routines_.emplace_back(owner.gameObject().life(), h);
  Guard(owner, "routine", [&] { h.resume(); });
}

void World::RunTimers() {
  // Calls scheduled from here on get a sequence number at or above the limit and wait for the next
  // frame. With time 10 and limit 5, a zero-delay call made by a timer is due at 10 with number 5,
  // and the loop stops there. Older due timers sort ahead of it, so none is skipped.
  const uint64_t limit = timerSeq_;
  while (!timers_.empty()) {
    const Timer& top = timers_.top();
    if (top.due > time_ || top.seq >= limit) break;
    // top() is const, so the cast allows a move. The ordering fields, due and seq, survive it, and
    // the local copy stays valid if fn pushes new timers.
    Timer t = std::move(const_cast<Timer&>(top));
    timers_.pop();
    // A null token means no owner, and such a call runs unconditionally.
    if (t.owner && !t.owner->alive) continue;
    try {
      t.fn();
    } catch (const std::exception& e) {
      Debug::Log(std::string("script error in a delayed call: ") + e.what());
    } catch (...) {
      Debug::Log("script error in a delayed call: unknown exception");
    }
  }
}

void World::Post(std::function<void()> fn) {
  std::lock_guard lock(postMutex_);
  posted_.push_back(std::move(fn));
}

// ---- Frame --------------------------------------------------------------

void World::Tick(float realDt) {
  // Posted functions stay queued while paused, as the queue is not drained here.
  if (quit_ || paused_) return;
  // The cap applies before the scale: a 1 s stall at timeScale 2 advances the game by 0.5 s. A NaN
  // or infinite frame time counts as zero.
  float real = std::isfinite(realDt) ? std::clamp(realDt, 0.f, kMaxFrameTime) : 0.f;
  dt_ = real * timeScale;
  // A negative or non-finite timeScale freezes time instead of running it backwards or spoiling
  // time_.
  if (!std::isfinite(dt_) || dt_ < 0.f) dt_ = 0.f;
  time_ += dt_;
  ++frame_;

  // 1. Main-thread queue.
  std::vector<std::function<void()>> posted;
  {
    std::lock_guard lock(postMutex_);
    // The lock covers only the swap, so a running function can call Post without deadlock; what it
    // posts runs next frame.
    posted.swap(posted_);
  }
  for (auto& fn : posted) {
    try {
      fn();
    } catch (const std::exception& e) {
      Debug::Log(std::string("script error in a main-thread task: ") + e.what());
    } catch (...) {
      Debug::Log("script error in a main-thread task: unknown exception");
    }
  }

  // 2. Input and UI clicks.
  input_.BeginFrame();
  ui_->ProcessPointer(*this, input_.pointerEvents());
  ui_->ProcessWheel(*this, input_.wheelEvents());

  // 3. First-frame steps; scripts created during this phase start next frame.
  std::vector<Component*> starting;
  starting.swap(pendingStart_);
  std::vector<Component*> keep;
  for (Component* c : starting) {
    if (!c->owner_->alive() || c->silenced_) continue;
    if (!c->owner_->activeInHierarchy()) {
      // Scripts on inactive objects keep waiting for their Start until the object is active.
      keep.push_back(c);
      continue;
    }
    // Set before the call, so a script whose Start throws still gets its updates.
    c->started_ = true;
    Guard(*c, "Start", [&] { c->Start(); });
  }
  // Those held back go ahead of newly awoken ones: kept A and new B give A, B, which preserves
  // creation order.
  keep.insert(keep.end(), pendingStart_.begin(), pendingStart_.end());
  pendingStart_.swap(keep);

  // 4. Per-frame steps.
  for (size_t i = 0; i < updaters_.size(); ++i) {
    Component* c = updaters_[i];
    if (c == nullptr || !c->started_ || c->silenced_ || !c->owner_->activeInHierarchy()) continue;
    Guard(*c, "Update", [&] { c->Update(); });
  }

  // 5. Delayed calls, routines, timed removals.
  RunTimers();

  // 6. Animators.
  for (size_t i = 0; i < steppers_.size(); ++i) {
    // Named copies: clang 14 refuses a structured binding captured by a lambda.
    Component* c = steppers_[i].first;
    FrameStepper* s = steppers_[i].second;
    if (c->silenced_ || !c->owner_->activeInHierarchy()) continue;
    Guard(*c, "animator", [&] { s->EngineStep(dt_); });
  }

  // 7. 2D triggers.
  triggers_->Step(*this);

  // 8. End of frame.
  EndOfFrame();
  if (pendingScene_ >= 0) {
    // Cleared before loading, so a LoadScene call made during the load survives for the next
    // frame.
    const int next = std::exchange(pendingScene_, -1);
    LoadSceneNow(next);
  }
}

void World::DeliverDestroy(GameObject& o) {
  for (size_t i = 0; i < o.components_.size(); ++i) {
    Component& c = *o.components_[i];
    if (!c.awoken_ || c.silenced_ || c.destroyed_) continue;
    // A batch can hold a child followed by its parent, which reaches the child twice; the flag
    // keeps OnDestroy to one call.
    c.destroyed_ = true;
    Guard(c, "OnDestroy", [&] { c.OnDestroy(); });
  }
  for (size_t i = 0; i < o.children_.size(); ++i) DeliverDestroy(*o.children_[i]);
}

void World::ForgetScripts(GameObject& o) {
  for (const auto& c : o.components_) {
    if (c->scriptSlot_ != Component::kNoSlot) {
      // Leaving a hole instead of erasing keeps the other scripts' slots correct and is harmless
      // to a loop in progress. Resetting the slot stops a second visit from counting the hole
      // twice.
      scripts_[c->scriptSlot_] = nullptr;
      c->scriptSlot_ = Component::kNoSlot;
      ++scriptHoles_;
    }
    if (c->updateSlot_ != Component::kNoSlot) {
      updaters_[c->updateSlot_] = nullptr;
      c->updateSlot_ = Component::kNoSlot;
      ++updateHoles_;
    }
  }
  for (const auto& ch : o.children_) ForgetScripts(*ch);
}

void World::CloseHoles(std::vector<Component*>& list, size_t Component::*slot, size_t& holes) {
  // Compacts only above 64 holes and above half the list: 100 holes in 200 entries stay, 101 are
  // closed and leave 99.
  if (holes <= 64 || holes <= list.size() / 2) return;
  std::erase(list, nullptr);
  // Erasing shifted the entries, so each survivor's slot must be rewritten or ForgetScripts would
  // clear another script's entry.
  for (size_t i = 0; i < list.size(); ++i) list[i]->*slot = i;
  holes = 0;
}

void World::EndOfFrame() {
  // OnDestroy may destroy further objects; they land in the emptied queue and are handled by
  // another round of this same call.
  while (!pendingFree_.empty()) {
    std::vector<GameObject*> batch;
    batch.swap(pendingFree_);
    // Objects moved or created under a removed parent since its removal go with it.
    for (GameObject* o : batch) MarkDead(*o);
    for (GameObject* o : batch) DeliverDestroy(*o);
    // Drop every reference the engine holds to dead components before freeing.
    for (GameObject* o : batch) ForgetScripts(*o);
    // These filters read the owner through the component, so they must run before the batch is
    // freed.
    std::erase_if(pendingStart_, [](Component* c) { return !c->owner_->alive(); });
    std::erase_if(steppers_, [](const auto& p) { return !p.first->owner_->alive(); });
    triggers_->DropDead();
    DestroyRoutinesIf([](const auto& r) { return !r.first->alive; });
    for (GameObject* o : batch) {
      // Reads the current parent, since the object may have been moved after it was queued.
      auto& from = o->parent_ ? o->parent_->children_ : (o->template_ ? templates_ : roots_);
      auto it = std::find_if(from.begin(), from.end(), [o](const auto& p) { return p.get() == o; });
      if (it != from.end()) from.erase(it);
    }
  }
  CloseHoles(scripts_, &Component::scriptSlot_, scriptHoles_);
  CloseHoles(updaters_, &Component::updateSlot_, updateHoles_);
  DestroyRoutinesIf([](const auto& r) { return r.second.done(); });
}

// ---- Scenes and app events ---------------------------------------------

void World::RegisterScene(int buildIndex, std::function<void(World&)> builder) {
  scenes_[buildIndex] = std::move(builder);
}

// Only the last request in a frame counts, and a negative index cancels it.
void World::LoadScene(int buildIndex) { pendingScene_ = buildIndex; }

void World::LoadSceneNow(int buildIndex) {
  auto it = scenes_.find(buildIndex);
  // An unknown index returns before anything is removed, so the current scene stays.
  if (it == scenes_.end()) {
    Debug::Log("scene load: no scene with build index " + std::to_string(buildIndex));
    return;
  }
  for (auto& r : roots_)
    if (!r->keepOnLoad_ && r->alive()) Destroy(r.get());
  EndOfFrame();
  // Counted after the old scene is freed. With two kept roots this is 2, and the awakening below
  // starts at the first built root.
  const size_t first = roots_.size();
  ++building_;
  it->second(*this);
  --building_;
  activeScene_ = buildIndex;
  for (size_t i = first; i < roots_.size(); ++i) AwakeTree(*roots_[i]);
}

void World::Pause(bool paused) {
  paused_ = paused;
  // Inactive objects are told as well; only dead owners and silenced scripts are left out.
  for (size_t i = 0; i < scripts_.size(); ++i) {
    Component* c = scripts_[i];
    if (c == nullptr || c->silenced_ || !c->owner_->alive()) continue;
    Guard(*c, "OnApplicationPause", [&] { c->OnApplicationPause(paused); });
  }
}

void World::Quit() {
  if (quit_) return;
  for (size_t i = 0; i < scripts_.size(); ++i) {
    Component* c = scripts_[i];
    if (c == nullptr || c->silenced_ || !c->owner_->alive()) continue;
    Guard(*c, "OnApplicationQuit", [&] { c->OnApplicationQuit(); });
  }
  // Raised after the quit steps and before the destroy steps, so hasQuit() is false in the former
  // and true in the latter.
  quit_ = true;
  for (auto& r : roots_) Destroy(r.get());
  EndOfFrame();
  tasks_->Close();
}

}  // namespace eng
