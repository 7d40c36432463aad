#include <gtest/gtest.h>

#include "platform/Picture.h"
#include "platform/Ui.h"
#include "platform/World.h"

using eng::GameObject;
using eng::Picture;
using eng::Vec2;

namespace {

void ExpectNear(Vec2 got, Vec2 want) {
  EXPECT_NEAR(got.x, want.x, 1e-3f);
  EXPECT_NEAR(got.y, want.y, 1e-3f);
}

}  // namespace

TEST(Picture, PlacedByTheWorldTransformWithTheCanvasCentreAtTheOrigin) {
  eng::World w;
  GameObject& canvas = w.CreateObject("Canvas");
  auto& c = canvas.AddComponent<eng::Canvas>();
  c.width = 1000.f;
  c.height = 2000.f;
  GameObject& holder = w.CreateObject("holder", &canvas);
  holder.localPosition = {0.f, 200.f, 0.f};
  holder.RotateZ(-90.f);  // clockwise: local +y points to world +x
  holder.localScale = {2.f, 2.f, 1.f};
  GameObject& o = w.CreateObject("bar", &holder);
  auto& bar = o.AddComponent<Picture>();
  bar.shape = Picture::Shape::Bar;
  bar.size = {10.f, 100.f};
  bar.pivot = {0.5f, 0.f};

  ExpectNear(*bar.ToCanvas({0.f, 0.f, 0.f}), {500.f, 1200.f});
  // The top of the bar: 100 up local +y, scaled by 2, turned to +x.
  ExpectNear(*bar.ToCanvas(bar.BoxPoint(0.5f, 1.f)), {700.f, 1200.f});
  ExpectNear(*bar.ToCanvas(bar.BoxPoint(0.f, 0.f)), {500.f, 1210.f});

  GameObject& loose = w.CreateObject("loose");
  EXPECT_FALSE(loose.AddComponent<Picture>().ToCanvas({}).has_value());
}

TEST(Picture, NeverTakesThePointer) {
  eng::World w;
  GameObject& canvas = w.CreateObject("Canvas");
  canvas.AddComponent<eng::Canvas>();
  GameObject& button = w.CreateObject("button", &canvas);
  button.AddComponent<eng::RectTransform>().Stretch();
  button.AddComponent<eng::Button>();
  GameObject& over = w.CreateObject("over", &canvas);  // later: drawn on top
  over.AddComponent<Picture>().size = {5000.f, 5000.f};
  const Vec2 centre{540.f, 960.f};
  EXPECT_EQ(eng::UiSystem::HitTest(w, centre), &button);
  button.SetActive(false);
  EXPECT_EQ(eng::UiSystem::HitTest(w, centre), nullptr);
}
