// Animator: transitions, clip time, clip events, state scripts and their order.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/Animator.h"
#include "platform/Log.h"
#include "platform/World.h"

namespace eng {
namespace {

using Journal = std::vector<std::string>;

// Counts its calls and writes them, with the normalised time seen, to a journal.
class Recorder : public StateMachineBehaviour {
 public:
  explicit Recorder(Journal* j) : journal(j) {}
  void OnStateEnter(Animator&, const AnimatorStateInfo& info, int) override {
    ++enters;
    // A visit starts at 0, so another value here would mean that time had advanced before the
    // enter call.
    enterTimes.push_back(info.normalizedTime);
    journal->push_back("enter " + info.name);
  }
  void OnStateUpdate(Animator&, const AnimatorStateInfo& info, int) override {
    ++updates;
    journal->push_back("update " + info.name);
  }
  void OnStateExit(Animator&, const AnimatorStateInfo& info, int) override {
    ++exits;
    exitTimes.push_back(info.normalizedTime);
    journal->push_back("exit " + info.name);
  }
  Journal* journal;
  int enters = 0, updates = 0, exits = 0;
  std::vector<float> enterTimes, exitTimes;
};

// Hands the turn over once per visit, in the first update past 0.65, as the
// battle's attack states do.
class HandOver : public StateMachineBehaviour {
 public:
  HandOver(Journal* j, World* w) : journal(j), world(w) {}
  void OnStateUpdate(Animator&, const AnimatorStateInfo& info, int) override {
    // Strictly greater, so an update that lands on 0.65 waits for the next one. Clearing `armed`
    // limits it to one hand-over per visit, even while a looping clip stays past the threshold.
    if (armed && info.normalizedTime > 0.65f) {
      armed = false;
      frames.push_back(world->frameCount());
      journal->push_back("handover");
    }
  }
  // Re-arms on exit rather than on enter, so it relies on each visit being closed by an exit, also
  // when a state is re-entered from itself.
  void OnStateExit(Animator&, const AnimatorStateInfo&, int) override { armed = true; }
  Journal* journal;
  World* world;
  bool armed = true;
  std::vector<uint64_t> frames;
};

// Receives animation events: "Strike" records, "Explode" throws, "Remove"
// removes its own object; anything else is not its method.
class Receiver : public Script<Receiver> {
 public:
  Journal* journal = nullptr;
  bool CallMethod(std::string_view name, std::string_view arg) override {
    if (name == "Explode") throw std::runtime_error("boom");
    if (name == "Remove") {
      journal->push_back("event Remove");
      // Called while the animator is still going through its events, which is the case the removal
      // test needs.
      world().Destroy(&gameObject());
      return true;
    }
    // Returning false tells the animator that the name is not handled here, which it logs as a
    // missing receiver.
    if (name != "Strike" && name != "Slash") return false;
    // Gives "event Strike:Hit" with an argument and "event Slash" without one.
    journal->push_back("event " + std::string(name) + (arg.empty() ? "" : ":" + std::string(arg)));
    return true;
  }
};

// Builds a factory that makes a new script on each call, so animators sharing a controller do not
// share script state. The arguments are captured by value. A Journal pointer is copied as a
// pointer, so the scripts still write to the same journal.
template <class T, class... Args>
BehaviourFactory Make(Args... args) {
  return [=] { return std::make_unique<T>(args...); };
}

AnimatorStateDef State(std::string name, float length, bool loop = false,
                       std::vector<AnimationEvent> events = {},
                       std::vector<BehaviourFactory> scripts = {}) {
  AnimatorStateDef s;
  s.name = std::move(name);
  s.clipLength = length;
  s.loop = loop;
  s.events = std::move(events);
  s.behaviours = std::move(scripts);
  return s;
}

// An empty `from` means any state. The fields of the definition come in another order than these
// parameters: the exclusions precede the target state, so take care when adding one.
AnimatorTransitionDef Go(std::string from, std::string to, std::vector<AnimatorCondition> conds,
                         std::optional<float> exitTime = std::nullopt,
                         std::vector<std::string> exclude = {}) {
  return {std::move(from), std::move(exclude), std::move(to), std::move(conds), exitTime};
}

AnimatorCondition Trig(std::string p) { return {std::move(p), ConditionKind::Trigger}; }

// One world with its journal; rows of a table each get their own.
struct Rig {
  // A new root object with an event receiver and an animator running `c`.
  Animator& Spawn(std::shared_ptr<const AnimatorController> c, std::string name = "Actor") {
    // The receiver sits on the same object as the animator, where clip events look for their
    // method. The controller must be set before the first frame, because an animator that runs
    // without one logs an error.
    GameObject& o = world.CreateObject(std::move(name));
    o.AddComponent<Receiver>().journal = &journal;
    Animator& a = o.AddComponent<Animator>();
    a.controller = std::move(c);
    return a;
  }
  // One frame of exactly `dt` game seconds (past the real-time cap through the time scale).
  void Frame(float dt) {
    // A step over the cap runs as one Tick of kMaxFrameTime with the time scale raised to match.
    // For dt = 1, the scale 1 / kMaxFrameTime times the tick gives 1 s of game time again. Shorter
    // steps reset the scale to 1, so a long frame does not affect the next one.
    const bool capped = dt > World::kMaxFrameTime;
    world.timeScale = capped ? dt / World::kMaxFrameTime : 1.f;
    world.Tick(capped ? World::kMaxFrameTime : dt);
  }
  void Frames(int n, float dt) {
    for (int i = 0; i < n; ++i) Frame(dt);
  }

