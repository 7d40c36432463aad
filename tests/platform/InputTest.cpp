#include <gtest/gtest.h>

#include "platform/Input.h"
#include "platform/Ui.h"
#include "platform/World.h"

using eng::PointerEvent;

TEST(InputPointer, APressAndItsReleaseNeverLandInOneFrame) {
  eng::Input in;
  in.QueuePointer({PointerEvent::Kind::Down, {10.f, 20.f}});
  in.QueuePointer({PointerEvent::Kind::Up, {30.f, 40.f}});
  in.QueuePointer({PointerEvent::Kind::Down, {50.f, 60.f}});
  in.BeginFrame();
  EXPECT_TRUE(in.GetMouseButtonDown());
  EXPECT_FALSE(in.GetMouseButtonUp());
  EXPECT_TRUE(in.GetMouseButton());
  EXPECT_EQ(in.pointerEvents().size(), 1u);
  // The release waited; the press after it may share its frame.
  in.BeginFrame();
  EXPECT_TRUE(in.GetMouseButtonUp());
  EXPECT_TRUE(in.GetMouseButtonDown());
  EXPECT_EQ(in.mousePosition(), (eng::Vec2{50.f, 60.f}));
  in.BeginFrame();
  EXPECT_FALSE(in.GetMouseButtonDown());
  EXPECT_FALSE(in.GetMouseButtonUp());
  EXPECT_TRUE(in.pointerEvents().empty());
}

TEST(InputPointer, AClickPressesInOneFrameAndFiresInTheNext) {
  eng::World w;
  eng::GameObject& canvas = w.CreateObject("Canvas");
  canvas.AddComponent<eng::Canvas>();
  eng::GameObject& b = w.CreateObject("b", &canvas);
  b.AddComponent<eng::RectTransform>().Stretch();
  b.AddComponent<eng::Image>();
  int clicks = 0;
  b.AddComponent<eng::Button>().AddListener([&] { ++clicks; });
  w.input().QueuePointer({PointerEvent::Kind::Down, {100.f, 100.f}});
  w.input().QueuePointer({PointerEvent::Kind::Up, {100.f, 100.f}});
  w.Tick(1.f / 60.f);
  EXPECT_EQ(clicks, 0);
  EXPECT_TRUE(w.input().GetMouseButtonDown());
  w.Tick(1.f / 60.f);
  EXPECT_EQ(clicks, 1);
  EXPECT_FALSE(w.input().GetMouseButtonDown());
}
