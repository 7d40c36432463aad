/*
 * Checks how a camera follows the object named "Player", in bare worlds without the battle scene.
 * A frame closes a share of the gap to the player's position plus (1, 3, -10), and that share is
 * five times the scaled frame time, capped at 1. The player is looked up when the component is
 * added, so the order of creation decides whether a camera follows at all.
 */
#include <gtest/gtest.h>

#include "battle/Camera_Ctr.h"
#include "platform/World.h"

namespace {

using eng::Vec3;

void ExpectNear(const Vec3& a, const Vec3& b) {
  EXPECT_NEAR(a.x, b.x, 1e-4f);
  EXPECT_NEAR(a.y, b.y, 1e-4f);
  EXPECT_NEAR(a.z, b.z, 1e-4f);
}

TEST(Camera_CtrTest, ClosesFiveTimesTheFrameTimeOfTheDistanceAndSnapsFromAFifthOfASecond) {
  struct Case {
    float realDt;
    float timeScale;
    float fraction;  // of the way to the target after one frame
  };
  // 0.1 s at 1.5 gives 5 * 0.15 = 0.75, while 0.25 s at 1.8 gives 2.25 and is capped at 1.
  for (const Case& c : {Case{0.f, 1.f, 0.f}, Case{1.f / 60, 1.f, 1.f / 12}, Case{0.1f, 1.f, 0.5f},
                        Case{0.2f, 1.f, 1.f}, Case{0.25f, 1.8f, 1.f}, Case{0.1f, 1.5f, 0.75f}}) {
    eng::World world;
    world.CreateObject("Player").localPosition = {10.f, 2.f, 0.f};
    eng::GameObject& cam = world.CreateObject("Main Camera");
    cam.AddComponent<Camera_Ctr>();
    world.Tick(0.f);  // first frame: starts, and does not move at dt 0
    ExpectNear(cam.position(), {0.f, 0.f, 0.f});
    world.timeScale = c.timeScale;
    world.Tick(c.realDt);
    const Vec3 target{11.f, 5.f, -10.f};
    SCOPED_TRACE(::testing::Message() << "dt " << c.realDt << " x " << c.timeScale);
    ExpectNear(cam.position(), target * c.fraction);
  }
}

TEST(Camera_CtrTest, WithoutAPlayerOrOnceItIsGoneTheCameraStays) {
  eng::World world;
  eng::GameObject& cam = world.CreateObject("Main Camera");
  cam.AddComponent<Camera_Ctr>();  // no "Player" yet: never found later either
  eng::GameObject& player = world.CreateObject("Player");
  world.Tick(0.25f);
  ExpectNear(cam.position(), {0.f, 0.f, 0.f});

  eng::GameObject& cam2 = world.CreateObject("Camera 2");
  cam2.AddComponent<Camera_Ctr>();
  // 5 * 0.25 is over 1, so this single frame reaches the target.
  world.Tick(0.25f);
  ExpectNear(cam2.position(), {1.f, 3.f, -10.f});
  world.Destroy(&player);
  player.localPosition = {50.f, 0.f, 0.f};
  world.Tick(0.25f);
  ExpectNear(cam2.position(), {1.f, 3.f, -10.f});
}

}  // namespace
