#pragma once
// The World owns the frame loop, time, the random source, input, the
// scheduler, the main-thread queue, the loaded scene and the templates.
//
// One frame, with dt = min(real frame time, 0.25 s) x time scale:
//   1. drain the main-thread queue, in arrival order
//   2. input edges and UI clicks
//   3. pending first-frame steps, in creation order
//   4. per-frame steps, in creation order
//   5. due delayed calls, routine resumptions and timed removals
//      (due-time order, ties in scheduling order)
//   6. animators, in creation order
//   7. 2D triggers (platform/Triggers2D.h)
//   8. end of frame: destroy callbacks, freeing, pending scene load
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <queue>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Input.h"
#include "platform/Object.h"
#include "platform/Random.h"
#include "platform/Routine.h"

namespace eng {

class SettingsStore;
class UiSystem;
class AudioBackend;
class Camera;
class Config;
class AdService;
class Triggers2D;
class TaskHost;
class PlatformSdk;
class ComplianceKit;

// Something ticked in frame step 6 (the animators).
class FrameStepper {
 public:
  virtual ~FrameStepper() = default;
  virtual void EngineStep(float dt) = 0;
};

class World {
 public:
  static constexpr float kMaxFrameTime = 0.25f;

  World();
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  // ---- Frame and time -------------------------------------------------
  // One frame (nothing while the app is paused or after the quit).
  void Tick(float realDt);
  float deltaTime() const { return dt_; }
  double time() const { return time_; }  // game time since start
  float timeScale = 1.f;
  uint64_t frameCount() const { return frame_; }

  // ---- Objects --------------------------------------------------------
  // A new active object (a root when parent is null). Inside a scene build
  // its components' creation steps wait for the end of the build.
  GameObject& CreateObject(std::string name, GameObject* parent = nullptr);
  // A template root: never runs, only copied.
  GameObject& CreateTemplate(std::string name);
  // Root lookup by exact name among active roots.
  GameObject* Find(std::string_view rootName) const;
  // "Root/Child/Grandchild": root lookup, then child lookups.
  GameObject* FindPath(std::string_view path) const;
  const std::vector<std::unique_ptr<GameObject>>& roots() const { return roots_; }

  // Deep copy with designer values; creation steps run inside the call.
  // Root copy at a world position/rotation:
  GameObject* Instantiate(const GameObject& original, const Vec3& position, const Quat& rotation);
  // Copy under a parent keeping the original's local transform:
  GameObject* Instantiate(const GameObject& original, GameObject* parent);

  // Removes an object and its children (now, or after `delay` game seconds).
  // Removing an absent or removed object does nothing.
  void Destroy(GameObject* object, float delay = 0.f);
  void Destroy(const Ref<GameObject>& object, float delay = 0.f) { Destroy(object.get(), delay); }
  // Keeps a root across scene loads.
  void DontDestroyOnLoad(GameObject& root);

  // ---- Scheduling -----------------------------------------------------
  // Runs fn after `delay` game seconds, unless `owner` died first.
  void Schedule(const LifeToken& owner, float delay, std::function<void()> fn);
  // Starts a routine bound to `owner`'s object; runs it to its first wait now.
  void StartRoutine(Component& owner, Routine routine);
  size_t pendingTimers() const { return timers_.size(); }

  // ---- Services -------------------------------------------------------
  Random& random() { return random_; }
  Triggers2D& triggers() { return *triggers_; }
  Input& input() { return input_; }
  UiSystem& ui() { return *ui_; }
  // Thread-safe: fn runs on the main thread at the next frame's step 1.
  void Post(std::function<void()> fn);
  // Resumes async tasks (platform/Task.h) through the queue; closed at quit.
  const std::shared_ptr<TaskHost>& taskHost() const { return tasks_; }

  // Set by the app (or tests); scripts reach them through the world.
  SettingsStore* settings = nullptr;
  const Config* config = nullptr;          // the read-only app configuration
  PlatformSdk* platformSdk = nullptr;      // the game-platform SDK
  ComplianceKit* complianceKit = nullptr;  // the platform's compliance kit
  AudioBackend* audio = nullptr;
  std::filesystem::path dataDir = ".";
  Camera* mainCamera = nullptr;
  AdService* advertising = nullptr;  // the ad network's SDK (stand-in)

