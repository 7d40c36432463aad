#pragma once
// What the front ends run: the engine world with the game's data folder,
// settings store, configuration, random seed, the platform and compliance-kit
// stand-ins and the scenes. Boot() loads the start scene (or the main scene);
// Quit() delivers the quit and destroy steps, which write the saved game.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>

#include "platform/Advertising.h"
#include "platform/ComplianceKit.h"
#include "platform/Config.h"
#include "platform/PlatformSdk.h"
#include "platform/Settings.h"
#include "platform/World.h"

struct GameAppOptions {
  GameAppOptions(std::filesystem::path dataDirIn = {}, uint64_t seedIn = 1,
                 bool mainSceneIn = false, std::filesystem::path configFileIn = {})
      : dataDir(std::move(dataDirIn)),
        seed(seedIn),
        mainScene(mainSceneIn),
        configFile(std::move(configFileIn)) {}

  std::filesystem::path dataDir;  // empty: the default data folder
  uint64_t seed;
  bool mainScene;                    // boot straight into the main scene, not the start scene
  std::filesystem::path configFile;  // empty: the default configuration file
};

class GameApp {
 public:
  explicit GameApp(GameAppOptions options);
  GameApp(const GameApp&) = delete;
  GameApp& operator=(const GameApp&) = delete;

  eng::World& world() { return world_; }

  // Resolves and creates the data folder, loads settings.json from it as
  // world().settings, reads the configuration once as world().config, seeds the random source,
  // registers the main scene (build index 1) and loads it. False, with the reason in `*error` (if
  // given), when the folder cannot be made or the app was already booted.
  bool Boot(std::string* error);

  // Writes the saved game now through the data manager's own save, as a
  // pause would, without pausing. False (reason in `*error`) when it failed.
  bool SaveGame(std::string* error = nullptr);

  // The quit steps, then the destroy steps (the data manager saves in both).
  // False, with the reason in `*error` (if given), when the last save failed.
  bool Quit(std::string* error = nullptr);

  const eng::SettingsStore& settings() const { return settings_; }
  const eng::Config& config() const { return config_; }

 private:
  void MakeStandIns();

  GameAppOptions options_;
  eng::SettingsStore settings_;  // before world_: outlives it
  eng::Config config_;
  eng::World world_;
  eng::AdService ads_{world_};  // after world_: stops before the world goes
  // After world_: freed first (their delayed completions die with the world).
  std::unique_ptr<eng::PlatformSdk> platformSdk_;
  std::unique_ptr<eng::ComplianceKit> complianceKit_;
  bool booted_ = false;
};

// Clears the published instance of every game singleton, so that the next
// scene load publishes new ones (tests, between cases). Add new singletons here.
void ResetGameSingletons();
