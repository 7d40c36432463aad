/*
 * Turns a controller asset once into an index-based runtime, then lets each EngineStep take at
 * most one transition, advance the clip, fire the events it passed and call the state scripts.
 * Names are resolved and bad entries reported while building, so the step itself works on indices.
 * The parameter setters write into that same runtime, where the step reads them for conditions and
 * speed. Scripts and event handlers are called in the middle of a step and may remove the object,
 * so the helpers that call them return false in that case and the step ends there.
 */
#include "platform/Animator.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "platform/Log.h"
#include "platform/NumberText.h"

namespace eng {

namespace {

// Bounds the loops a looping clip replays in one update, so a tiny clip under
// a huge step cannot stall the frame.
constexpr double kMaxLoopsPerUpdate = 1000.0;

const char* KindName(ParamKind k) {
  switch (k) {
    case ParamKind::Bool:
      return "bool";
    case ParamKind::Float:
      return "float";
    case ParamKind::Trigger:
      return "trigger";
  }
  return "?";
}

std::string Quoted(std::string_view s) { return "'" + std::string(s) + "'"; }

}  // namespace

// Per-animator working form of the controller. Its vectors stop growing once Prepare has finished,
// so indices and references to states stay valid while scripts run.
struct Animator::Runtime {
  using Logger = std::function<void(const std::string&)>;

  struct Param {
    std::string name;
    ParamKind kind;
    // Bool and trigger are held as 0 or 1 and a float as itself, so one pointer type serves every
    // kind in Param.
    float value;
  };
  struct State {
    const AnimatorStateDef* def;
    BehaviourList behaviours;
    std::vector<const AnimationEvent*> events;  // usable ones, by clip time (stable)
    int speedParam = -1;
    bool instant = false;  // no usable clip length: normalised time 1 after one update
  };
  struct Condition {
    int param;
    ConditionKind kind;
  };
  struct Transition {
    int from;  // -1: any state
    // Consulted only when from is -1; a transition with a named start state ignores it.
    std::vector<int> exclude;
    int to;
    std::vector<Condition> conditions;
    std::optional<float> exitTime;
  };

  // States and events hold raw pointers into this asset. Sharing ownership here keeps them valid
  // even if the component's controller is reassigned.
  std::shared_ptr<const AnimatorController> ctrl;  // the controller this was built from
  std::vector<Param> params;
  std::vector<State> states;
  std::vector<Transition> transitions;
  int defaultState = -1;

  int current = -1;        // -1 until the first update enters the default state
  // Not wrapped at the clip end: 2.5 s in a 1 s clip gives a normalised time of 2.5, looping or
  // not.
  double clipTime = 0.0;   // clip seconds played in this visit
  bool freshVisit = true;  // not advanced yet in this visit: the event interval includes 0
  bool loopCapLogged = false;

  // Each problem of the controller is reported in one line and left out.
  void AddState(const AnimatorStateDef& def, const Logger& log) {
    // The first state of a name wins, which keeps name lookups unambiguous for transitions and
    // scripts.
    if (FindState(def.name) >= 0) {
      log("duplicate state " + Quoted(def.name) + " ignored");
      return;
    }
    State s;
    s.def = &def;
    const std::string st = "state " + Quoted(def.name);
    // Zero, negative, NaN and infinite lengths all end up instant, so Normalized never divides by
    // one of them.
    if (!(std::isfinite(def.clipLength) && def.clipLength > 0.f)) {
      log(st + " has no usable clip length; it ends at once");
      s.instant = true;
    }
    if (!(std::isfinite(def.speed) && def.speed >= 0.f))
      log(st + " has a negative or non-finite speed; it does not advance");
    if (!def.speedParameter.empty()) {
      s.speedParam = FindParam(def.speedParameter);
      if (s.speedParam < 0 || params[static_cast<size_t>(s.speedParam)].kind != ParamKind::Float) {
        log(st + ": speed parameter " + Quoted(def.speedParameter) +
            " is not a float parameter; speed used alone");
        s.speedParam = -1;
      }
    }
    // An instant state counts as 0 s long, so only its events at time 0 are kept. In a 2 s clip an
    // event at exactly 2 is kept and one at 2.1 is dropped.
    const float len = s.instant ? 0.f : def.clipLength;
    for (const AnimationEvent& e : def.events) {
      if (std::isfinite(e.time) && e.time >= 0.f && e.time <= len) {
        s.events.push_back(&e);
      } else {
        log(st + ": event " + Quoted(e.method) + " at " + ShortestText(e.time) +
            " s lies outside the clip; ignored");
      }
    }
    // Stable, so events at equal times fire in the order the controller lists them. Sorting
    // pointers leaves the shared asset untouched.
    std::stable_sort(
        s.events.begin(), s.events.end(),
        [](const AnimationEvent* a, const AnimationEvent* b) { return a->time < b->time; });
    for (const BehaviourFactory& make : def.behaviours) {
      std::unique_ptr<StateMachineBehaviour> b;
      // An empty, throwing or null-returning factory leaves b null: the state is still added, just
      // without that script.
      try {
        if (make) b = make();
      } catch (const std::exception& e) {
        log(st + ": state script factory threw: " + e.what());
      } catch (...) {
        log(st + ": state script factory threw");
      }
      if (b) {
        s.behaviours.push_back(std::move(b));
      } else {
        log(st + ": a state script factory gave no script");
      }
    }
    states.push_back(std::move(s));
  }

