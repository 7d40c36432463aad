/*
 * Ticks a world that holds damage popups and checks how far they rise, in which direction and when
 * they disappear. The popups are watched through eng::Ref, which tests false once its object is
 * gone, so a test can ask about a popup after its removal.
 */
#include <gtest/gtest.h>

#include "battle/ItemDamagePos.h"
#include "platform/Ui.h"
#include "platform/World.h"

namespace {

eng::GameObject& AddPopup(eng::World& world, eng::GameObject& canvas) {
  eng::GameObject& popup = world.CreateObject("Popup", &canvas);
  popup.AddComponent<ItemDamagePos>();
  return popup;
}

TEST(ItemDamagePosTest, RisesInCanvasUnitsAlongItsOwnUpAxisAndGoesAfterTwoGameSeconds) {
  eng::World world;
  // A scale other than 1 shows that both the rise and the lifetime run on game time, not on the
  // real time passed to Tick.
  world.timeScale = 1.8f;
  eng::GameObject& actor = world.CreateObject("Player");
  actor.localScale = {3.f, 3.f, 3.f};  // world scale plays no part
  actor.localRotation = eng::Quat::AxisAngle({0.f, 1.f, 0.f}, 90.f);
  eng::GameObject& canvas = world.CreateObject("CanvasDamage", &actor);
  canvas.AddComponent<eng::Canvas>().worldSpace = true;
  eng::GameObject& straight = AddPopup(world, canvas);
  eng::GameObject& tilted = AddPopup(world, canvas);
  tilted.RotateZ(90.f);  // its up axis points along the canvas's -x
  const eng::Ref<eng::GameObject> a = straight.ref(), b = tilted.ref();

  // 60 frames (the first one starts and moves it) x 1/60 s x 1.8 x 300.
  for (int frame = 0; frame < 60; ++frame) world.Tick(1.f / 60);
  EXPECT_NEAR(a->localPosition.y, 540.f, 0.1f);
  EXPECT_NEAR(a->localPosition.x, 0.f, 1e-3f);
  EXPECT_NEAR(b->localPosition.x, -540.f, 0.1f);
  EXPECT_NEAR(b->localPosition.y, 0.f, 0.1f);

  // 2 game seconds are about 1.11 real seconds at 1.8.
  for (int frame = 60; frame < 66; ++frame) world.Tick(1.f / 60);
  // 66 ticks make 66 x 1.8 / 60 = 1.98 game seconds, just short of two; the four ticks below bring
  // it to 2.1.
  EXPECT_TRUE(a);
  for (int frame = 66; frame < 70; ++frame) world.Tick(1.f / 60);
  EXPECT_FALSE(a);
  EXPECT_FALSE(b);
}

TEST(ItemDamagePosTest, PopupsInQuickSuccessionGoEachTwoSecondsAfterItsOwnStart) {
  eng::World world;
  eng::GameObject& canvas = world.CreateObject("CanvasDamage");
  canvas.AddComponent<eng::Canvas>().worldSpace = true;
  const eng::Ref<eng::GameObject> first = AddPopup(world, canvas).ref();
  // A popup's two seconds count from its first tick, not from its creation. Steps of 0.25 are
  // exact in binary, so the sums meet 2.25 and 2.5 without rounding error.
  world.Tick(0.25f);  // first starts at 0.25
  const eng::Ref<eng::GameObject> second = AddPopup(world, canvas).ref();
  world.Tick(0.25f);                              // second starts at 0.5
  for (int i = 0; i < 6; ++i) world.Tick(0.25f);  // 2.0
  // At 2.0 the first popup has lived 1.75 seconds, as its start was at 0.25.
  EXPECT_TRUE(first);
  world.Tick(0.25f);  // 2.25
  EXPECT_FALSE(first);
  EXPECT_TRUE(second);
  world.Tick(0.25f);  // 2.5
  EXPECT_FALSE(second);
}

}  // namespace
