// The app bootstrap: data folder, settings, seed, the main scene and the save at quit.
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "GameFixture.h"
#include "app/GameApp.h"
#include "data/DataManager.h"
#include "scenes/MainScene.h"

namespace {

namespace fs = std::filesystem;

class GameAppTest : public GameFixture {};

TEST_F(GameAppTest, BootCreatesTheFolderLoadsTheMainSceneAndQuitSaves) {
  // Neither `nested` nor `data` exists yet, so Boot has to create the parent as well as the folder
  // itself.
  const fs::path dir = dataDir() / "nested" / "data";
  GameApp app(GameAppOptions{dir, 1, true});
  std::string error;
  ASSERT_TRUE(app.Boot(&error)) << error;

  EXPECT_TRUE(fs::is_directory(dir));
  EXPECT_EQ(app.world().dataDir, dir);
  EXPECT_EQ(app.world().settings, &app.settings());
  EXPECT_EQ(app.world().activeScene(), kMainSceneIndex);
  ASSERT_TRUE(DataManager::Instance);
  EXPECT_EQ(app.world().roots().front()->name, "DataManager");
  // Boot alone leaves no save.json. Checking this before the tick and the quit shows that the file
  // parsed below was not written by the boot.
  EXPECT_FALSE(fs::exists(dir / "save.json"));

  app.world().Tick(1.f / 60.f);
  app.Quit();
  const auto saved = nlohmann::json::parse(ReadFile(dir / "save.json"));
  EXPECT_EQ(saved.size(), 8u);
  EXPECT_EQ(saved["listPlayer"][0]["level"], 1);
}

TEST_F(GameAppTest, BootReadsTheSettingsBesideTheSave) {
  WriteFile(dataDir() / "settings.json", R"({"音量": {"type": "float", "value": 0.25}})");
  GameApp app(GameAppOptions{dataDir(), 1, true});
  ASSERT_TRUE(app.Boot(nullptr));
  EXPECT_EQ(app.settings().GetFloat("音量", -1.f), 0.25f);
  EXPECT_EQ(app.settings().file(), dataDir() / "settings.json");
}

TEST_F(GameAppTest, SeedDecidesTheRandomSequence) {
  // Each call is a fresh launch in the same folder, with the singletons reset before the app is
  // built. The draws follow Boot directly, without a tick, so equal results also need Boot itself
  // to use up the same share of the random sequence each time.
  const auto draws = [this](uint64_t seed) {
    ResetGameSingletons();
    GameApp app(GameAppOptions{dataDir(), seed, true});
    EXPECT_TRUE(app.Boot(nullptr));
    std::vector<int> out;
    for (int i = 0; i < 8; ++i) out.push_back(app.world().random().Range(0, 1000000));
    return out;
  };
  EXPECT_EQ(draws(7), draws(7));
  EXPECT_NE(draws(7), draws(8));
}

TEST_F(GameAppTest, BootRefusesAFolderThatCannotBeMadeAndASecondBoot) {
  // A plain file stands where the data folder should be, so the folder cannot be made, and the
  // error has to name the path.
  const fs::path file = dataDir() / "plain-file";
  WriteFile(file, "x");
  GameApp bad(GameAppOptions{file, 1, true});
  std::string error;
  EXPECT_FALSE(bad.Boot(&error));
  EXPECT_NE(error.find("plain-file"), std::string::npos);
  // A refused boot leaves the world bare: no scene is active, which reads as -1, and no settings
  // are attached.
  EXPECT_EQ(bad.world().activeScene(), -1);
  EXPECT_EQ(bad.world().settings, nullptr);

  GameApp app(GameAppOptions{dataDir(), 1, true});
  ASSERT_TRUE(app.Boot(&error));
  const size_t roots = app.world().roots().size();
  // Emptied so that the check after the second Boot cannot pass on text left from the earlier
  // failure.
  error.clear();
  EXPECT_FALSE(app.Boot(&error));
  EXPECT_FALSE(error.empty());
  EXPECT_EQ(app.world().roots().size(), roots);
}

TEST_F(GameAppTest, SecondLaunchRestoresTheGameAndWritesTheSameSave) {
  {
    // The inner block destroys the first app before the singletons are reset, so the second launch
    // can get the 55 only from the file.
    GameApp first(GameAppOptions{dataDir(), 1, true});
    ASSERT_TRUE(first.Boot(nullptr));
    DataManager::Instance->listPlayer[0]->Exp = 55;
    first.Quit();
  }
  const std::string before = ReadFile(savePath());
  ResetGameSingletons();

  GameApp second(GameAppOptions{dataDir(), 1, true});
  ASSERT_TRUE(second.Boot(nullptr));
  EXPECT_EQ(DataManager::Instance->listPlayer[0]->Exp, 55);
  second.Quit();
  // No tick runs between load and save, so the two files must match byte for byte; a field lost or
  // reformatted on loading shows up here.
  EXPECT_EQ(ReadFile(savePath()), before);
}

}  // namespace
