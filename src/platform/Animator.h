#pragma once
// Animator: runs one animation state machine per object, ticked in frame step 6.
//
// A controller asset holds parameters, states (clip length, loop, speed, clip
// events, state scripts) and transitions in priority order. Each update:
//   (a) take at most one transition, judged on the parameters and on the
//       normalised time reached by the previous update (exit, then enter at 0);
//   (b) advance the clip time by dt x speed (x the speed parameter);
//   (c) fire the clip events passed in (previous, new], in time order;
//   (d) call the state scripts' update with the new normalised time.
// The default state is entered on the first update.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Object.h"
#include "platform/World.h"

namespace eng {

class Animator;

struct AnimatorStateInfo {
  std::string name;          // state name
  float normalizedTime = 0;  // time in this visit x speed / clip length; 1.0 = one play
  float length = 0;          // clip length in seconds
  bool loop = false;
};

// A state script. Each Animator gets its own instance per state, made from the
// controller's factory.
class StateMachineBehaviour {
 public:
  virtual ~StateMachineBehaviour() = default;
  virtual void OnStateEnter(Animator& /*animator*/, const AnimatorStateInfo& /*info*/,
                            int /*layerIndex*/) {}
  virtual void OnStateUpdate(Animator& /*animator*/, const AnimatorStateInfo& /*info*/,
                             int /*layerIndex*/) {}
  virtual void OnStateExit(Animator& /*animator*/, const AnimatorStateInfo& /*info*/,
                           int /*layerIndex*/) {}
};
using BehaviourFactory = std::function<std::unique_ptr<StateMachineBehaviour>()>;

enum class ParamKind { Bool, Float, Trigger };
struct AnimatorParameter {
  std::string name;
  ParamKind kind;
  float defaultValue = 0;  // bool and trigger: nonzero = set
};

struct AnimationEvent {
  float time;  // clip time in seconds, within [0, clip length]
  std::string method;
  std::string arg;
};

struct AnimatorStateDef {
  std::string name;
  float clipLength = 1.f;  // seconds
  bool loop = false;
  float speed = 1.f;
  std::string speedParameter;  // optional float parameter multiplying speed ("" = none)
  std::vector<AnimationEvent> events;
  std::vector<BehaviourFactory> behaviours;
};

enum class ConditionKind { Trigger, BoolTrue, BoolFalse };
struct AnimatorCondition {
  std::string parameter;
  ConditionKind kind;
};

struct AnimatorTransitionDef {
  std::string from;                      // state name; "" = any state
  std::vector<std::string> excludeFrom;  // any-state transitions do not fire from these states
  std::string to;
  std::vector<AnimatorCondition> conditions;  // all must hold
  std::optional<float> exitTime;              // normalised time reached (>=) in the current visit
};

struct AnimatorController {
  std::string name;
  std::vector<AnimatorParameter> parameters;
  std::vector<AnimatorStateDef> states;
  std::vector<AnimatorTransitionDef> transitions;  // priority = order in this list
  std::string defaultState;
};

class Animator : public Script<Animator>, public FrameStepper {
 public:
  std::shared_ptr<const AnimatorController> controller;  // designer value, shared by copies

  Animator() = default;
  // Copies the controller reference only; the runtime state starts fresh.
  Animator(const Animator& o);

  // Registers with the world (frame step 6); creates the parameter values and
  // the state-script instances.
  void Awake() override;
  void EngineStep(float dt) override;

  // Unknown names and wrong kinds are logged no-ops; reads then give false/0.
  void SetTrigger(std::string_view name);
  void ResetTrigger(std::string_view name);
  void SetBool(std::string_view name, bool v);
  bool GetBool(std::string_view name) const;
  void SetFloat(std::string_view name, float v);
  float GetFloat(std::string_view name) const;
  bool IsTriggerSet(std::string_view name) const;

  // "" before the first update (or without a usable controller).
  const std::string& currentState() const;
  // Normalised time reached by the last update in the current visit.
  float normalizedTime() const;

  // The first state-script instance of type T on `state`, or nullptr.
  template <class T>
  T* GetBehaviour(std::string_view state) const {
    if (const auto* list = BehavioursOf(state))
      for (const auto& b : *list)
        if (auto* t = dynamic_cast<T*>(b.get())) return t;
    return nullptr;
  }

 private:
  struct Runtime;
  using BehaviourList = std::vector<std::unique_ptr<StateMachineBehaviour>>;

  // Builds the runtime from the controller once one is set (lazily, so that
  // other scripts may set parameters before this component's creation step).
  Runtime* Prepare() const;
  const BehaviourList* BehavioursOf(std::string_view state) const;
  float* Param(std::string_view name, ParamKind kind, const char* op) const;
  std::string Where() const;

  // Each returns false once the object was removed: the update then stops.
  using StateCall = void (StateMachineBehaviour::*)(Animator&, const AnimatorStateInfo&, int);
  bool CallScripts(const char* step, StateCall fn);  // on the current state's scripts
  bool Enter(int state);
  bool FireEvents(double from, double to, bool includeStart);
  bool Alive() const;
  AnimatorStateInfo InfoOf() const;  // of the current state

  bool awake_ = false;
  bool stepping_ = false;
  mutable bool loggedNoController_ = false;
  struct RuntimeDeleter {
    void operator()(Runtime* r) const;
  };
  mutable std::unique_ptr<Runtime, RuntimeDeleter> rt_;
};

}  // namespace eng
