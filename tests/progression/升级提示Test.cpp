// The upgrade popup: its rise, its 2 game seconds at any speed, its return.
#include <gtest/gtest.h>

#include <cmath>

#include "ProgressionFixture.h"
#include "progression/升级提示.h"

namespace {

class 升级提示Test : public ProgressionFixture, public ::testing::WithParamInterface<float> {
 protected:
  eng::GameObject& popup() { return At("Canvas/升级提示"); }
};

TEST_P(升级提示Test, RisesForTwoGameSecondsThenHidesAndReturnsWithOneStepOfDrift) {
  world().timeScale = GetParam();
  const float dt = kFrame * GetParam();
  const eng::Vec3 start = popup().position();
  popup().SetActive(true);
  int frames = 0;
  float shownFor = 0.f;
  while (popup().activeSelf() && frames < 1000) {
    Frame();
    ++frames;
    shownFor += dt;
    if (frames == 10) {
      // A second activation while shown changes nothing: the rise runs on.
      popup().SetActive(true);
      EXPECT_NEAR(popup().position().y - start.y, 200.f * 10 * dt, 0.01f);
    }
  }
  EXPECT_GE(shownFor, 2.f - 1e-4f);
  EXPECT_LT(shownFor, 2.f + dt);
  EXPECT_NEAR(frames * kFrame, 2.f / GetParam(), kFrame + 1e-4f);  // real seconds
  // Back at the start, plus the step of the frame that hid it.
  EXPECT_NEAR(popup().position().y, start.y + 200.f * dt, 1e-3f);
  EXPECT_FLOAT_EQ(popup().position().x, start.x);

  // The next showing starts from there, and its rise shows on the screen.
  const auto before = eng::UiSystem::ScreenRect(popup());
  popup().SetActive(true);
  Frame();  // its first frame also rises one step
  const auto after = eng::UiSystem::ScreenRect(popup());
  ASSERT_TRUE(before && after);
  EXPECT_NEAR(after->y - before->y, 200.f * dt, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Speeds, 升级提示Test, ::testing::Values(1.f, 1.2f, 1.5f, 1.8f));

// At the top of its rise the popup is still inside the canvas.
TEST_F(升级提示Test, ItsWholeRiseStaysOnTheScreen) {
  const auto rect = eng::UiSystem::ScreenRect(popup());
  ASSERT_TRUE(rect);
  EXPECT_GE(rect->y, 0.f);
  EXPECT_LE(rect->y + rect->h + 400.f + 200.f * kFrame * 2.f, eng::kReferenceHeight);
}

}  // namespace
