// The headless runner on a small hand-built world: script timing, clicks
// through the pointer path and the reasons a click is refused.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "app/HeadlessRunner.h"
#include "app/RunScript.h"
#include "platform/Ui.h"
#include "platform/World.h"

namespace {

using app::FixedRunResult;
using End = FixedRunResult::End;

// Records key edges and app events with the frame they came in.
class Probe : public eng::Script<Probe> {
 public:
  // Borrowed from the owner of the world and used without a null check, so it has to be set before
  // the first tick. UiWorld does this in its constructor.
  std::vector<std::string>* journal = nullptr;
  void Update() override {
    if (world().input().GetKeyDown('d'))
      journal->push_back("key d @" + std::to_string(world().frameCount()));
  }
  void OnApplicationPause(bool paused) override {
    journal->push_back(std::string(paused ? "pause" : "resume") + " @" +
                       std::to_string(world().frameCount()));
  }
};

// A screen canvas with widgets placed side by side, 100 x 80 each.
struct UiWorld {
  eng::World world;
  eng::GameObject* canvas = nullptr;
  std::vector<std::string> journal;
  int clicks = 0;

  UiWorld() {
    canvas = &world.CreateObject("Canvas");
    canvas->AddComponent<eng::Canvas>();
    world.CreateObject("Probe").AddComponent<Probe>().journal = &journal;
  }
  // The x offset counts from the centre of the parent, which is the canvas unless another is
  // given. The Image makes even a plain widget catch the pointer, and a widget created later lies
  // over an earlier one at the same place; the covered cases below depend on both.
  eng::GameObject& Widget(const std::string& name, float x, eng::GameObject* parent = nullptr) {
    eng::GameObject& o = world.CreateObject(name, parent ? parent : canvas);
    auto& rt = o.AddComponent<eng::RectTransform>();
    rt.anchoredPosition = {x, 0.f};
    rt.sizeDelta = {100.f, 80.f};
    o.AddComponent<eng::Image>();
    return o;
  }
  eng::Button& ButtonAt(const std::string& name, float x, eng::GameObject* parent = nullptr) {
    auto& b = Widget(name, x, parent).AddComponent<eng::Button>();
    // The listener keeps the address of this UiWorld, so the object must stay where it is once a
    // button has been made.
    b.AddListener([this] { ++clicks; });
    return b;
  }
  // Can be called again on the same world: objects, scroll positions and the frame count carry
  // over, while the result's realTime starts from zero.
  FixedRunResult Run(const std::string& script, double seconds) {
    app::RunScript s = app::ParseRunScript(script);
    // EXPECT and not ASSERT, because a fatal assertion returns without a value and so cannot be
    // used in a function that returns one.
    EXPECT_TRUE(s.ok()) << s.error;
    app::ScriptPlayer player(std::move(s.actions));
    std::ostringstream out;
    return app::RunFixedFrames(world, player, seconds, out);
  }
};

TEST(HeadlessRunner, RunsFixedFramesForTheGivenRealTime) {
  UiWorld w;
  w.world.timeScale = 1.5f;  // real time, not game time, decides the length
  const FixedRunResult r = w.Run("", 2.0);
  EXPECT_EQ(r.end, End::Finished);
  // 2 s at 60 frames a second make 120 frames, while game time reaches 2 x 1.5 = 3 s.
  EXPECT_EQ(w.world.frameCount(), 120u);
  EXPECT_NEAR(r.realTime, 2.0, 1e-9);
  EXPECT_NEAR(w.world.time(), 3.0, 1e-3);
}

TEST(HeadlessRunner, ActionsRunInTheFirstFrameReachingTheirTime) {
  UiWorld w;
  // The pause is due in frame 31 (0.51 x 60 = 30.6) but is journalled as @30: app events are
  // delivered before the tick that counts the new frame, whereas Update sees a key inside its own
  // frame. The resume, though due at 0, follows in the same step. The upper-case D arrives as the
  // same key as d.
  const FixedRunResult r = w.Run(
      "0.5 key d\n"
      "0.51 pause\n"
      "0 resume\n"  // file order: waits for the line before it
      "1 key D\n",
      2.0);
  EXPECT_EQ(r.end, End::Finished);
  // Frame 30 ends at 0.5 s; 0.51 s falls in frame 31.
  EXPECT_EQ(w.journal,
            (std::vector<std::string>{"key d @30", "pause @30", "resume @30", "key d @60"}));
}

TEST(HeadlessRunner, QuitEndsTheRunEarly) {
  UiWorld w;
  // The key line lies after the quit and within the 5 s, so the empty journal shows that the quit
  // drops the remaining actions.
  const FixedRunResult r = w.Run("1 quit\n1.5 key d\n", 5.0);
  EXPECT_EQ(r.end, End::QuitAction);
  EXPECT_EQ(w.world.frameCount(), 59u);  // frame 60 would end at 1 s: quit comes before it
  EXPECT_TRUE(w.journal.empty());
}

TEST(HeadlessRunner, ClickGoesThroughThePointerPath) {
  UiWorld w;
  w.ButtonAt("按钮 A", -150.f);
  eng::GameObject& panel = w.Widget("Panel", 150.f);
  // The toggle lies inside the panel's image and has to win the hit over its parent.
  auto& toggle = w.Widget("Toggle", 0.f, &panel).AddComponent<eng::Toggle>();
  // The last line has an extra blank before the path and one behind it: both are trimmed, while
  // the blank inside the name is kept.
  const FixedRunResult r = w.Run(
      "0.1 click Canvas/按钮 A\n"
      "0.2 click Canvas/Panel/Toggle\n"
      "0.3 click  Canvas/按钮 A \n",
      1.0);
  EXPECT_EQ(r.end, End::Finished) << r.error;
  EXPECT_EQ(w.clicks, 2);
  EXPECT_TRUE(toggle.isOn());
}

TEST(HeadlessRunner, ShowActivatesAHiddenObjectSoThatItsControlsTakeClicks) {
  UiWorld w;
  eng::GameObject& panel = w.Widget("Panel", 0.f);
  // Two children share a name and a place, so only the index forms #0 and #1 can tell them apart.
  // While #1 is hidden the first click reaches #0; once shown, #1 lies on top and takes the
  // second, which gives two clicks.
  w.ButtonAt("Slot", 0.f, &panel);
  w.ButtonAt("Slot", 0.f, &panel).gameObject().SetActive(false);
  panel.SetActive(false);
  const FixedRunResult r = w.Run(
      "0.1 show Canvas/Panel\n"
      "0.2 click Canvas/Panel/#0\n"
      "0.3 show Canvas/Panel/#1\n"
      "0.4 show Canvas/Panel/#1\n"  // already shown: nothing changes
      "0.5 click Canvas/Panel/#1\n",
      1.0);
  EXPECT_EQ(r.end, End::Finished) << r.error;
  EXPECT_TRUE(panel.activeSelf());
  EXPECT_EQ(w.clicks, 2);
}

TEST(HeadlessRunner, ATapPressesInItsFrameReleasesInTheNextAndClicksWhatIsUnderIt) {
  UiWorld w;
  w.ButtonAt("B", 0.f);  // centred on the canvas: 490..590 x 920..1000
  std::vector<std::string> presses;
  // Notes each press and release with its frame and the pointer's x, cut to a whole number for the
  // comparison below.
  struct Presses : eng::Script<Presses> {
    std::vector<std::string>* out = nullptr;
    void Update() override {
      const eng::Input& in = world().input();
      if (in.GetMouseButtonDown() || in.GetMouseButtonUp())
        out->push_back(std::string(in.GetMouseButtonDown() ? "down" : "up") + " @" +
                       std::to_string(world().frameCount()) + " " +
                       std::to_string(static_cast<int>(in.mousePosition().x)));
    }
  };
  w.world.CreateObject("Presses").AddComponent<Presses>().out = &presses;
  // 0.1 s is frame 6 and 0.5 s is frame 30, each release coming one frame later. A tap without
  // coordinates goes to the middle of the screen, x = 540.
  const FixedRunResult r = w.Run("0.1 tap\n0.5 tap 10 10\n", 1.0);
  EXPECT_EQ(r.end, End::Finished) << r.error;
  EXPECT_EQ(presses,
            (std::vector<std::string>{"down @6 540", "up @7 540", "down @30 10", "up @31 10"}));
  EXPECT_EQ(w.clicks, 1);  // the centre tap hit the button; the corner one nothing
}

TEST(HeadlessRunner, RefusedShowsNameTheLineAndThePath) {
  struct Case {
    const char* path;
    const char* reason;
  };
  // An index past the last child counts as a missing object. For Closed/Inner the object exists,
  // but showing it cannot make it visible while its parent is hidden, and that is an error rather
  // than a silent success.
  for (const Case& c :
       {Case{"Canvas/Nothing", "no such object"}, Case{"Canvas/Panel/#5", "no such object"},
        Case{"Canvas/Closed/Inner", "still hidden"}}) {
    SCOPED_TRACE(c.path);
    UiWorld w;
    eng::GameObject& closed = w.Widget("Closed", -200.f);
    eng::GameObject& inner = w.Widget("Inner", 0.f, &closed);
    inner.SetActive(false);
    closed.SetActive(false);
    const FixedRunResult r = w.Run(std::string("\n0.5 show ") + c.path, 2.0);
    EXPECT_EQ(r.end, End::ScriptError);
    EXPECT_NE(r.error.find("script line 2"), std::string::npos) << r.error;
    EXPECT_NE(r.error.find(std::string("'") + c.path + "'"), std::string::npos) << r.error;
    EXPECT_NE(r.error.find(c.reason), std::string::npos) << r.error;
    EXPECT_FALSE(closed.activeSelf());  // the parent is not shown on the way
  }
}

TEST(HeadlessRunner, RefusedClicksNameTheLineAndThePath) {
  struct Case {
    const char* what;
    const char* path;
    const char* reason;
  };
  const Case cases[] = {
      {"absent", "Canvas/Nothing", "no such object"},
      {"hidden itself", "Canvas/Hidden", "hidden"},
      {"under a hidden parent", "Canvas/Closed/Inner", "hidden"},
      {"not interactable", "Canvas/Disabled", "not interactable"},
      {"disabled toggle", "Canvas/OffToggle", "not interactable"},
      {"not a control", "Canvas/Picture", "not a button"},
      {"covered by a later button", "Canvas/Under", "covered by 'Canvas/Over'"},
      {"covered by a plain image", "Canvas/Shaded", "nothing takes a click"},
      {"world object", "World", "not on a screen canvas"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The whole set of widgets is built afresh for each case, and the case only picks the path to
    // click. Places 100 apart just touch at this width, so the only overlaps are the intended
    // ones: Over on Under at 200 and Shade on Shaded at 300.
    UiWorld w;
    w.ButtonAt("Hidden", -300.f).gameObject().SetActive(false);
    eng::GameObject& closed = w.Widget("Closed", -200.f);
    w.ButtonAt("Inner", 0.f, &closed);
    closed.SetActive(false);
    w.ButtonAt("Disabled", -100.f).interactable = false;
    w.Widget("OffToggle", 0.f).AddComponent<eng::Toggle>().interactable = false;
    w.Widget("Picture", 100.f);
    w.ButtonAt("Under", 200.f);
    w.ButtonAt("Over", 200.f);
    w.ButtonAt("Shaded", 300.f);
    // Has an image but no button, so it stops the pointer without offering a control that the
    // message could name.
    w.Widget("Shade", 300.f);
    // A button outside any canvas: being a control is not enough to be clicked.
    w.world.CreateObject("World").AddComponent<eng::Button>();

    const FixedRunResult r = w.Run(std::string("# first\n0.2 key d\n0.5 click ") + c.path, 2.0);
    EXPECT_EQ(r.end, End::ScriptError);
    EXPECT_NE(r.error.find("script line 3"), std::string::npos) << r.error;
    EXPECT_NE(r.error.find(std::string("'") + c.path + "'"), std::string::npos) << r.error;
    EXPECT_NE(r.error.find(c.reason), std::string::npos) << r.error;
    EXPECT_EQ(w.clicks, 0);
    EXPECT_EQ(w.world.frameCount(), 29u);  // stopped before the frame the click was due in
  }
}

// A scroll turns the wheel over the view's centre, as the mouse does: a
// stack taller than its view goes back from its end (following) by one
// 90-pixel notch, and to its end again, following.
TEST(HeadlessRunner, AScrollTurnsTheWheelOverTheScrollView) {
  UiWorld w;
  eng::GameObject& view = w.Widget("View", 0.f);
  view.GetComponent<eng::RectTransform>()->sizeDelta = {300.f, 200.f};
  // Eight lines of 80 in a view 200 high leave much more to scroll than the 90 pixels of one
  // notch.
  view.AddComponent<eng::VerticalLayout>().childHeight = 80.f;
  auto& scroll = view.AddComponent<eng::ScrollView>();
  for (int i = 0; i < 8; ++i) w.world.CreateObject("Line", &view);
  const float max = eng::UiSystem::MaxScroll(view);
  // With less than one notch of room the view would stop at its start and max - 90 could not be
  // reached, so the test ends here instead.
  ASSERT_GT(max, 90.f);
  FixedRunResult r = w.Run("0.1 scroll Canvas/View 1\n", 0.5);
  EXPECT_EQ(r.end, End::Finished) << r.error;
  EXPECT_FALSE(scroll.following());
  EXPECT_FLOAT_EQ(scroll.Offset(max), max - 90.f);
  // Two notches forward ask for 180 pixels where only 90 are left: the move stops at the end, and
  // arriving there turns following on again.
  r = w.Run("0.1 scroll Canvas/View -2\n", 0.5);
  EXPECT_EQ(r.end, End::Finished) << r.error;
  EXPECT_TRUE(scroll.following());

  struct Case {
    const char* path;
    const char* reason;
  };
  for (const Case& c : {Case{"Canvas/Nothing", "no such object"}, Case{"Canvas/Hidden", "hidden"},
                        Case{"Canvas/Plain", "not a scroll view"},
                        Case{"Canvas/View", "something else is on top"}}) {
    SCOPED_TRACE(c.path);
    UiWorld v;
    eng::GameObject& hidden = v.Widget("Hidden", -300.f);
    hidden.AddComponent<eng::ScrollView>();
    hidden.SetActive(false);
    v.Widget("Plain", 200.f);
    v.Widget("View", 0.f).AddComponent<eng::ScrollView>();
    // Covers the centre of the view, where the wheel would turn, so the last case is refused
    // although its path names a real scroll view.
    v.ButtonAt("Over", 0.f);  // a later widget on top of the view
    r = v.Run(std::string("\n0.5 scroll ") + c.path + " 2", 2.0);
    EXPECT_EQ(r.end, End::ScriptError);
    EXPECT_NE(r.error.find("script line 2"), std::string::npos) << r.error;
    EXPECT_NE(r.error.find(std::string("cannot scroll '") + c.path + "'"), std::string::npos)
        << r.error;
    EXPECT_NE(r.error.find(c.reason), std::string::npos) << r.error;
  }
}

TEST(HeadlessRunner, WaitHoldsBackLaterActionsUntilItsObjectIsShown) {
  UiWorld w;
  // Hidden from the start, so the wait at 0.1 s cannot be met until the scheduled call shows the
  // panel.
  eng::GameObject& panel = w.Widget("Panel", 0.f);
  w.ButtonAt("Slot", 0.f, &panel);
  panel.SetActive(false);
  // Shown by the game at 2 s of game time (real time here, at scale 1).
  w.world.Schedule(panel.life(), 2.f, [&panel] { panel.SetActive(true); });
  const FixedRunResult r = w.Run(
      "0.1 wait Canvas/Panel\n"
      "0.2 click Canvas/Panel/Slot\n"  // due long before, run once the panel shows
      "0.3 key d\n",
      3.0);
  EXPECT_EQ(r.end, End::Finished) << r.error;
  EXPECT_EQ(w.clicks, 1);
  ASSERT_EQ(w.journal.size(), 1u);
  // The journal entry reads "key d @N"; the number behind the @ is the frame in which the key
  // came.
  const int frame = std::stoi(w.journal[0].substr(w.journal[0].find('@') + 1));
  // 2 s x 60 = frame 120. The key was due at 0.3 s, about frame 18, so a frame this late shows
  // that the wait held it back; the upper bound allows only a few frames for the delayed actions
  // to catch up.
  EXPECT_GE(frame, 120);  // only after the panel showed
  EXPECT_LE(frame, 123);
}

TEST(HeadlessRunner, AWaitNotMetWithin30SecondsNamesItsLine) {
  // An object that does not exist is waited for just like a hidden one, whereas click, show and
  // scroll refuse a missing path at once.
  for (const char* path : {"Canvas/Panel", "Canvas/Nothing"}) {
    SCOPED_TRACE(path);
    UiWorld w;
    w.Widget("Panel", 0.f).SetActive(false);
    // The wait starts at 1 s and gives up 30 s later, at 31 s. That comes before both the quit at
    // 40 s and the 60 s limit, so neither can end the run first.
    const FixedRunResult r = w.Run(std::string("# waits\n1 wait ") + path + "\n40 quit\n", 60.0);
    EXPECT_EQ(r.end, End::ScriptError);
    EXPECT_NE(r.error.find("script line 2"), std::string::npos) << r.error;
    EXPECT_NE(r.error.find(std::string("'") + path + "' was not shown within 30 s"),
              std::string::npos)
        << r.error;
    // The tolerance of 0.05 s is three frames.
    EXPECT_NEAR(r.realTime, 31.0, 0.05);
  }
}

}  // namespace
