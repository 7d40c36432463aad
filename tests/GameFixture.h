#pragma once
// GameFixture: a test with its own engine World whose data folder is a fresh
// temporary directory (removed afterwards), a settings store in that folder
// set as world().settings, the debug log muted (captures still see it), and
// the game singletons reset before and after the test.
//
//   class BagTest : public GameFixture {};
//   TEST_F(BagTest, Something) {
//     DataManager& data = AddDataManager();  // root "DataManager", set up at once
//     ...
//     world().Quit();                         // quit and destroy steps: writes the save
//     EXPECT_TRUE(std::filesystem::exists(savePath()));
//   }
//
// Restart() quits the current world and opens a new one on the same data
// folder, as a second launch of the app would.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <string_view>

#include "app/GameApp.h"
#include "data/DataManager.h"
#include "platform/Log.h"
#include "platform/Settings.h"
#include "platform/World.h"

class GameFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    static int counter = 0;
    std::string name = std::string("game-") +
                       ::testing::UnitTest::GetInstance()->current_test_info()->name() + "-" +
                       std::to_string(::getpid()) + "-" + std::to_string(counter++);
    for (char& c : name)
      if (c == '/') c = '_';
    dataDir_ = std::filesystem::temp_directory_path() / name;
    std::filesystem::remove_all(dataDir_);
    std::filesystem::create_directories(dataDir_);
    eng::Debug::SetMuted(true);
    ResetGameSingletons();
    OpenWorld();
  }

  void TearDown() override {
    world_.reset();
    ResetGameSingletons();
    eng::Debug::SetMuted(false);
    std::error_code ec;
    std::filesystem::remove_all(dataDir_, ec);
  }

  eng::World& world() { return *world_; }
  eng::SettingsStore& settings() { return *settings_; }
  const std::filesystem::path& dataDir() const { return dataDir_; }
  std::filesystem::path savePath() const { return dataDir_ / "save.json"; }

  // A root object "DataManager" with its script; its set-up runs inside the call.
  DataManager& AddDataManager() {
    return world().CreateObject("DataManager").AddComponent<DataManager>();
  }

  // Quits the current world, resets the singletons and opens a new world on the same folder.
  void Restart() {
    world_->Quit();
    world_.reset();
    ResetGameSingletons();
    OpenWorld();
  }

  void WriteFile(const std::filesystem::path& file, std::string_view bytes) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  }
  static std::string ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }

 private:
  void OpenWorld() {
    settings_ = std::make_unique<eng::SettingsStore>(dataDir_ / "settings.json");
    settings_->Load();
    world_ = std::make_unique<eng::World>();
    world_->dataDir = dataDir_;
    world_->settings = settings_.get();
  }

  std::filesystem::path dataDir_;
  std::unique_ptr<eng::SettingsStore> settings_;
  std::unique_ptr<eng::World> world_;  // after settings_: freed first
};