  World world;
  Journal journal;
};

class AnimatorTest : public ::testing::Test {
 protected:
  // Muting does not stop LogCapture, which still receives the lines that the tests look for.
  // TearDown undoes it because the setting is global to the process.
  void SetUp() override { Debug::SetMuted(true); }
  void TearDown() override { Debug::SetMuted(false); }
  LogCapture log;
};

// ---- Clip time and state scripts ------------------------------------------

// The hand-over test sees every normalised time reached: 0.65 itself does not
// pass, the first update past it does, once per visit, also on a looping clip
// whose normalised time keeps growing past 1.65, 2.65 ...
TEST_F(AnimatorTest, StrictThresholdPassesOncePerVisit) {
  struct Row {
    const char* what;
    bool loop;
    std::vector<float> dts;
    uint64_t expectedFrame;
  };
  // The clip lasts 0.25 s, a power of two, so 0.1625 / 0.25 gives exactly the float 0.65 and the
  // first row really tests equality. Steps of 0.1 s reach 0.4 and then 0.8, hence frame 2. One
  // step of 1 s reaches 4.0, hence frame 1.
  const Row rows[] = {
      {"exactly 0.65, then past it", false, {0.1625f, 0.01f, 0.25f, 0.25f}, 2},
      {"looping, many loops", true, std::vector<float>(20, 0.1f), 2},
      {"looping, four loops in one frame", true, {1.f, 0.25f}, 1},
      {"past the end of a non-looping clip", false, {0.125f, 0.25f, 0.25f}, 2},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    Rig r;
    auto c = std::make_shared<AnimatorController>();
    c->parameters = {{"Again", ParamKind::Trigger}};
    c->states = {State("Attack", 0.25f, row.loop, {}, {Make<HandOver>(&r.journal, &r.world)})};
    // Any-state, so the trigger can restart Attack from Attack itself.
    c->transitions = {Go("", "Attack", {Trig("Again")})};
    c->defaultState = "Attack";
    Animator& a = r.Spawn(c);
    for (float dt : row.dts) r.Frame(dt);
    HandOver* h = a.GetBehaviour<HandOver>("Attack");
    ASSERT_NE(h, nullptr);
    // Comparing the whole vector also shows that the later frames of the visit added no second
    // hand-over.
    EXPECT_EQ(h->frames, std::vector<uint64_t>{row.expectedFrame});
    // A new visit of the same state hands over once more: 0.25, 0.5, 0.75.
    a.SetTrigger("Again");
    // The first of these frames takes the transition and already advances to 0.25, so 0.75 comes
    // in the third. With the four steps of the first row that is frame 4 + 3 = 7. The fourth frame
    // would expose a repeat.
    r.Frames(4, 0.0625f);
    EXPECT_EQ(h->frames, (std::vector<uint64_t>{row.expectedFrame, row.dts.size() + 3}));
  }
}

TEST_F(AnimatorTest, ClipEventsFireOncePerLoopAndOncePerVisitWhenNotLooping) {
  struct Row {
    const char* what;
    bool loop;
    float eventTime;
    std::vector<float> dts;
    size_t expected;
  };
  // Clip of 0.25 s; eight frames of 0.0625 s play two loops exactly.
  const std::vector<float> twoLoops(8, 0.0625f);
  // Eight steps end at normalised time 2.0. An event at 0 fires at 0, 1 and 2, three times, while
  // one at the clip end fires at 1 and 2 only. A single 1 s step passes 0.5, 1.5, 2.5 and 3.5, so
  // it fires four times. In the last row the second frame of no time must not fire the event at 0
  // again.
  const Row rows[] = {
      {"looping, mid clip", true, 0.125f, twoLoops, 2},
      {"looping, at 0: the first update includes 0", true, 0.f, twoLoops, 3},
      {"looping, at the clip end", true, 0.25f, twoLoops, 2},
      {"looping, four loops in one frame", true, 0.125f, {1.f}, 4},
      {"not looping, a big step past the end", false, 0.125f, {1.f, 1.f}, 1},
      {"not looping, at the clip end", false, 0.25f, twoLoops, 1},
      {"not looping, at 0 with a first frame of no time", false, 0.f, {0.f, 0.f, 0.0625f}, 1},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    Rig r;
    auto c = std::make_shared<AnimatorController>();
    c->states = {State("Idle", 0.25f, row.loop, {{row.eventTime, "Strike", "arg"}})};
    c->defaultState = "Idle";
    r.Spawn(c);
    for (float dt : row.dts) r.Frame(dt);
    // Parentheses choose the count constructor, which gives `expected` equal entries. The
    // comparison covers the count and the argument passed along.
    EXPECT_EQ(r.journal, Journal(row.expected, "event Strike:arg"));
  }
}

// Events fire in clip-time order before the state's update of the same frame,
// so a strike at 0.5 and the 0.65 hand-over crossed in one frame both happen,
// strike first.
TEST_F(AnimatorTest, EventsFireInTimeOrderBeforeTheStateUpdate) {
  Rig r;
  auto c = std::make_shared<AnimatorController>();
  // Listed out of order on purpose: Strike at 0.125 s is 0.5 of the clip and Slash at 0.09375 s is
  // 0.375, so the animator has to sort by time and not follow the list.
  c->states = {State("Attack", 0.25f, false, {{0.125f, "Strike", "Hit"}, {0.09375f, "Slash", ""}},
                     {Make<HandOver>(&r.journal, &r.world)})};
  c->defaultState = "Attack";
  r.Spawn(c);
  r.Frame(0.0625f);  // 0.25
  EXPECT_TRUE(r.journal.empty());
  r.Frame(0.125f);  // 0.75
  EXPECT_EQ(r.journal, (Journal{"event Slash", "event Strike:Hit", "handover"}));
}

TEST_F(AnimatorTest, SpeedAndSpeedParameterScaleTheClipTime) {
  struct Row {
    float speed;
    std::optional<float> param;
    float expected;  // normalised time after one frame of a quarter clip
  };
  // The step is 0.0625 s * speed * parameter / 0.25 s, so speed 2 with parameter 0.5 gives 0.25. A
  // negative product holds the clip at 0 and does not play it backwards.
  const Row rows[] = {{1.f, std::nullopt, 0.25f}, {2.f, std::nullopt, 0.5f}, {2.f, 0.5f, 0.25f},
                      {1.f, 3.f, 0.75f},          {1.f, 0.f, 0.f},           {1.f, -1.f, 0.f}};
  for (const Row& row : rows) {
    SCOPED_TRACE(testing::Message() << row.speed << " x " << row.param.value_or(1.f));
    Rig r;
    auto c = std::make_shared<AnimatorController>();
    c->parameters = {{"Speed", ParamKind::Float, 1.f}};
    c->states = {State("Attack", 0.25f)};
    c->states[0].speed = row.speed;
    // Only rows with a value name the parameter. The others show that a declared parameter has no
    // effect until a state refers to it.
    if (row.param) c->states[0].speedParameter = "Speed";
    c->defaultState = "Attack";
    Animator& a = r.Spawn(c);
    if (row.param) a.SetFloat("Speed", *row.param);
    r.Frame(0.0625f);
    EXPECT_FLOAT_EQ(a.normalizedTime(), row.expected);
  }
}

// ---- Transitions and parameters -------------------------------------------

// A trigger set inside one animator's update reaches another animator at its
// own next evaluation: the same frame when it updates later, else the next.
TEST_F(AnimatorTest, TriggerSetDuringAnotherAnimatorsUpdate) {
  // Sets "Go" on the animator of root "Target" in its first update.
  struct Poke : StateMachineBehaviour {
    bool done = false;
    void OnStateUpdate(Animator& self, const AnimatorStateInfo&, int) override {
      // Without this guard the trigger would be set again in the second frame, and the final check
      // that it was consumed would fail, since no transition out of Hit uses it.
      if (done) return;
      done = true;
      self.gameObject().world().Find("Target")->GetComponent<Animator>()->SetTrigger("Go");
    }
  };
  for (const bool senderFirst : {true, false}) {
    SCOPED_TRACE(senderFirst ? "sender updates first" : "target updates first");
    Rig r;
    auto sender = std::make_shared<AnimatorController>();
    sender->states = {State("Send", 1.f, true, {}, {Make<Poke>()})};
    sender->defaultState = "Send";
    auto target = std::make_shared<AnimatorController>();
    target->parameters = {{"Go", ParamKind::Trigger}};
    target->states = {State("Idle", 1.f, true), State("Hit", 1.f)};
    target->transitions = {Go("Idle", "Hit", {Trig("Go")})};
    target->defaultState = "Idle";
    Animator* t = nullptr;
    // Animators update in the order they were spawned, so swapping the two spawns decides whether
    // the target evaluates before or after the trigger is set.
    if (senderFirst) {
      r.Spawn(sender, "Sender");
      t = &r.Spawn(target, "Target");
    } else {
      t = &r.Spawn(target, "Target");
      r.Spawn(sender, "Sender");
    }
    r.Frame(0.1f);
    EXPECT_EQ(t->currentState(), senderFirst ? "Hit" : "Idle");
    r.Frame(0.1f);
    EXPECT_EQ(t->currentState(), "Hit");
    EXPECT_FALSE(t->IsTriggerSet("Go"));
  }
}

TEST_F(AnimatorTest, ExitTimeTransitions) {
  struct Row {
    const char* what;
    bool loop;
    float exitTime;
    int triggerBeforeFrame;  // the transition also needs trigger "Go" set before this frame; 0:
                             // none
    float dt;
    int expectedFrame;  // the frame whose evaluation takes the transition
  };
  // Transitions are judged before time advances. With steps of 0.25 the clip stands at 0.75 after
  // frame 3 and 1.0 after frame 4, so an exit time of 0.9 is taken in frame 5. In the looping row
  // the time is 2.25 after nine frames. Its fraction 0.25 is below 0.5, so the transition in frame
  // 10 shows that the whole time is compared.
  const Row rows[] = {
      {"reached exactly (>=)", false, 0.65f, 0, 0.1625f, 2},
      {"judged on the previous update's time", false, 0.9f, 0, 0.0625f, 5},
      {"trigger waits for the exit time", false, 0.5f, 1, 0.0625f, 3},
      {"looping: stays reached in the visit", true, 0.5f, 10, 0.0625f, 10},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    Rig r;
    auto c = std::make_shared<AnimatorController>();
    c->parameters = {{"Go", ParamKind::Trigger}};
    c->states = {State("A", 0.25f, row.loop), State("B", 0.25f)};
    c->transitions = {
        Go("A", "B",
           row.triggerBeforeFrame > 0 ? std::vector{Trig("Go")} : std::vector<AnimatorCondition>{},
           row.exitTime)};
    c->defaultState = "A";
    Animator& a = r.Spawn(c);
    for (int frame = 1; frame <= 20; ++frame) {
      if (frame == row.triggerBeforeFrame) a.SetTrigger("Go");
      r.Frame(row.dt);
      if (a.currentState() == "B") {
        EXPECT_EQ(frame, row.expectedFrame);
        EXPECT_FALSE(a.IsTriggerSet("Go"));
        break;
      }
      if (row.triggerBeforeFrame > 0 && frame >= row.triggerBeforeFrame) {
        // A trigger whose exit time has not come yet must stay set, or the transition could not
        // fire later.
        EXPECT_TRUE(a.IsTriggerSet("Go")) << "frame " << frame;
      }
    }
    // The frame check above runs only once B is reached. This one fails the row if twenty frames
    // pass without the transition.
    EXPECT_EQ(a.currentState(), "B");
  }
}

// Any-state transitions may re-enter the current state (a new visit from 0),
// never fire from an excluded state, take at most one per update in list
// order, and leave a trigger set when they do not fire.
TEST_F(AnimatorTest, AnyStateTransitionsWithExclusions) {
  Rig r;
  auto c = std::make_shared<AnimatorController>();
  c->parameters = {{"Hit", ParamKind::Trigger}, {"Die", ParamKind::Trigger}};
  c->states = {State("Idle", 1.f, true),
               State("Hit", 0.25f, false, {}, {Make<Recorder>(&r.journal)}), State("Death", 1.f)};
  // Both exclude Death. Without that, a trigger could restart the death state or pull the actor
  // out of it.
  c->transitions = {Go("", "Hit", {Trig("Hit")}, std::nullopt, {"Death"}),
                    Go("", "Death", {Trig("Die")}, std::nullopt, {"Death"})};
  c->defaultState = "Idle";
  Animator& a = r.Spawn(c);
  r.Frame(0.0625f);
  a.SetTrigger("Hit");
  r.Frame(0.0625f);
  EXPECT_EQ(a.currentState(), "Hit");
  // The transition is taken at the start of the update and the new state then advances in the same
  // update, so the time reads 0.25 and not 0.
  EXPECT_FLOAT_EQ(a.normalizedTime(), 0.25f);

  a.SetTrigger("Hit");  // re-enters Hit
  a.SetTrigger("Die");  // listed later: waits for the next update
  r.Frame(0.0625f);
  EXPECT_EQ(a.currentState(), "Hit");
  // Without the re-entry the clip would have gone on to 0.5. The restart from 0 plus one step
  // gives 0.25 again.
  EXPECT_FLOAT_EQ(a.normalizedTime(), 0.25f);
  // The script belongs to the state and not to a visit, so the pointer stays usable and the counts
  // add up over visits.
  const Recorder* rec = a.GetBehaviour<Recorder>("Hit");
  EXPECT_EQ(rec->enters, 2);
  EXPECT_EQ(rec->exits, 1);
  EXPECT_TRUE(a.IsTriggerSet("Die"));

  // Die was left set in the last update and is taken now without being set again.
  r.Frame(0.0625f);
  EXPECT_EQ(a.currentState(), "Death");
  EXPECT_EQ(rec->exits, 2);
  a.SetTrigger("Hit");
  r.Frames(3, 0.0625f);
  EXPECT_EQ(a.currentState(), "Death");
  EXPECT_TRUE(a.IsTriggerSet("Hit"));  // kept: nothing consumed it
}

TEST_F(AnimatorTest, TriggerStaysSetUntilATransitionConsumesIt) {
  Rig r;
  auto c = std::make_shared<AnimatorController>();
  c->parameters = {
      {"X", ParamKind::Trigger}, {"Y", ParamKind::Trigger}, {"Ready", ParamKind::Bool}};
  c->states = {State("Idle", 1.f, true), State("A", 1.f, true)};
  // Needs both the trigger and the bool. The way back needs only the bool, so no trigger is
  // involved in it.
  c->transitions = {Go("Idle", "A", {Trig("X"), {"Ready", ConditionKind::BoolTrue}}),
                    Go("A", "Idle", {{"Ready", ConditionKind::BoolFalse}})};
  c->defaultState = "Idle";
  Animator& a = r.Spawn(c);
  a.SetTrigger("X");
  a.SetTrigger("Y");
  // X survives three evaluations in which Ready is still false.
  r.Frames(3, 0.1f);
  EXPECT_EQ(a.currentState(), "Idle");
  EXPECT_TRUE(a.IsTriggerSet("X"));

  a.SetBool("Ready", true);
  r.Frame(0.1f);
  EXPECT_EQ(a.currentState(), "A");
  EXPECT_FALSE(a.IsTriggerSet("X"));  // consumed by the transition taken
  EXPECT_TRUE(a.IsTriggerSet("Y"));   // not part of it

  a.SetBool("Ready", false);
  r.Frame(0.1f);
  EXPECT_EQ(a.currentState(), "Idle");
  a.SetTrigger("X");
  // Cleared before an evaluation could see it, so Ready alone must not start the transition.
  a.ResetTrigger("X");
  a.SetBool("Ready", true);
  r.Frame(0.1f);
  EXPECT_EQ(a.currentState(), "Idle");
}

TEST_F(AnimatorTest, UnknownOrWrongKindParameterIsALoggedNoOp) {
  Rig r;
  auto c = std::make_shared<AnimatorController>();
  // A bool takes its default as a number, and 1 reads as true. The non-zero defaults make a
  // changed value visible in the checks after the loop.
  c->parameters = {{"Run", ParamKind::Bool, 1.f},
                   {"Speed", ParamKind::Float, 1.5f},
                   {"Attack", ParamKind::Trigger}};
  c->states = {State("Idle", 1.f, true)};
  c->defaultState = "Idle";
  Animator& a = r.Spawn(c);
  struct Row {
    const char* name;
    std::function<void(Animator&)> op;
  };
  const Row rows[] = {
      {"Nope", [](Animator& x) { x.SetTrigger("Nope"); }},
      {"Nope", [](Animator& x) { x.ResetTrigger("Nope"); }},
      {"Nope", [](Animator& x) { EXPECT_FALSE(x.IsTriggerSet("Nope")); }},
      {"Nope", [](Animator& x) { EXPECT_FALSE(x.GetBool("Nope")); }},
      {"Nope", [](Animator& x) { EXPECT_EQ(x.GetFloat("Nope"), 0.f); }},
      {"Speed", [](Animator& x) { x.SetBool("Speed", false); }},
      {"Speed", [](Animator& x) { x.SetTrigger("Speed"); }},
      {"Run", [](Animator& x) { x.SetFloat("Run", 0.f); }},
      {"Run", [](Animator& x) { EXPECT_EQ(x.GetFloat("Run"), 0.f); }},
      {"Attack", [](Animator& x) { EXPECT_FALSE(x.GetBool("Attack")); }},
  };
  for (const Row& row : rows) {
    log.Clear();
    row.op(a);
    // One line per call: a second one would mean that a call reports the same mistake twice.
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_TRUE(log.Contains("'" + std::string(row.name) + "'")) << log.Lines()[0];
  }
  // The failed writes tried to set Run to 0, Speed to false and Speed as a trigger, and none of
  // them may have changed a value.
  EXPECT_TRUE(a.GetBool("Run"));
  EXPECT_EQ(a.GetFloat("Speed"), 1.5f);
  EXPECT_FALSE(a.IsTriggerSet("Attack"));
}

// Another script may set parameters in its own creation step, before the
// animator's creation step has run.
TEST_F(AnimatorTest, ParametersSetBeforeTheAnimatorsCreationStepAreKept) {
  auto c = std::make_shared<AnimatorController>();
  c->parameters = {{"Attack01_Speed", ParamKind::Float, 1.f}};
  c->states = {State("Idle", 1.f, true)};
  c->defaultState = "Idle";
  struct Setter : Script<Setter> {
    void Awake() override {
      gameObject().GetComponent<Animator>()->SetFloat("Attack01_Speed", 1.5f);
    }
  };
  World w;
  w.RegisterScene(0, [&](World& world) {
    GameObject& o = world.CreateObject("Player");
    // Added before the animator, so that its Awake comes first and writes to an animator whose own
    // creation step is still to come.
    o.AddComponent<Setter>();
    o.AddComponent<Animator>().controller = c;
  });
  w.LoadSceneNow(0);
  w.Tick(0.1f);
  const Animator* a = w.Find("Player")->GetComponent<Animator>();
  // 1.5 and not the default 1, so the creation step must not overwrite a value that is already
  // set.
  EXPECT_EQ(a->GetFloat("Attack01_Speed"), 1.5f);
  EXPECT_EQ(a->currentState(), "Idle");
}

// ---- Visits -----------------------------------------------------------------

TEST_F(AnimatorTest, EveryVisitGetsExactlyOneExit) {
  Rig r;
  auto c = std::make_shared<AnimatorController>();
  c->parameters = {{"Attack", ParamKind::Trigger}};
  c->states = {State("Idle", 1.f, true, {}, {Make<Recorder>(&r.journal)}),
               State("Attack", 0.25f, false, {}, {Make<Recorder>(&r.journal)})};
  // The return to Idle has no condition and an exit time of 1, so it follows once the clip has
  // played to its end.
  c->transitions = {Go("", "Attack", {Trig("Attack")}), Go("Attack", "Idle", {}, 1.f)};
  c->defaultState = "Idle";
  Animator& a = r.Spawn(c);
  r.Frame(0.0625f);
  a.SetTrigger("Attack");
  r.Frame(0.0625f);
  a.SetTrigger("Attack");  // re-enters Attack
  r.Frame(0.0625f);
  // The re-entered Attack stands at 0.25. Three frames bring it to 1.0, and the fourth takes the
  // exit-time transition.
  r.Frames(4, 0.0625f);  // plays to its end and goes back to Idle
  EXPECT_EQ(a.currentState(), "Idle");

  const Recorder* idle = a.GetBehaviour<Recorder>("Idle");
  const Recorder* attack = a.GetBehaviour<Recorder>("Attack");
  EXPECT_EQ(idle->enters, 2);
  EXPECT_EQ(idle->exits, 1);
  EXPECT_EQ(attack->enters, 2);
  EXPECT_EQ(attack->exits, 2);
  EXPECT_EQ(attack->enterTimes, (std::vector<float>{0.f, 0.f}));
  // The first visit was cut off by the re-entry at 0.25, the second ran to its end. An exit
  // therefore sees the time reached in the previous update.
  EXPECT_EQ(attack->exitTimes, (std::vector<float>{0.25f, 1.f}));
  // Exit of the old state, then enter and update of the new one, in one frame.
  const Journal tail(r.journal.end() - 4, r.journal.end());
  EXPECT_EQ(tail, (Journal{"update Attack", "exit Attack", "enter Idle", "update Idle"}));
}

// A removed object gets no further call: no exit, no later event or update.
TEST_F(AnimatorTest, RemovalMidUpdateStopsTheAnimator) {
  Rig r;
  auto c = std::make_shared<AnimatorController>();
  c->states = {
      State("Dying", 0.25f, false,
            {{0.0625f, "Strike", "before"}, {0.125f, "Remove", ""}, {0.1875f, "Strike", "after"}},
            {Make<Recorder>(&r.journal)})};
  c->defaultState = "Dying";
  r.Spawn(c);
  // One step over the whole clip crosses all three events, so the removal happens with one event
  // and the state update still to come.
  r.Frame(0.25f);
  r.Frames(2, 0.25f);
  EXPECT_EQ(r.journal, (Journal{"enter Dying", "event Strike:before", "event Remove"}));

  // Removed from outside between frames: no exit either.
  Rig r2;
  auto idle = std::make_shared<AnimatorController>();
  idle->states = {State("Idle", 1.f, true, {}, {Make<Recorder>(&r2.journal)})};
  idle->defaultState = "Idle";
  Animator& a = r2.Spawn(idle);
  r2.Frame(0.1f);
  // The animator is idle at this point, so the removal does not interrupt a running update as it
  // did above.
  r2.world.Destroy(&a.gameObject());
  r2.Frame(0.1f);
  EXPECT_EQ(r2.journal, (Journal{"enter Idle", "update Idle"}));
}

// A throwing state script or event handler is logged; the other scripts of
// the state and the animator go on.
TEST_F(AnimatorTest, ExceptionsInScriptsAndHandlersAreLoggedAndTheAnimatorGoesOn) {
  struct Thrower : StateMachineBehaviour {
    void OnStateEnter(Animator&, const AnimatorStateInfo&, int) override {
      throw std::runtime_error("enter failed");
    }
    void OnStateUpdate(Animator&, const AnimatorStateInfo&, int) override {
      throw std::logic_error("update failed");
    }
  };
  Rig r;
  auto c = std::make_shared<AnimatorController>();
  // Both events lie at 0 and the throwing one is listed first, so Strike is reached only if the
  // exception is caught per event. The scripts are ordered the same way, with Thrower ahead of the
  // recorder.
  c->states = {State("Attack", 0.25f, false, {{0.f, "Explode", ""}, {0.f, "Strike", ""}},
                     {Make<Thrower>(), Make<Recorder>(&r.journal)}),
               State("Idle", 1.f, true)};
  c->transitions = {Go("Attack", "Idle", {}, 1.f)};
  c->defaultState = "Attack";
  Animator& a = r.Spawn(c);
  // Four updates bring Attack from 0.25 to 1.0 and the fifth leaves it for Idle, hence four
  // recorded updates below.
  r.Frames(5, 0.0625f);
  EXPECT_EQ(a.currentState(), "Idle");
  EXPECT_EQ(a.GetBehaviour<Recorder>("Attack")->updates, 4);
  // Entry 0 is the recorder's own enter, which came although the script before it threw. The event
  // follows it, ahead of the first update.
  EXPECT_EQ(r.journal[1], "event Strike");
  EXPECT_TRUE(log.Contains("enter failed"));
  EXPECT_TRUE(log.Contains("update failed"));
  EXPECT_TRUE(log.Contains("boom"));
}

TEST_F(AnimatorTest, EventWithoutAReceiverIsLoggedOnce) {
  Rig r;
  auto c = std::make_shared<AnimatorController>();
  c->states = {State("Idle", 0.25f, false, {{0.f, "AnimatorEvent_Missing", ""}})};
  c->defaultState = "Idle";
  r.Spawn(c, "Hero");
  r.Frames(3, 0.125f);
  // The clip does not loop, so the event at 0 comes once in the visit. The line has to name both
  // the method and the object, so that the source can be found.
  ASSERT_EQ(log.Lines().size(), 1u);
  EXPECT_TRUE(log.Contains("AnimatorEvent_Missing"));
  EXPECT_TRUE(log.Contains("Hero"));
}

// ---- Copies and faulty controllers ----------------------------------------

TEST_F(AnimatorTest, CopiesGetTheirOwnStateScriptsAndFreshRuntime) {
  Rig r;
  auto c = std::make_shared<AnimatorController>();
  c->parameters = {{"Flag", ParamKind::Bool}};
  c->states = {State("Idle", 1.f, true, {}, {Make<Recorder>(&r.journal)})};
  c->defaultState = "Idle";
  GameObject& tpl = r.world.CreateTemplate("Enemy");
  tpl.AddComponent<Animator>().controller = c;

  GameObject* one = r.world.Instantiate(tpl, {}, {});
  r.Frame(0.1f);
  GameObject* two = r.world.Instantiate(tpl, {}, {});
  Animator* a1 = one->GetComponent<Animator>();
  a1->SetBool("Flag", true);
  // Copied after Flag was set and a frame was played, so a copy that took over running state would
  // show it in the checks below.
  GameObject* three = r.world.Instantiate(*one, {}, {});  // a copy of a running copy
  r.Frames(2, 0.1f);

  Animator* a2 = two->GetComponent<Animator>();
  Animator* a3 = three->GetComponent<Animator>();
  // The copies share the controller itself. Only the scripts built from its factories are
  // separate.
  EXPECT_EQ(a2->controller, c);
  const Recorder* r1 = a1->GetBehaviour<Recorder>("Idle");
  const Recorder* r2 = a2->GetBehaviour<Recorder>("Idle");
  const Recorder* r3 = a3->GetBehaviour<Recorder>("Idle");
  EXPECT_NE(r1, r2);
  EXPECT_NE(r1, r3);
  EXPECT_NE(r2, r3);
  // The first copy ran in all three frames, the other two only in the last two. The third starts
  // at its own time 0, so it stands at 0.2 and not 0.3.
  EXPECT_EQ(r1->updates, 3);
  EXPECT_EQ(r2->updates, 2);
  EXPECT_EQ(r3->updates, 2);
  EXPECT_EQ(r3->enters, 1);
  EXPECT_FALSE(a3->GetBool("Flag"));
  EXPECT_FLOAT_EQ(a3->normalizedTime(), 0.2f);
}

TEST_F(AnimatorTest, FaultyControllersAreLoggedAndDoNotCrash) {
  struct Row {
    const char* what;
    std::function<void(AnimatorController&)> edit;  // applied to Idle -(Go)-> B
    const char* logged;
    const char* stateAfterGo;
  };
  // Each fault is confined to its own part: the other states and transitions keep working, so Go
  // still leads to B unless its own transition or the default state is broken. With an unknown
  // default state the animator stays in no state, and its name reads as empty.
  const Row rows[] = {
      {"unknown default state", [](AnimatorController& c) { c.defaultState = "Nope"; },
       "default state 'Nope' does not exist", ""},
      {"transition to an unknown state, skipped",
       [](AnimatorController& c) {
         // Put first in the list, so it is looked at before the good one. Reaching B shows that
         // the skipped transition did not use up the trigger.
         c.transitions.insert(c.transitions.begin(), Go("Idle", "Nope", {Trig("Go")}));
       },
       "unknown state", "B"},
      {"condition on a parameter of the wrong kind",
       [](AnimatorController& c) {
         // Go is a trigger, so a bool condition on it cannot hold and the animator stays in Idle.
         c.transitions[0].conditions = {{"Go", ConditionKind::BoolTrue}};
       },
       "needs a bool parameter", "Idle"},
      {"event outside the clip",
       [](AnimatorController& c) {
         // The clip is 1 s long, so an event at 5 s can never be reached.
         c.states[0].events = {{5.f, "Strike", ""}};
       },
       "outside the clip", "B"},
      {"no clip length", [](AnimatorController& c) { c.states[0].clipLength = 0.f; },
       "no usable clip length", "B"},
      {"empty state script factory",
       [](AnimatorController& c) { c.states[0].behaviours = {BehaviourFactory{}}; },
       "gave no script", "B"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    log.Clear();
    Rig r;
    auto c = std::make_shared<AnimatorController>();
    c->parameters = {{"Go", ParamKind::Trigger}};
    c->states = {State("Idle", 1.f, true), State("B", 1.f, true)};
    c->transitions = {Go("Idle", "B", {Trig("Go")})};
    c->defaultState = "Idle";
    // Edited before Spawn, which takes the controller as const and shares it with the animator.
    row.edit(*c);
    Animator& a = r.Spawn(c);
    // Frames run before and after the trigger, so a fault that was logged on each update would
    // give more than the one line expected.
    r.Frames(2, 0.1f);
    a.SetTrigger("Go");
    r.Frames(2, 0.1f);
    EXPECT_EQ(a.currentState(), row.stateAfterGo);
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_TRUE(log.Contains(row.logged)) << log.Lines()[0];
  }

  log.Clear();
  Rig r;
  // With no controller the frames must pass without a crash, and three of them still give a single
  // line.
  Animator& a = r.Spawn(nullptr);
  r.Frames(3, 0.1f);
  EXPECT_EQ(a.currentState(), "");
  ASSERT_EQ(log.Lines().size(), 1u);
  EXPECT_TRUE(log.Contains("no controller"));
}

}  // namespace
}  // namespace eng
