#include "app/GameApp.h"

#include <optional>
#include <utility>

#include "ads/AdManager.h"
#include "app/GameConfig.h"
#include "battle/GameManager.h"
#include "data/DataManager.h"
#include "platform/DataDir.h"
#include "scenes/MainScene.h"
#include "startup/AudioManager.h"

namespace {

constexpr const char* kAppName = "swordsman";

void Fail(std::string* error, std::string why) {
  if (error != nullptr) *error = std::move(why);
}

}  // namespace

GameApp::GameApp(GameAppOptions options) : options_(std::move(options)), settings_({}) {}

bool GameApp::Boot(std::string* error) {
  if (booted_) {
    Fail(error, "the game is already running");
    return false;
  }
  std::optional<std::filesystem::path> flag;
  if (!options_.dataDir.empty()) flag = options_.dataDir;
  const std::filesystem::path dir = eng::ResolveDataDir(flag, kAppName);
  std::string why;
  if (!eng::EnsureDir(dir, &why)) {
    Fail(error, "data folder " + dir.string() + ": " + why);
    return false;
  }
  booted_ = true;

  world_.dataDir = dir;
  settings_ = eng::SettingsStore(dir / "settings.json");
  settings_.Load();
  world_.settings = &settings_;
  world_.advertising = &ads_;
  std::optional<std::filesystem::path> configFlag;
  if (!options_.configFile.empty()) configFlag = options_.configFile;
  config_ = app::LoadGameConfig(configFlag);
  world_.config = &config_;
  world_.random().Seed(options_.seed);
  world_.RegisterScene(kMainSceneIndex, &BuildMainScene);
  world_.LoadSceneNow(kMainSceneIndex);
  return true;
}

bool GameApp::SaveGame(std::string* error) {
  DataManager* data = DataManager::Instance.get();
  return data == nullptr || data->Save(error);
}

bool GameApp::Quit(std::string* error) {
  if (world_.hasQuit()) return true;
  DataManager::lastSaveError.clear();
  world_.Quit();
  if (DataManager::lastSaveError.empty()) return true;
  if (error) *error = DataManager::lastSaveError;
  return false;
}

void ResetGameSingletons() {
  DataManager::Instance.reset();
  DataManager::lastSaveError.clear();
  GameManager::Instance.reset();
  AudioManager::Instance.reset();
  AdManager::Instance.reset();
}