  // An unknown end state or an unusable condition drops the whole transition, since without the
  // condition it would fire too easily. An unknown exclusion loses only that exclusion. The index
  // i serves the log text alone.
  void AddTransition(size_t i, const AnimatorTransitionDef& def, const Logger& log) {
    const std::string tr = "transition " + std::to_string(i) + " (" +
                           (def.from.empty() ? std::string("any state") : Quoted(def.from)) +
                           " -> " + Quoted(def.to) + ")";
    Transition t;
    t.from = def.from.empty() ? -1 : FindState(def.from);
    t.to = FindState(def.to);
    t.exitTime = def.exitTime;
    // Here -1 can mean either "any state" or "not found", so the name has to be checked as well.
    if (!def.from.empty() && t.from < 0) {
      log(tr + " starts at an unknown state; skipped");
      return;
    }
    if (t.to < 0) {
      log(tr + " goes to an unknown state; skipped");
      return;
    }
    for (const std::string& ex : def.excludeFrom) {
      const int si = FindState(ex);
      if (si < 0) {
        log(tr + " excludes unknown state " + Quoted(ex));
      } else {
        t.exclude.push_back(si);
      }
    }
    for (const AnimatorCondition& cond : def.conditions) {
      const ParamKind want =
          cond.kind == ConditionKind::Trigger ? ParamKind::Trigger : ParamKind::Bool;
      const int pi = FindParam(cond.parameter);
      if (pi < 0 || params[static_cast<size_t>(pi)].kind != want) {
        log(tr + ": condition on " + Quoted(cond.parameter) + " needs a " + KindName(want) +
            " parameter; skipped");
        return;
      }
      t.conditions.push_back({pi, cond.kind});
    }
    transitions.push_back(std::move(t));
  }

