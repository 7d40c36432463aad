// The scroll view: wheel and drag scroll a stack kept inside its rectangle;
// it follows the newest child until scrolled away from the end, and again
// once scrolled back to it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Ui.h"
#include "platform/World.h"

using eng::GameObject;
using eng::PointerEvent;
using eng::Vec2;

namespace {

constexpr Vec2 kCentre{540.f, 960.f};  // the view's centre; it spans y 910..1010

// A 200 x 100 view at the canvas centre holding lines 40 high, 10 apart.
struct Log {
  eng::World w;
  GameObject* view = nullptr;
  std::vector<GameObject*> lines;
  int clicks = 0;

  explicit Log(int count) {
    GameObject& canvas = w.CreateObject("Canvas");
    canvas.AddComponent<eng::Canvas>();
    view = &w.CreateObject("view", &canvas);
    view->AddComponent<eng::RectTransform>().sizeDelta = {200.f, 100.f};
    view->AddComponent<eng::VerticalLayout>().spacing = 10.f;
    view->AddComponent<eng::ScrollView>();
    for (int i = 0; i < count; ++i) AddLine();
  }
  GameObject& AddLine() {
    GameObject& l = w.CreateObject("line" + std::to_string(lines.size()), view);
    l.AddComponent<eng::RectTransform>().sizeDelta = {0.f, 40.f};
    lines.push_back(&l);
    return l;
  }
  float Bottom(size_t i) const { return eng::UiSystem::ScreenRect(*lines[i])->y; }
  const eng::ScrollView& scroll() const { return *view->GetComponent<eng::ScrollView>(); }
  void Wheel(float notches, Vec2 at = kCentre) {
    w.input().QueueWheel({at, notches});
    w.Tick(1.f / 60.f);
  }
  // A press, one move per frame, then the release where the last move ended.
  void Drag(Vec2 from, const std::vector<float>& ys) {
    w.input().QueuePointer({PointerEvent::Kind::Down, from});
    w.Tick(1.f / 60.f);
    Vec2 at = from;
    for (float y : ys) {
      at.y = y;
      w.input().QueuePointer({PointerEvent::Kind::Move, at});
      w.Tick(1.f / 60.f);
    }
    w.input().QueuePointer({PointerEvent::Kind::Up, at});
    w.Tick(1.f / 60.f);
  }
};

TEST(ScrollView, WheelScrollsBackAndTheViewFollowsAgainAtTheEnd) {
  Log log(10);  // 490 tall in a 100 view: 390 to scroll
  EXPECT_TRUE(log.scroll().following());
  EXPECT_FLOAT_EQ(log.Bottom(9), 910.f);  // the newest line ends at the view's bottom

  log.Wheel(1.f);  // one notch back: 90 up
  EXPECT_FALSE(log.scroll().following());
  EXPECT_FLOAT_EQ(log.Bottom(9), 820.f);
  const float firstBefore = log.Bottom(0);
  log.AddLine();  // a new line does not pull the view while the player reads back
  EXPECT_FLOAT_EQ(log.Bottom(0), firstBefore);

  log.Wheel(1.f, {100.f, 100.f});  // outside the view: nothing
  EXPECT_FLOAT_EQ(log.Bottom(0), firstBefore);

  log.Wheel(-1.f);  // 390 of 440: not yet at the end
  EXPECT_FALSE(log.scroll().following());
  log.Wheel(-1.f);  // clamped at the end: follows again
  EXPECT_TRUE(log.scroll().following());
  EXPECT_FLOAT_EQ(log.Bottom(10), 910.f);
  log.AddLine();
  EXPECT_FLOAT_EQ(log.Bottom(11), 910.f);

  log.Wheel(100.f);  // far back: the first line at the top, no further
  EXPECT_FLOAT_EQ(log.Bottom(0), 1010.f - 40.f);
  EXPECT_FALSE(log.scroll().following());
}

TEST(ScrollView, DragMovesTheStackWithThePointerAndIsNoClick) {
  Log log(10);
  log.lines[8]->AddComponent<eng::Button>().AddListener([&log] { ++log.clicks; });
  // Line 8 sits at y 960..1000 while following; drag it down by 100.
  log.Drag({540.f, 980.f}, {960.f, 900.f, 880.f});
  EXPECT_EQ(log.clicks, 0) << "a drag over a button is no click";
  EXPECT_FALSE(log.scroll().following());
  EXPECT_FLOAT_EQ(log.Bottom(9), 910.f - 100.f);
  // Dragging up past the end clamps there and follows again.
  log.Drag({540.f, 920.f}, {1000.f, 1300.f});
  EXPECT_TRUE(log.scroll().following());
  EXPECT_FLOAT_EQ(log.Bottom(9), 910.f);
  // A press that moves less than the threshold is still a click, and scrolls nothing.
  log.Drag({540.f, 980.f}, {985.f, 990.f});
  EXPECT_EQ(log.clicks, 1);
  EXPECT_TRUE(log.scroll().following());
}

TEST(ScrollView, LinesScrolledOutOfViewTakeNoPointer) {
  Log log(10);
  log.lines[0]->AddComponent<eng::Button>().AddListener([&log] { ++log.clicks; });
  // Line 0 lies far above the view while it follows the end.
  const auto r = eng::UiSystem::ScreenRect(*log.lines[0]);
  ASSERT_TRUE(r);
  ASSERT_GT(r->y, 1010.f);
  EXPECT_EQ(eng::UiSystem::HitTest(log.w, r->center()), nullptr);
  // Scrolled back into view, it takes the click.
  log.Wheel(100.f);
  log.Drag(eng::UiSystem::ScreenRect(*log.lines[0])->center(), {});
  EXPECT_EQ(log.clicks, 1);
}

TEST(ScrollView, AStackThatFitsDoesNotScroll) {
  Log log(2);
  log.Wheel(3.f);
  log.Drag({540.f, 990.f}, {900.f});
  EXPECT_FLOAT_EQ(log.Bottom(0), 970.f);
  EXPECT_TRUE(log.scroll().following());
}

}  // namespace