  // ---- Scenes ---------------------------------------------------------
  void RegisterScene(int buildIndex, std::function<void(World&)> builder);
  // Takes effect at the end of the current frame.
  void LoadScene(int buildIndex);
  // Loads now (between frames): removes roots not kept, builds, runs creation steps.
  void LoadSceneNow(int buildIndex);
  int activeScene() const { return activeScene_; }

  // ---- App events -----------------------------------------------------
  // The app goes to the background (true) or comes back (false): delivers the
  // pause step to every script. From pause(true) to pause(false) no frame
  // runs: Tick does nothing, so game time, timers, animation and the battle
  // stand still, as on a phone in the background.
  void Pause(bool paused);
  bool paused() const { return paused_; }
  // Quit steps, then every object is removed (destroy steps), in that order;
  // then the frames of unfinished tasks are freed.
  void Quit();
  bool hasQuit() const { return quit_; }

  // ---- Engine internals used by components ----------------------------
  void RegisterStepper(Component& c, FrameStepper& s);
  // Runs one script step, catching and logging anything it throws.
  template <class F>
  void Guard(Component& c, const char* step, F&& f) {
    try {
      f();
    } catch (const std::exception& e) {
      LogScriptError(c, step, e.what());
    } catch (...) {
      LogScriptError(c, step, "unknown exception");
    }
  }

 private:
  friend class GameObject;
  struct Timer {
    double due;
    uint64_t seq;
    LifeToken owner;
    std::function<void()> fn;
    bool operator>(const Timer& o) const { return due != o.due ? due > o.due : seq > o.seq; }
  };

  void LogScriptError(Component& c, const char* step, const char* what);
  void OnAttached(Component& c);
  void OnActivated(GameObject& o);
  void AwakeTree(GameObject& o);
  void AwakeComponent(Component& c);
  void MarkDead(GameObject& o);
  void EndOfFrame();
  void DeliverDestroy(GameObject& o);
  void ForgetScripts(GameObject& o);
  // Closes the null entries of a list once they are many, in bulk: amortised,
  // a removal costs a constant, however many scripts live.
  static void CloseHoles(std::vector<Component*>& list, size_t Component::*slot, size_t& holes);
  // Frees and forgets the routines for which pred(entry) holds.
  template <class Pred>
  void DestroyRoutinesIf(Pred pred) {
    std::erase_if(routines_, [&](auto& r) {
      if (!pred(r)) return false;
      r.second.destroy();
      return true;
    });
  }
  void RunTimers();
  GameObject* CloneTree(const GameObject& original, GameObject* parent, detail::CloneMap& map);
  GameObject* FinishInstantiate(GameObject* copy);
  bool InTemplate(const GameObject& o) const;

  std::vector<std::unique_ptr<GameObject>> roots_;
  std::vector<std::unique_ptr<GameObject>> templates_;
  // Creation order (awoken); a removed script leaves a null hole that is
  // closed in bulk, so a removal costs the removed, not the living.
  std::vector<Component*> scripts_;
  std::vector<Component*> updaters_;  // the same order, only scripts with a per-frame step
  size_t scriptHoles_ = 0;            // null entries in scripts_
  size_t updateHoles_ = 0;            // null entries in updaters_
  std::vector<Component*> pendingStart_;
  std::vector<std::pair<Component*, FrameStepper*>> steppers_;
  std::vector<GameObject*> pendingFree_;
  std::priority_queue<Timer, std::vector<Timer>, std::greater<>> timers_;
  std::vector<std::pair<LifeToken, Routine::Handle>> routines_;
  uint64_t timerSeq_ = 0;
  uint64_t objectSeq_ = 0;

  std::mutex postMutex_;
  std::vector<std::function<void()>> posted_;
  std::shared_ptr<TaskHost> tasks_;

  std::map<int, std::function<void(World&)>> scenes_;
  int activeScene_ = -1;
  int pendingScene_ = -1;
  int building_ = 0;

  Random random_;
  Input input_;
  std::unique_ptr<UiSystem> ui_;
  std::unique_ptr<Triggers2D> triggers_;
  float dt_ = 0.f;
  double time_ = 0.0;
  uint64_t frame_ = 0;
  bool quit_ = false;
  bool paused_ = false;
};

}  // namespace eng
