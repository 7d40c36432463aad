// The window's periodic save: when it is due, and that it writes the game
// through the data manager's own save without pausing.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "RunnerTestSupport.h"
#include "app/GameApp.h"
#include "app/PeriodicSave.h"
#include "data/DataManager.h"
#include "platform/Audio.h"
#include "platform/Log.h"

namespace {

TEST(PeriodicSave, DueOncePerFiveMinutesOfWallClock) {
  app::PeriodicSave periodic;
  EXPECT_FALSE(periodic.Due(0.0));
  EXPECT_FALSE(periodic.Due(299.9));
  EXPECT_TRUE(periodic.Due(300.0));
  EXPECT_FALSE(periodic.Due(300.5));
  EXPECT_FALSE(periodic.Due(599.0));
  EXPECT_TRUE(periodic.Due(1000.0));  // a late check saves once, then the next is at 1200
  EXPECT_FALSE(periodic.Due(1100.0));
  EXPECT_TRUE(periodic.Due(1200.0));
}

TEST(PeriodicSave, SaveGameWritesTheSaveWithoutAPause) {
  runner_test::TempDir dir;
  eng::Debug::SetMuted(true);
  ResetGameSingletons();
  eng::RecordingAudioBackend audio;
  {
    GameApp game(GameAppOptions{dir.path() / "data", 1, true});
    game.world().audio = &audio;
    std::string error;
    ASSERT_TRUE(game.Boot(&error)) << error;
    for (int i = 0; i < 10; ++i) game.world().Tick(1.f / 60.f);
    const auto save = dir.path() / "data" / "save.json";
    EXPECT_FALSE(std::filesystem::exists(save));
    DataManager::Instance->listPlayer[0]->money = 4321;
    ASSERT_TRUE(game.SaveGame(&error)) << error;
    EXPECT_FALSE(game.world().paused());
    EXPECT_NE(runner_test::ReadAll(save).find("4321"), std::string::npos);
    EXPECT_TRUE(game.Quit(&error)) << error;
  }
  ResetGameSingletons();
  eng::Debug::SetMuted(false);
}

}  // namespace
