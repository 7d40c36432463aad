/*
 * Checks which trigger-enter calls a world makes, and in what order, by having receivers write to
 * a shared journal. Each table case builds a scene, changes it and ticks; the whole journal is
 * then compared with the expected strings, so a missing, extra or misplaced call fails. Many cases
 * push "|" between steps to show which tick a call came from.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/Log.h"
#include "platform/Triggers2D.h"
#include "platform/World.h"

using eng::CircleCollider2D;
using eng::GameObject;
using eng::World;

namespace {

constexpr float kFrame = 1.f / 60.f;

// Writes "receiver<other:tag" for each enter, then runs its hook.
class Recorder : public eng::Script<Recorder> {
 public:
  std::vector<std::string>* journal = nullptr;
  std::function<void(CircleCollider2D&)> hook;
  // The entry is written before the hook runs, so a hook that hides or destroys objects cannot
  // lose it. The journal pointer is used unchecked and must be set before the first overlap.
  void OnTriggerEnter2D(CircleCollider2D& other) override {
    journal->push_back(gameObject().name + "<" + other.gameObject().name + ":" +
                       other.gameObject().tag);
    if (hook) hook(other);
  }
};

class Thrower : public eng::Script<Thrower> {
 public:
  void OnTriggerEnter2D(CircleCollider2D&) override { throw std::runtime_error("boom"); }
};

struct Scene {
  World w;
  std::vector<std::string> j;

  GameObject& Add(const std::string& name, float x, float radius = 16.f,
                  GameObject* parent = nullptr) {
    GameObject& o = w.CreateObject(name, parent);
    o.tag = "T" + name;
    o.localPosition = {x, 0.f, 0.f};
    o.AddComponent<CircleCollider2D>().radius = radius;
    o.AddComponent<Recorder>().journal = &j;
    return o;
  }
  static Recorder& Rec(GameObject& o) { return *o.GetComponent<Recorder>(); }
  void Tick(int frames = 1) {
    for (int i = 0; i < frames; ++i) w.Tick(kFrame);
  }
};

using Strings = std::vector<std::string>;

struct Case {
  const char* name;
  std::function<void(Scene&)> run;
  Strings expected;
};

std::string CaseName(const testing::TestParamInfo<Case>& info) { return info.param.name; }
void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

class TriggerEdges : public testing::TestWithParam<Case> {
 protected:
  void SetUp() override { eng::Debug::SetMuted(true); }
  // Muting is global state, so it is undone here; otherwise later tests would run muted too.
  void TearDown() override { eng::Debug::SetMuted(false); }
};

const Case kCases[] = {
    {"ExactTouchIsNoOverlapBothSidesGetTheOthersTag",
     [](Scene& s) {
       s.Add("a", 0.f);
       GameObject& b = s.Add("b", 32.f);  // centres 32 apart, radii 16 + 16
       s.Tick();
       s.j.push_back("|");
       // 31.99 is below the radius sum of 32, while the exact 32 of the first tick did not count:
       // the comparison is strict.
       b.localPosition.x = 31.99f;
       s.Tick();
     },
     {"|", "a<b:Tb", "b<a:Ta"}},
    {"ALastingOverlapEntersOnce",
     [](Scene& s) {
       s.Add("a", 0.f);
       s.Add("b", 10.f);
       s.Tick(4);
     },
     {"a<b:Tb", "b<a:Ta"}},
    {"LeavingAndReturningEntersAgain",
     [](Scene& s) {
       s.Add("a", 0.f);
       GameObject& b = s.Add("b", 10.f);
       s.Tick();
       b.localPosition.x = 100.f;
       s.Tick();
       s.j.push_back("|");
       b.localPosition.x = 5.f;
       s.Tick();
     },
     {"a<b:Tb", "b<a:Ta", "|", "a<b:Tb", "b<a:Ta"}},
    {"ANewColliderAlreadyOverlappingEntersAtTheNextCheck",
     [](Scene& s) {
       s.Add("a", 0.f);
       s.Tick();
       s.j.push_back("|");
       s.Add("b", 0.f);
       s.Tick();
     },
     {"|", "a<b:Tb", "b<a:Ta"}},
    {"AReactivatedColliderEntersAgainAndAPairIsForgottenWhileInactive",
     [](Scene& s) {
       s.Add("a", 0.f);
       GameObject& holder = s.w.CreateObject("holder");
       s.Add("b", 0.f, 16.f, &holder);
       s.Tick();
       holder.SetActive(false);
       // Ticks once while b is hidden through its parent, so a check sees the pair gone; the same
       // overlap can then enter again.
       s.Tick();
       s.j.push_back("|");
       holder.SetActive(true);
       s.Tick();
     },
     {"a<b:Tb", "b<a:Ta", "|", "a<b:Tb", "b<a:Ta"}},
    {"RadiusGrowsWithTheLargestAbsoluteWorldScaleAndTheOffsetMoves",
     [](Scene& s) {
       s.Add("a", 0.f, 10.f);
       GameObject& parent = s.w.CreateObject("parent");
       // The largest absolute scale, 2 on y, doubles b's radius of 10, while x keeps scale 1 and b
       // stays at 29. Going by the x scale would give 10 + 10 = 20, too short to reach a.
       parent.localScale = {1.f, -2.f, 1.f};
       s.Add("b", 29.f, 10.f, &parent);  // radius 20: 29 < 10 + 20
       s.Tick();
       s.j.push_back("|");
       GameObject& c = s.Add("c", 200.f, 10.f);
       c.GetComponent<CircleCollider2D>()->offset = {-145.f, 0.f};  // centre at 55: 26 from b
       s.Tick();
     },
     {"a<b:Tb", "b<a:Ta", "|", "b<c:Tc", "c<b:Tb"}},
    {"ChecksComeAfterTheDelayedCallsOfTheFrame",
     [](Scene& s) {
       s.Add("a", 0.f);
       GameObject& b = s.Add("b", 100.f);
       // Moves b from 100 to 0 during the only tick. If the check ran before the delayed call, no
       // enter would stand before the marker.
       s.w.Schedule(b.life(), 0.f, [&] {
         s.j.push_back("timer");
         b.localPosition.x = 0.f;
       });
       s.Tick();
       s.j.push_back("|");
     },
     {"timer", "a<b:Tb", "b<a:Ta", "|"}},
    {"PairsGoInCreationOrderAndADeactivatedOtherIsSkipped",
     [](Scene& s) {
       GameObject& a = s.Add("a", 0.f);
       s.Add("b", 1.f);
       GameObject& c = s.Add("c", 2.f);
       // All three overlap, but a's first enter hides c. The pairs a-c and b-c come later and give
       // no entries; b still hears of a, which is active.
       Scene::Rec(a).hook = [&](CircleCollider2D&) { c.SetActive(false); };
       s.Tick();
     },
     {"a<b:Tb", "b<a:Ta"}},
    {"ARemovedOtherIsSkipped",
     [](Scene& s) {
       GameObject& a = s.Add("a", 0.f);
       s.Add("b", 1.f);
       GameObject& c = s.Add("c", 2.f);
       Scene::Rec(a).hook = [&](CircleCollider2D&) { s.w.Destroy(&c); };
       s.Tick(2);
     },
     {"a<b:Tb", "b<a:Ta"}},
    {"AReceiverThatHidItselfGetsNoFurtherCalls",
     [](Scene& s) {
       GameObject& a = s.Add("a", 0.f);
       s.Add("b", 1.f);
       s.Add("c", 2.f);
       // Once a is hidden, b is not told of it either, and the pair a-c is skipped; b and c still
       // enter each other.
       Scene::Rec(a).hook = [&](CircleCollider2D&) { a.SetActive(false); };
       s.Tick();
     },
     {"a<b:Tb", "b<c:Tc", "c<b:Tb"}},
    {"AThrowingCallbackStopsOnlyItself",
     [](Scene& s) {
       GameObject& a = s.w.CreateObject("a");
       a.AddComponent<CircleCollider2D>().radius = 5.f;
       // Added ahead of the Recorder, so the journal shows that the throw stops neither the other
       // component on this object nor the other side of the pair.
       a.AddComponent<Thrower>();
       a.AddComponent<Recorder>().journal = &s.j;
       s.Add("b", 0.f);
       s.Tick();
     },
     {"a<b:Tb", "b<a:Untagged"}},
    {"TemplateCollidersNeverCountTheirCopiesDo",
     [](Scene& s) {
       s.Add("a", 0.f);
       GameObject& t = s.w.CreateTemplate("t");
       t.AddComponent<CircleCollider2D>().radius = 16.f;
       t.AddComponent<Recorder>().journal = &s.j;
       s.Tick();
       s.j.push_back("|");
       // The copy writes to the same journal, so it carries over the template's pointer. At 3 it
       // is well within the 32 needed to overlap a.
       s.w.Instantiate(t, eng::Vec3{3.f, 0.f, 0.f}, eng::Quat::Identity());
       s.Tick();
     },
     {"|", "a<t:Untagged", "t<a:Ta"}},
};

}  // namespace

TEST_P(TriggerEdges, Journal) {
  Scene s;
  GetParam().run(s);
  EXPECT_EQ(s.j, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Triggers2D, TriggerEdges, testing::ValuesIn(kCases), CaseName);

TEST(Triggers2D, RemovedCollidersAreDroppedBeforeTheyAreFreed) {
  World w;
  GameObject& a = w.CreateObject("a");
  a.AddComponent<CircleCollider2D>();
  GameObject& b = w.CreateObject("b");
  b.AddComponent<CircleCollider2D>();
  EXPECT_EQ(w.triggers().colliderCount(), 2u);
  w.Destroy(&a);
  // The count is read after this tick, whereas added colliders were counted above without one.
  w.Tick(kFrame);
  EXPECT_EQ(w.triggers().colliderCount(), 1u);
}