  int FindParam(std::string_view name) const {
    for (size_t i = 0; i < params.size(); ++i)
      if (params[i].name == name) return static_cast<int>(i);
    return -1;
  }
  int FindState(std::string_view name) const {
    for (size_t i = 0; i < states.size(); ++i)
      if (states[i].def->name == name) return static_cast<int>(i);
    return -1;
  }
  float Normalized() const {
    if (current < 0) return 0.f;
    const State& s = states[static_cast<size_t>(current)];
    // An instant state reads 0 on entry and 1 once it has been advanced, so an exit time of up to
    // 1 is met on the next update.
    if (s.instant) return freshVisit ? 0.f : 1.f;
    return static_cast<float>(clipTime / static_cast<double>(s.def->clipLength));
  }
};

Animator::Animator(const Animator& o)
    : Script<Animator>(o), FrameStepper(o), controller(o.controller) {}

// Defined here, where Runtime is complete; the header can then own one through a mere forward
// declaration.
void Animator::RuntimeDeleter::operator()(Runtime* r) const { delete r; }

std::string Animator::Where() const {
  std::string w = awake_ ? "animator on " + Quoted(gameObject().Path()) : std::string("animator");
  if (controller) w += " (controller " + Quoted(controller->name) + ")";
  return w;
}

bool Animator::Alive() const { return gameObject().alive(); }

// Const getters may trigger the build, hence the mutable rt_. The runtime is assembled in a local
// and stored last, so rt_ is either null or fully built. Once built it is kept, whatever
// controller is assigned later.
Animator::Runtime* Animator::Prepare() const {
  if (rt_) return rt_.get();
  if (!controller) return nullptr;
  std::unique_ptr<Runtime, RuntimeDeleter> rt(new Runtime());
  rt->ctrl = controller;
  const AnimatorController& c = *controller;
  const Runtime::Logger log = [this](const std::string& msg) { Debug::Log(Where() + ": " + msg); };

  for (const AnimatorParameter& p : c.parameters) {
    if (rt->FindParam(p.name) >= 0) {
      log("duplicate parameter " + Quoted(p.name) + " ignored");
      continue;
    }
    // Bool and trigger defaults collapse to 0 or 1: a default of 0.5 becomes 1 for them but stays
    // 0.5 for a float.
    const float v =
        p.kind == ParamKind::Float ? p.defaultValue : (p.defaultValue != 0.f ? 1.f : 0.f);
    rt->params.push_back({p.name, p.kind, v});
  }

  // Parameters come first because states look up their speed parameter, and transitions come last
  // because they look up both.
  for (const AnimatorStateDef& def : c.states) rt->AddState(def, log);
  for (size_t i = 0; i < c.transitions.size(); ++i) rt->AddTransition(i, c.transitions[i], log);

  rt->defaultState = rt->FindState(c.defaultState);
  if (rt->defaultState < 0)
    log("default state " + Quoted(c.defaultState) + " does not exist; the animator does nothing");

  rt_ = std::move(rt);
  return rt_.get();
}

const Animator::BehaviourList* Animator::BehavioursOf(std::string_view state) const {
  const Runtime* rt = Prepare();
  if (rt == nullptr) return nullptr;
  const int si = rt->FindState(state);
  return si < 0 ? nullptr : &rt->states[static_cast<size_t>(si)].behaviours;
}

// ---- Parameters -----------------------------------------------------------

float* Animator::Param(std::string_view name, ParamKind kind, const char* op) const {
  // May build the runtime, so a parameter can be set before Awake has run.
  Runtime* rt = Prepare();
  if (rt == nullptr) {
    Debug::Log(Where() + ": " + op + " " + Quoted(name) + " without a controller ignored");
    return nullptr;
  }
  const int pi = rt->FindParam(name);
  if (pi < 0) {
    Debug::Log(Where() + ": " + op + " of unknown parameter " + Quoted(name) + " ignored");
    return nullptr;
  }
  Runtime::Param& p = rt->params[static_cast<size_t>(pi)];
  if (p.kind != kind) {
    Debug::Log(Where() + ": " + op + " on " + KindName(p.kind) + " parameter " + Quoted(name) +
               " ignored");
    return nullptr;
  }
  return &p.value;
}

// The trigger stays set until a transition that uses it is taken or ResetTrigger clears it.
// Setting it twice before then counts once.
void Animator::SetTrigger(std::string_view name) {
  if (float* v = Param(name, ParamKind::Trigger, "SetTrigger")) *v = 1.f;
}

void Animator::ResetTrigger(std::string_view name) {
  if (float* v = Param(name, ParamKind::Trigger, "ResetTrigger")) *v = 0.f;
}

bool Animator::IsTriggerSet(std::string_view name) const {
  const float* v = Param(name, ParamKind::Trigger, "IsTriggerSet");
  return v != nullptr && *v != 0.f;
}

void Animator::SetBool(std::string_view name, bool value) {
  if (float* v = Param(name, ParamKind::Bool, "SetBool")) *v = value ? 1.f : 0.f;
}

bool Animator::GetBool(std::string_view name) const {
  const float* v = Param(name, ParamKind::Bool, "GetBool");
  return v != nullptr && *v != 0.f;
}

void Animator::SetFloat(std::string_view name, float value) {
  if (float* v = Param(name, ParamKind::Float, "SetFloat")) *v = value;
}

float Animator::GetFloat(std::string_view name) const {
  const float* v = Param(name, ParamKind::Float, "GetFloat");
  return v != nullptr ? *v : 0.f;
}

// Does not call Prepare, so asking for the state never builds the runtime. The static empty string
// gives the reference something lasting to refer to.
const std::string& Animator::currentState() const {
  static const std::string kNone;
  if (!rt_ || rt_->current < 0) return kNone;
  return rt_->states[static_cast<size_t>(rt_->current)].def->name;
}

float Animator::normalizedTime() const { return rt_ ? rt_->Normalized() : 0.f; }

// ---- Update ---------------------------------------------------------------

void Animator::Awake() {
  // Set before Prepare so that problems logged during the build name the object.
  awake_ = true;
  world().RegisterStepper(*this, *this);
  Prepare();  // a missing controller is reported by the first update
}

// Requires a current state; its callers run only after Enter has set one.
AnimatorStateInfo Animator::InfoOf() const {
  const AnimatorStateDef& d = *rt_->states[static_cast<size_t>(rt_->current)].def;
  return {d.name, rt_->Normalized(), d.clipLength, d.loop};
}

bool Animator::CallScripts(const char* step, StateCall fn) {
  // Taken once, so every script in the list gets the same snapshot. A script that throws is logged
  // and the next one still runs.
  const AnimatorStateInfo info = InfoOf();
  const BehaviourList& list = rt_->states[static_cast<size_t>(rt_->current)].behaviours;
  for (const auto& b : list) {
    try {
      (b.get()->*fn)(*this, info, 0);
    } catch (const std::exception& e) {
      Debug::Log(Where() + ": " + step + " of state " + Quoted(info.name) + " threw: " + e.what());
    } catch (...) {
      Debug::Log(Where() + ": " + step + " of state " + Quoted(info.name) + " threw");
    }
    if (!Alive()) return false;  // object removed: no further call of any kind
  }
  return true;
}

// The new state, zero time and fresh visit are set before the scripts run, so OnStateEnter already
// sees the new state at normalised time 0.
bool Animator::Enter(int state) {
  rt_->current = state;
  rt_->clipTime = 0.0;
  rt_->freshVisit = true;
  return CallScripts("OnStateEnter", &StateMachineBehaviour::OnStateEnter);
}

bool Animator::FireEvents(double from, double to, bool includeStart) {
  const Runtime::State& s = rt_->states[static_cast<size_t>(rt_->current)];
  if (s.events.empty()) return true;

  const auto fire = [this](const AnimationEvent& e) {
    GameObject& go = gameObject();
    bool accepted = false;
    // By index: a handler may add components.
    for (size_t i = 0; i < go.components().size(); ++i) {
      Component* c = go.components()[i].get();
      try {
        // The call stands left of the || so that later components still receive the event after
        // one has accepted it.
        accepted = c->CallMethod(e.method, e.arg) || accepted;
      } catch (const std::exception& ex) {
        // A handler that threw was still found, so the "no method" line must not follow.
        accepted = true;
        Debug::Log(Where() + ": animation event " + Quoted(e.method) + " threw: " + ex.what());
      } catch (...) {
        accepted = true;
        Debug::Log(Where() + ": animation event " + Quoted(e.method) + " threw");
      }
      if (!Alive()) return false;
    }
    if (!accepted)
      Debug::Log("animation event: no method " + Quoted(e.method) + " on " + Quoted(go.Path()));
    return true;
  };
  // The interval is open at its start: with updates 0 to 0.5 and 0.5 to 1, an event at 0.5 fires
  // only in the first. A fresh visit includes the start, otherwise an event at 0 would be missed.
  const auto due = [&](double at) {
    return (at > from || (includeStart && at >= from)) && at <= to;
  };

  // Clip time means nothing here, so the events all fire in the first update of the visit.
  if (s.instant) {
    if (includeStart)
      for (const AnimationEvent* e : s.events)
        if (!fire(*e)) return false;
    return true;
  }
  if (!s.def->loop) {
    // Played once: every event lies within the clip, so each fires once per visit.
    for (const AnimationEvent* e : s.events)
      if (due(e->time))
        if (!fire(*e)) return false;
    return true;
  }
  const double len = s.def->clipLength;
  // Looping: each loop k fires its events at k x len + time. The loop range is
  // widened by one on each side; `due` alone decides, so rounding at a loop
  // boundary can neither drop nor repeat an event.
  double first = std::max(std::floor(from / len) - 1.0, 0.0);
  // With a 1 s clip going from 1.75 to 2.25, first is 0 and last is 3. An event at 0.125 is tried
  // at 0.125, 1.125, 2.125 and 3.125, and only 2.125 is due.
  const double last = std::floor(to / len) + 1.0;
  if (last - first > kMaxLoopsPerUpdate) {
    if (!rt_->loopCapLogged)
      Debug::Log(Where() + ": state " + Quoted(s.def->name) +
                 " looped too often in one update; only the last loops fire their events");
    rt_->loopCapLogged = true;
    // Going from 0 to 5000 in a 1 s clip gives last = 5001, so first moves up to 4001. Only events
    // are skipped; the clip time keeps its full advance.
    first = last - kMaxLoopsPerUpdate;
  }
  const int loops = static_cast<int>(last - first);
  for (int n = 0; n <= loops; ++n) {
    const double base = (first + n) * len;
    for (const AnimationEvent* e : s.events)
      if (due(base + static_cast<double>(e->time)))
        if (!fire(*e)) return false;
  }
  return true;
}

void Animator::EngineStep(float dt) {
  if (!awake_) {
    Debug::Log("animator: update before its creation step ignored");
    return;
  }
  // A script or event handler could call back into this method and change the current state under
  // the running step.
  if (stepping_) {
    Debug::Log(Where() + ": update called from inside its own update ignored");
    return;
  }
  Runtime* rt = Prepare();
  if (rt == nullptr) {
    if (!loggedNoController_) Debug::Log(Where() + ": no controller; the animator does nothing");
    loggedNoController_ = true;
    return;
  }
  if (rt->defaultState < 0) return;  // reported when the runtime was built
  stepping_ = true;
  // Clears the flag on every way out, including the early returns below.
  struct Reset {
    bool& flag;
    ~Reset() { flag = false; }
  } reset{stepping_};

  // The step goes on after entering, so a transition whose conditions already hold can leave the
  // default state in this same update.
  if (rt->current < 0 && !Enter(rt->defaultState)) return;

  // (a) At most one transition, on the time reached by the previous update.
  const float reached = rt->Normalized();
  for (const Runtime::Transition& t : rt->transitions) {
    // An any-state transition may re-enter the current state unless that state is in its exclude
    // list.
    if (t.from >= 0 ? t.from != rt->current
                    : std::find(t.exclude.begin(), t.exclude.end(), rt->current) != t.exclude.end())
      continue;
    // With an exit time of 0.5, a 1 s clip and updates of 0.3 s, the time reached is 0, 0.3 and
    // then 0.6, so the third update takes the transition.
    if (t.exitTime && !(reached >= *t.exitTime)) continue;
    // An empty condition list holds, leaving the exit time, if there is one, as the sole test.
    const bool hold = std::all_of(t.conditions.begin(), t.conditions.end(), [&](const auto& c) {
      const bool set = rt->params[static_cast<size_t>(c.param)].value != 0.f;
      return c.kind == ConditionKind::BoolFalse ? !set : set;
    });
    if (!hold) continue;
    // Triggers are used up only by the transition actually taken; a failed candidate leaves them
    // set. Clearing them before the scripts run lets OnStateExit or OnStateEnter set one again for
    // the next update.
    for (const Runtime::Condition& c : t.conditions)
      if (c.kind == ConditionKind::Trigger) rt->params[static_cast<size_t>(c.param)].value = 0.f;
    // The exit scripts still see the old state, since only Enter changes it. If they remove the
    // object, the new state is not entered.
    if (!CallScripts("OnStateExit", &StateMachineBehaviour::OnStateExit) || !Enter(t.to)) return;
    break;
  }

  // (b) Advance.
  const Runtime::State& s = rt->states[static_cast<size_t>(rt->current)];
  double rate = s.def->speed;
  if (s.speedParam >= 0) rate *= rt->params[static_cast<size_t>(s.speedParam)].value;
  double step = static_cast<double>(dt) * rate;
  // The negated test also catches NaN. A zero, negative or overflowing step leaves the clip time
  // where it is, and the scripts still get their update.
  if (!(step > 0.0) || !std::isfinite(rt->clipTime + step)) step = 0.0;
  const double from = rt->clipTime;
  rt->clipTime += step;
  // Saved before the flag is cleared, because FireEvents needs the old value while Normalized must
  // already give 1 for an instant state.
  const bool includeStart = rt->freshVisit;
  rt->freshVisit = false;

  // (c) Clip events, then (d) the state scripts.
  if (!FireEvents(from, rt->clipTime, includeStart)) return;
  CallScripts("OnStateUpdate", &StateMachineBehaviour::OnStateUpdate);
}

}  // namespace eng
