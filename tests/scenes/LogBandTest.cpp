// The home screen's message log keeps its own band: below the fighters' feet
// by more than a fallen fighter reaches, opaque over the field, and its lines
// left of the clear button.
#include <gtest/gtest.h>

#include "GameFixture.h"
#include "platform/Camera.h"
#include "platform/Ui.h"
#include "scenes/MainScene.h"

namespace {

class LogBandTest : public GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    world().RegisterScene(kMainSceneIndex, &BuildMainScene);
    world().LoadSceneNow(kMainSceneIndex);
    world().Tick(1.f / 60.f);
  }
};

TEST_F(LogBandTest, TheLogLiesBelowTheFieldAndHidesIt) {
  const eng::Camera* camera = world().mainCamera;
  ASSERT_NE(camera, nullptr);
  const eng::GameObject* panel = world().FindPath("Canvas/首页Panel/信息显示Panel");
  ASSERT_NE(panel, nullptr);
  const auto log = eng::UiSystem::ScreenRect(*panel);
  ASSERT_TRUE(log);
  // A fighter lying on the ground, rotated about his feet, reaches about 0.66
  // world units below them (his sword's tip).
  const float pixelsPerUnit = eng::kReferenceHeight / (2.f * camera->orthographicSize);
  const float feet =
      camera->WorldToViewportPoint(world().Find("Player")->position()).y * eng::kReferenceHeight;
  EXPECT_LT(log->y + log->h, feet - 0.7f * pixelsPerUnit);
  // Field art is drawn under the screen: an opaque panel hides whatever falls behind it.
  const auto* background = panel->GetComponent<eng::Image>();
  ASSERT_NE(background, nullptr);
  EXPECT_EQ(background->color.a, 1.f);

  // Five lines fit, and none runs under the clear button.
  const auto lines = eng::UiSystem::ScreenRect(*panel->Find("Layout"));
  const auto clear = eng::UiSystem::ScreenRect(*panel->Find("清空"));
  ASSERT_TRUE(lines && clear);
  EXPECT_GE(lines->h, 5.f * 48.f + 4.f * 6.f);
  EXPECT_LE(lines->x + lines->w, clear->x);
  EXPECT_GE(lines->y, log->y);
  EXPECT_LE(lines->y + lines->h, log->y + log->h);
}

}  // namespace
