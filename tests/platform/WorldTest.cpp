/*
 * Checks the rules of World: when scripts get their steps, when objects disappear and are freed,
 * how templates are copied, and how game time, pausing, scene loads, random draws, transforms and
 * paths behave. Most tests attach Probe scripts that append "id:event" to a vector owned by the
 * test, then compare that journal after calling Tick. Removal has two stages that many tests
 * depend on: a destroyed object counts as absent at once, but its memory is released at the end of
 * the frame. After that tick an object should be checked through a Ref, not through a plain
 * reference or pointer.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "platform/Log.h"
#include "platform/Ui.h"
#include "platform/World.h"

using eng::GameObject;
using eng::Ref;
using eng::World;

namespace {

// Records its lifecycle calls into a shared journal.
class Probe : public eng::Script<Probe> {
 public:
  // Null means that nothing is recorded. AddProbe sets it after AddComponent returns, so a step
  // that ran inside AddComponent would leave no entry.
  std::vector<std::string>* journal = nullptr;
  std::string id;
  bool removeSelfInAwake = false;
  Ref<GameObject> buddy;  // designer reference, possibly into the same template

  void Awake() override {
    Log("awake");
    // Removal from inside the object's own first step, while the world is still creating it.
    if (removeSelfInAwake) world().Destroy(&gameObject());
  }
  void Start() override { Log("start"); }
  void Update() override { Log("update"); }
  void OnApplicationPause(bool p) override { Log(p ? "pause" : "resume"); }
  void OnApplicationQuit() override { Log("quit"); }
  void OnDestroy() override { Log("destroy"); }
  // Receives delayed calls by name: Invoke("Ping", ...) ends up here. Returning false reports a
  // name this script does not know.
  bool CallMethod(std::string_view name, std::string_view) override {
    if (name != "Ping") return false;
    Log("ping");
    return true;
  }
  void Log(const std::string& what) {
    if (journal) journal->push_back(id + ":" + what);
  }
};

// Counts before it throws, so `updates` is the number of attempts and shows whether the step is
// called again after a failure.
class Thrower : public eng::Script<Thrower> {
 public:
  int updates = 0;
  void Update() override {
    ++updates;
    throw std::runtime_error("boom");
  }
};

// The object's name and the journal id are the same string, so a test can look up with Find the
// object whose entries it reads.
Probe& AddProbe(World& w, std::vector<std::string>& j, const std::string& id,
                GameObject* parent = nullptr) {
  GameObject& o = w.CreateObject(id, parent);
  Probe& p = o.AddComponent<Probe>();
  p.journal = &j;
  p.id = id;
  return p;
}

constexpr float kFrame = 1.f / 60.f;

}  // namespace

TEST(WorldLifecycle, SceneCreationStepsAllRunBeforeAnyFirstFrame) {
  World w;
  std::vector<std::string> j;
  // The builder fills in journal and id after adding each component, yet every Awake is logged
  // with them, so Awake must wait until the builder has returned.
  w.RegisterScene(1, [&](World& world) {
    AddProbe(world, j, "a");
    Probe& b = AddProbe(world, j, "b");
    AddProbe(world, j, "c", &b.gameObject());
  });
  w.LoadSceneNow(1);
  EXPECT_EQ(j, (std::vector<std::string>{"a:awake", "b:awake", "c:awake"}));
  // Within the first frame all Start steps come before any Update, each group in creation order,
  // so an Update can rely on every object of the scene having started.
  w.Tick(kFrame);
  EXPECT_EQ(j, (std::vector<std::string>{"a:awake", "b:awake", "c:awake", "a:start", "b:start",
                                         "c:start", "a:update", "b:update", "c:update"}));
}

TEST(WorldLifecycle, InactiveObjectIsCreatedAtFirstActivationAndKeepsItsFields) {
  World w;
  std::vector<std::string> j;
  Probe* p = nullptr;
  w.RegisterScene(1, [&](World& world) {
    p = &AddProbe(world, j, "x");
    p->gameObject().SetActive(false);
  });
  w.LoadSceneNow(1);
  w.Tick(kFrame);
  EXPECT_TRUE(j.empty());
  // Awake runs inside SetActive, before any tick, and sees the id that was set while the object
  // was inactive. Start and Update wait for the next frame.
  p->gameObject().SetActive(true);
  EXPECT_EQ(j, (std::vector<std::string>{"x:awake"}));
  w.Tick(kFrame);
  // Switched off again before the tick, so the journal gains no second update.
  p->gameObject().SetActive(false);
  w.Tick(kFrame);
  EXPECT_EQ(j, (std::vector<std::string>{"x:awake", "x:start", "x:update"}));
}

TEST(WorldLifecycle, ObjectRemovedInItsOwnCreationGetsNoFurtherCalls) {
  World w;
  std::vector<std::string> j;
  GameObject& t = w.CreateTemplate("tmpl");
  Probe& tp = t.AddComponent<Probe>();
  tp.journal = &j;
  tp.id = "t";
  tp.removeSelfInAwake = true;
  // The copy takes over the template's fields and destroys itself in Awake. The returned pointer
  // may still be read because the object is not freed until the tick below, so alive() has to be
  // checked first.
  GameObject* c = w.Instantiate(t, {}, {});
  EXPECT_FALSE(c->alive());
  w.Tick(kFrame);
  w.Pause(true);
  w.Quit();
  // Not even OnDestroy is called for an object removed during its own creation, and the template
  // itself receives no steps.
  EXPECT_EQ(j, (std::vector<std::string>{"t:awake"}));
}

TEST(WorldReferences, RemovedObjectIsAbsentAtOnceAndFreedAtEndOfFrame) {
  World w;
  GameObject& parent = w.CreateObject("p");
  GameObject& child = w.CreateObject("c", &parent);
  Ref<GameObject> rp = parent.ref(), rc = child.ref();
  w.Destroy(rp);
  EXPECT_FALSE(rp);
  EXPECT_FALSE(rc);  // children go with their parent
  EXPECT_EQ(w.Find("p"), nullptr);
  w.Destroy(rp);  // removing a removed object is a no-op
  w.Tick(kFrame);
  EXPECT_FALSE(rp);
  EXPECT_TRUE(w.roots().empty());
  // Following an absent reference throws instead of touching freed memory.
  EXPECT_THROW(rc->SetActive(true), eng::AbsentReference);
}

TEST(WorldReferences, TemplateCopyRemapsInternalReferencesAndKeepsOutsideOnes) {
  World w;
  GameObject& outside = w.CreateObject("outside");
  GameObject& t = w.CreateTemplate("enemy");
  GameObject& trail = w.CreateObject("trail", &t);
  Probe& p = t.AddComponent<Probe>();
  // `trail` belongs to the template's tree, so the copy's buddy must be the copy's own trail.
  // `outside` does not belong to it, so that reference is kept as it is, even when the copy is
  // placed under `outside`.
  p.buddy = trail.ref();
  GameObject& t2 = w.CreateTemplate("other");
  Probe& p2 = t2.AddComponent<Probe>();
  p2.buddy = outside.ref();

  GameObject* copy = w.Instantiate(t, {3.f, 0.f, 0.f}, {});
  Probe* cp = copy->GetComponent<Probe>();
  ASSERT_NE(cp, nullptr);
  EXPECT_EQ(cp->buddy.get(), copy->Find("trail"));
  EXPECT_NE(cp->buddy.get(), &trail);
  EXPECT_EQ(copy->position(), (eng::Vec3{3.f, 0.f, 0.f}));
  GameObject* copy2 = w.Instantiate(t2, &outside);
  EXPECT_EQ(copy2->GetComponent<Probe>()->buddy.get(), &outside);
  EXPECT_EQ(copy2->parent(), &outside);
}

TEST(WorldTime, DelayedCallsTimersAndRemovalsRunInGameTimeAndDieWithTheirScript) {
  World w;
  std::vector<std::string> j;
  Probe& a = AddProbe(w, j, "a");
  Probe& b = AddProbe(w, j, "b");
  w.timeScale = 2.f;
  a.Invoke("Ping", 1.f);  // 0.5 s of real time at scale 2
  b.Invoke("Ping", 1.f);
  w.Destroy(&b.gameObject(), 0.75f);  // b goes first: its call never comes
  GameObject& fx = w.CreateObject("fx");
  w.Destroy(&fx, 0.2f);
  j.clear();
  int frames = 0;
  // Each frame adds 2/60 s of game time. After 28 frames the time is about 0.933 and after 29
  // about 0.967, so the loop ends just before the call due at 1.0; the next tick reaches it.
  while (w.time() < 0.95) {
    w.Tick(kFrame);
    ++frames;
  }
  EXPECT_EQ(std::count(j.begin(), j.end(), "a:ping"), 0);
  w.Tick(kFrame);
  EXPECT_EQ(std::count(j.begin(), j.end(), "a:ping"), 1);
  EXPECT_EQ(std::count(j.begin(), j.end(), "b:ping"), 0);
  EXPECT_EQ(std::count(j.begin(), j.end(), "b:destroy"), 1);
  EXPECT_EQ(w.Find("fx"), nullptr);
  EXPECT_EQ(frames, 29);  // just under half a second of real frames
}

TEST(WorldTime, FrameTimeIsCappedAndScaled) {
  World w;
  w.timeScale = 1.8f;
  // The cap comes before the scale: a frame of 1 s is cut to 0.25 s and then becomes 0.45 s of
  // game time. A negative frame time counts as zero, so game time does not run backwards.
  w.Tick(1.f);
  EXPECT_FLOAT_EQ(w.deltaTime(), 0.25f * 1.8f);
  w.Tick(-1.f);
  EXPECT_EQ(w.deltaTime(), 0.f);
}

namespace {
// Starts a routine that notes the game time before and after a wait of 2 s. `marks` must be set
// before the first tick, because Run uses it without a null check.
class Riser : public eng::Script<Riser> {
 public:
  std::vector<double>* marks = nullptr;
  void Start() override { world().StartRoutine(*this, Run()); }
  eng::Routine Run() {
    marks->push_back(world().time());
    co_await eng::WaitForSeconds{2.f};
    marks->push_back(world().time());
  }
};
}  // namespace

TEST(WorldTime, RoutineWaitsInGameTime) {
  World w;
  std::vector<double> marks;
  Riser& r = w.CreateObject("r").AddComponent<Riser>();
  r.marks = &marks;
  // The wait takes about 120 frames. The limit of 200 makes a routine that never resumes fail the
  // test instead of hanging it.
  for (int i = 0; i < 200 && marks.size() < 2; ++i) w.Tick(kFrame);
  ASSERT_EQ(marks.size(), 2u);
  // A routine resumes on a frame boundary, so the measured wait may be off by up to one frame.
  EXPECT_NEAR(marks[1] - marks[0], 2.0, kFrame + 1e-6);
}

TEST(WorldEvents, PauseQuitAndDestroyReachLiveScriptsInOrder) {
  World w;
  std::vector<std::string> j;
  w.RegisterScene(1, [&](World& world) { AddProbe(world, j, "d"); });
  w.LoadSceneNow(1);
  w.Tick(kFrame);
  j.clear();
  w.Pause(true);
  w.Pause(false);
  // Quit also destroys the live scripts itself, so "destroy" follows "quit" without another tick.
  w.Quit();
  EXPECT_EQ(j, (std::vector<std::string>{"d:pause", "d:resume", "d:quit", "d:destroy"}));
  w.Tick(kFrame);  // nothing after quit
  EXPECT_EQ(j.size(), 4u);
}

// Between pause(true) and pause(false) no frame runs: no step, no timer, no
// game time, no queued task.
TEST(WorldEvents, PauseStopsEveryFrameUntilResume) {
  World w;
  std::vector<std::string> j;
  Probe& p = AddProbe(w, j, "p");
  w.Tick(kFrame);
  p.Invoke("Ping", 0.05f);
  bool posted = false;
  w.Pause(true);
  EXPECT_TRUE(w.paused());
  // Posted while paused: the task is kept and runs once frames resume.
  w.Post([&] { posted = true; });
  j.clear();
  const double t = w.time();
  const uint64_t frames = w.frameCount();
  // 120 ticks would be 2 s, far past the 0.05 s delay, so a timer that counted paused time would
  // fire here.
  for (int i = 0; i < 120; ++i) w.Tick(kFrame);
  EXPECT_EQ(w.time(), t);
  EXPECT_EQ(w.frameCount(), frames);
  EXPECT_FALSE(posted);
  EXPECT_TRUE(j.empty());
  w.Pause(false);
  EXPECT_FALSE(w.paused());
  // Five frames give about 0.083 s of game time, enough for the remaining 0.05 s delay, and
  // exactly five updates.
  for (int i = 0; i < 5; ++i) w.Tick(kFrame);
  EXPECT_TRUE(posted);
  EXPECT_EQ(std::count(j.begin(), j.end(), "p:ping"), 1);
  EXPECT_EQ(std::count(j.begin(), j.end(), "p:update"), 5);
}

namespace {
// A passive widget: neither a first-frame nor a per-frame step.
class Passive : public eng::Script<Passive> {};
class OnlyStart : public eng::Script<OnlyStart> {
 public:
  int starts = 0;
  void Start() override { ++starts; }
};
// Inherits its per-frame step from a script base.
class Derived : public eng::Script<Derived, Thrower> {};
}  // namespace

TEST(WorldLifecycle, ScriptsKnowWhichStepsTheyHave) {
  World w;
  Passive& passive = w.CreateObject("a").AddComponent<Passive>();
  OnlyStart& onlyStart = w.CreateObject("b").AddComponent<OnlyStart>();
  Probe& probe = w.CreateObject("c").AddComponent<Probe>();
  Derived& derived = w.CreateObject("d").AddComponent<Derived>();
  EXPECT_FALSE(passive.HasStartStep());
  EXPECT_FALSE(passive.HasUpdateStep());
  EXPECT_TRUE(onlyStart.HasStartStep());
  EXPECT_FALSE(onlyStart.HasUpdateStep());
  EXPECT_TRUE(probe.HasStartStep() && probe.HasUpdateStep());
  EXPECT_TRUE(derived.HasUpdateStep());
  // Derived inherits an Update that throws in each frame, so the log is muted while it runs. Both
  // attempts are counted, so `updates` is 2.
  eng::Debug::SetMuted(true);
  w.Tick(kFrame);
  w.Tick(kFrame);
  eng::Debug::SetMuted(false);
  EXPECT_EQ(onlyStart.starts, 1);
  EXPECT_EQ(derived.updates, 2);
}

// Many passive widgets and many removals: the scripts with steps still run
// once a frame, in creation order, and removed ones never again.
TEST(WorldLifecycle, RemovalsAmongManyPassiveScriptsKeepTheOrderOfTheRest) {
  World w;
  std::vector<std::string> j;
  std::vector<GameObject*> widgets;
  for (int i = 0; i < 300; ++i) {
    GameObject& o = w.CreateObject("w" + std::to_string(i));
    o.AddComponent<Passive>();
    widgets.push_back(&o);
    // Places probes p0, p100 and p200 among the 300 passive widgets.
    if (i % 100 == 0) AddProbe(w, j, "p" + std::to_string(i));
  }
  w.Tick(kFrame);
  for (GameObject* o : widgets) w.Destroy(o);
  w.Destroy(w.Find("p100"));
  // This tick frees the removed objects. The journal is cleared after it, so the comparison covers
  // one ordinary frame with the list already reduced.
  w.Tick(kFrame);
  j.clear();
  w.Tick(kFrame);
  EXPECT_EQ(j, (std::vector<std::string>{"p0:update", "p200:update"}));
  // Pause reaches the scripts in the same creation order, so p200 is still last.
  w.Pause(true);
  EXPECT_EQ(j.back(), "p200:pause");
}

TEST(WorldEvents, SceneLoadKeepsMarkedRootsOnly) {
  World w;
  std::vector<std::string> j;
  w.RegisterScene(0, [&](World& world) {
    Probe& keep = AddProbe(world, j, "keep");
    world.DontDestroyOnLoad(keep.gameObject());
    AddProbe(world, j, "start");
  });
  w.RegisterScene(1, [&](World& world) { AddProbe(world, j, "main"); });
  // LoadSceneNow builds the scene at once, whereas LoadScene records a request. That is why
  // "start" can still be found until the tick.
  w.LoadSceneNow(0);
  w.LoadScene(1);
  EXPECT_NE(w.Find("start"), nullptr);  // takes effect at the end of the frame
  w.Tick(kFrame);
  EXPECT_NE(w.Find("keep"), nullptr);
  EXPECT_EQ(w.Find("start"), nullptr);
  EXPECT_NE(w.Find("main"), nullptr);
  EXPECT_EQ(w.activeScene(), 1);
}

TEST(WorldEvents, ScriptErrorIsLoggedAndOnlyThatStepAborts) {
  World w;
  eng::Debug::SetMuted(true);
  eng::LogCapture cap;
  std::vector<std::string> j;
  // The failing script is created first, so its Update runs before that of "good" and its
  // exception must not stop the rest of the frame. It is also called again in the second frame.
  Thrower& t = w.CreateObject("bad").AddComponent<Thrower>();
  AddProbe(w, j, "good");
  w.Tick(kFrame);
  w.Tick(kFrame);
  eng::Debug::SetMuted(false);
  EXPECT_EQ(t.updates, 2);
  EXPECT_EQ(std::count(j.begin(), j.end(), "good:update"), 2);
  // The message was logged while output was muted, so muting does not keep it from the capture.
  EXPECT_TRUE(cap.Contains("boom"));
}

TEST(WorldRandom, RangeExcludesMaxEmptyRangeDrawsNothingAndScriptServesFirst) {
  eng::Random r(7);
  for (int i = 0; i < 1000; ++i) {
    const int v = r.Range(1, 4);
    ASSERT_GE(v, 1);
    ASSERT_LT(v, 4);
  }
  r.RecordDraws(true);
  // An empty range returns its lower bound without drawing, so the recorded list stays empty.
  EXPECT_EQ(r.Range(5, 5), 5);
  EXPECT_TRUE(r.draws().empty());
  // Scripted values are handed out in order and are not fitted to the requested range: Range(0, 2)
  // returns 7. The recorded pairs are the requested bounds, not the results.
  r.Script({42, 7});
  EXPECT_EQ(r.Range(1, 101), 42);
  EXPECT_EQ(r.Range(0, 2), 7);
  EXPECT_EQ(r.draws(), (std::vector<std::pair<int, int>>{{1, 101}, {0, 2}}));
  // Equal seeds must give equal sequences.
  eng::Random a(99), b(99);
  for (int i = 0; i < 50; ++i) ASSERT_EQ(a.Range(0, 1000), b.Range(0, 1000));
}

TEST(WorldTransform, ParentingRotationAndTranslateAlongOwnAxes) {
  World w;
  GameObject& o = w.CreateObject("player");
  // The quarter turn about y makes the object's own z axis point along world x, so moving 2 along
  // z ends at x 2, and a child at local z 1 is at world x 3.
  o.localRotation = eng::Quat::AxisAngle({0.f, 1.f, 0.f}, 90.f);  // forward = +x
  o.Translate({0.f, 0.f, 2.f});
  EXPECT_NEAR(o.position().x, 2.f, 1e-5);
  EXPECT_NEAR(o.position().z, 0.f, 1e-5);
  GameObject& c = w.CreateObject("child", &o);
  c.localPosition = {0.f, 0.f, 1.f};
  EXPECT_NEAR(c.position().x, 3.f, 1e-5);
  // Detaching keeps the world position, so the local position has to be recalculated. The old path
  // through the parent stops resolving.
  c.SetParent(nullptr);
  EXPECT_NEAR(c.position().x, 3.f, 1e-5);
  EXPECT_EQ(w.FindPath("player/child"), nullptr);
}

TEST(WorldPaths, AnIndexStepIsTheNthAliveChildInactiveOnesCounted) {
  World w;
  GameObject& grid = w.CreateObject("Grid");
  std::vector<GameObject*> slots;
  for (int i = 0; i < 4; ++i) slots.push_back(&w.CreateObject("Slot", &grid));
  w.CreateObject("Icon", slots[2]);
  w.CreateObject("#7", &grid);  // not a digit-only index: a name
  slots[1]->SetActive(false);
  EXPECT_EQ(w.FindPath("Grid/#0"), slots[0]);
  EXPECT_EQ(w.FindPath("Grid/#1"), slots[1]);
  EXPECT_EQ(w.FindPath("Grid/#2/Icon"), slots[2]->child(0));
  EXPECT_EQ(w.FindPath("Grid/#5"), nullptr);
  // An index too large for an integer finds nothing; it must not wrap round to a valid child.
  EXPECT_EQ(w.FindPath("Grid/#99999999999999999999999"), nullptr);
  EXPECT_EQ(w.FindPath("Grid/#4"), grid.child(4));
  // Grid has five alive children, 0 to 4. The step is read as index 7, so the child named "#7" is
  // not returned; it is reached above as "#4".
  EXPECT_EQ(w.FindPath("Grid/#7"), nullptr);
  EXPECT_EQ(w.FindPath("Grid/#"), nullptr);
  EXPECT_EQ(w.FindPath("Grid/#-1"), nullptr);
  EXPECT_EQ(w.FindPath("Grid/Slot"), slots[0]);  // a name step finds the first of that name
  w.Destroy(slots[0]);  // removed ones no longer count, even before they are freed
  // slots[1] is inactive but alive, so it moves up to index 0.
  EXPECT_EQ(w.FindPath("Grid/#0"), slots[1]);
}

// Right-angle turns map axes onto exact axes, alone and composed, so that
// movement along a turned axis adds up without drift.
TEST(WorldTransform, RightAngleRotationsGiveExactAxes) {
  using eng::Quat;
  using eng::Vec3;
  const Vec3 fwd{0.f, 0.f, 1.f};
  struct Case {
    Vec3 axis;
    float degrees;
    Vec3 from, to;
  };
  // Covers negative angles and more than a full turn: 270 must equal -90, and 450 must equal 90.
  // The results are compared exactly, without a tolerance.
  const Case cases[] = {
      {{0.f, 1.f, 0.f}, 90.f, fwd, {1.f, 0.f, 0.f}},
      {{0.f, 1.f, 0.f}, -90.f, fwd, {-1.f, 0.f, 0.f}},
      {{0.f, 1.f, 0.f}, 180.f, fwd, {0.f, 0.f, -1.f}},
      {{0.f, 1.f, 0.f}, 270.f, fwd, {-1.f, 0.f, 0.f}},
      {{0.f, 1.f, 0.f}, 450.f, fwd, {1.f, 0.f, 0.f}},
      {{0.f, 0.f, 1.f}, 90.f, {1.f, 0.f, 0.f}, {0.f, 1.f, 0.f}},
      {{1.f, 0.f, 0.f}, -90.f, fwd, {0.f, 1.f, 0.f}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.degrees);
    const Vec3 r = Quat::AxisAngle(c.axis, c.degrees).Rotate(c.from);
    EXPECT_EQ(r.x, c.to.x);
    EXPECT_EQ(r.y, c.to.y);
    EXPECT_EQ(r.z, c.to.z);
  }
  // Two quarter turns about z are one half turn; a quarter about y then about z.
  const Quat quarterZ = Quat::AxisAngle({0.f, 0.f, 1.f}, 90.f);
  EXPECT_EQ((quarterZ * quarterZ).Rotate({1.f, 0.f, 0.f}), (Vec3{-1.f, 0.f, 0.f}));
  // In a product the right-hand rotation acts first: forward turns about y to +x, then about z to
  // +y.
  const Quat yz = quarterZ * Quat::AxisAngle({0.f, 1.f, 0.f}, 90.f);
  EXPECT_EQ(yz.Rotate(fwd), (Vec3{0.f, 1.f, 0.f}));
  // Other angles still turn as before.
  const Vec3 r30 = Quat::AxisAngle({0.f, 0.f, 1.f}, 30.f).Rotate({1.f, 0.f, 0.f});
  EXPECT_NEAR(r30.x, std::sqrt(3.f) / 2.f, 1e-6f);
  EXPECT_NEAR(r30.y, 0.5f, 1e-6f);
}

TEST(WorldReferences, ObjectMovedOrCreatedUnderARemovedParentGoesWithIt) {
  World w;
  std::vector<std::string> j;
  GameObject& doomed = w.CreateObject("doomed");
  Probe& moved = AddProbe(w, j, "moved");
  w.Tick(kFrame);
  Ref<GameObject> rm = moved.gameObject().ref();
  w.Destroy(&doomed);
  // `doomed` is already removed but not yet freed. Anything placed under it in that interval,
  // moved or newly created, must be freed with it.
  moved.gameObject().SetParent(&doomed);
  Ref<GameObject> late = w.CreateObject("late", &doomed).ref();
  j.clear();
  w.Tick(kFrame);
  EXPECT_FALSE(rm);
  EXPECT_FALSE(late);
  EXPECT_EQ(std::count(j.begin(), j.end(), "moved:destroy"), 1);
  w.Tick(kFrame);  // no step reaches the freed script
  EXPECT_EQ(std::count(j.begin(), j.end(), "moved:update"), 0);

  // A removed object moved out to a live parent is still freed at the end of the frame.
  GameObject& home = w.CreateObject("home");
  GameObject& leaving = w.CreateObject("leaving");
  w.Destroy(&leaving);
  // The reverse case: leaving for a live parent does not revive a removed object.
  leaving.SetParent(&home);
  w.Tick(kFrame);
  EXPECT_EQ(home.childCount(), 0u);
}

TEST(WorldEvents, NonStandardThrowInADelayedCallTaskOrListenerIsCaught) {
  World w;
  eng::Debug::SetMuted(true);
  eng::LogCapture cap;
  std::vector<std::string> j;
  Probe& p = AddProbe(w, j, "p");
  // An int does not derive from std::exception, so a handler for that type alone would let it
  // escape. Each of the three call sites must catch it and name itself in the log.
  w.Schedule(p.gameObject().life(), 0.f, [] { throw 42; });
  w.Post([] { throw 7; });
  eng::Button b;
  b.AddListener([] { throw 3; });
  EXPECT_NO_THROW(w.Tick(kFrame));
  EXPECT_NO_THROW(b.Click());
  eng::Debug::SetMuted(false);
  EXPECT_TRUE(cap.Contains("delayed call: unknown exception"));
  EXPECT_TRUE(cap.Contains("main-thread task: unknown exception"));
  EXPECT_TRUE(cap.Contains("button listener: unknown exception"));
}

TEST(WorldReferences, CopyUnderItselfOrItsOwnChildCopiesTheOriginalTreeOnce) {
  World w;
  GameObject& a = w.CreateObject("a");
  GameObject& b = w.CreateObject("b", &a);
  b.localPosition = {1.f, 2.f, 0.f};
  // `a` is now {b, copy{b}}. The copy is inserted into the tree being copied, so the children must
  // be fixed beforehand or the copying would never end.
  GameObject* underSelf = w.Instantiate(a, &a);
  ASSERT_NE(underSelf, nullptr);
  EXPECT_EQ(underSelf->parent(), &a);
  ASSERT_EQ(underSelf->childCount(), 1u);  // the copy of b only, not a copy of the copy
  EXPECT_EQ(underSelf->child(0)->name, "b");
  GameObject* underChild = w.Instantiate(a, &b);
  ASSERT_NE(underChild, nullptr);
  EXPECT_EQ(underChild->parent(), &b);
  ASSERT_EQ(underChild->childCount(), 2u);  // b and the first copy, as they were
  EXPECT_EQ(underChild->child(0)->localPosition, (eng::Vec3{1.f, 2.f, 0.f}));
  // The second copy hangs under the real b, but the copied b has no children: the tree is taken as
  // it was before the insertion.
  EXPECT_EQ(underChild->child(0)->childCount(), 0u);
}

TEST(WorldReferences, CopyKeepsAReferenceToAFreedObjectAbsent) {
  World w;
  GameObject& t = w.CreateTemplate("tmpl");
  Probe& p = t.AddComponent<Probe>();
  GameObject& gone = w.CreateObject("gone");
  // Taken while the object is alive, so after the tick it is a stale reference rather than one
  // that was null from the start.
  Ref<Probe> goneProbe = RefOf(&gone.AddComponent<Probe>());
  p.buddy = gone.ref();
  w.Destroy(&gone);
  w.Tick(kFrame);  // freed
  // The template's own child may now sit where the freed object was.
  GameObject& inside = w.CreateObject("inside", &t);
  (void)inside;
  // Tests the same with a reference to a component. The template has a Probe of its own, which a
  // mistaken match could supply.
  struct Holder : eng::Script<Holder> {
    Ref<Probe> target;
  };
  t.AddComponent<Holder>().target = goneProbe;
  GameObject* copy = w.Instantiate(t, {}, {});
  ASSERT_NE(copy, nullptr);
  // Matching references by address alone could turn this one into the copy of `inside`; it has to
  // stay absent.
  EXPECT_FALSE(copy->GetComponent<Probe>()->buddy);
  EXPECT_FALSE(copy->GetComponent<Holder>()->target);
}
