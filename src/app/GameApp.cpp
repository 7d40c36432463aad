#include "app/GameApp.h"

#include <map>
#include <optional>
#include <utility>

#include "ads/AdManager.h"
#include "app/GameConfig.h"
#include "battle/GameManager.h"
#include "data/DataManager.h"
#include "platform/DataDir.h"
#include "scenes/MainScene.h"
#include "scenes/StartScene.h"
#include "startup/AudioManager.h"

namespace {

constexpr const char* kDefaultUnionId = "test-union-0001";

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
  const std::filesystem::path dir = eng::ResolveDataDir(flag, app::kAppName);
  std::string why;
  if (!eng::EnsureDir(dir, &why)) {
    Fail(error, "data folder " + dir.string() + ": " + why);
    return false;
  }
  // Set only once the folder exists, so a Boot that failed above can be tried again on the same
  // object.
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
  MakeStandIns();
  world_.RegisterScene(kStartSceneIndex, &BuildStartScene);
  world_.RegisterScene(kMainSceneIndex, &BuildMainScene);
  // Comes last because scripts read the world's settings, configuration and ad service as soon as
  // they wake.
  world_.LoadSceneNow(options_.mainScene ? kMainSceneIndex : kStartSceneIndex);
  return true;
}

void GameApp::MakeStandIns() {
  platformSdk_ = std::make_unique<eng::PlatformSdk>(
      world_, config_.Get("standin.platform.unionid").value_or(kDefaultUnionId));
  // Malformed stand-in values were named at load; their defaults hold then.
  const auto policy = eng::ParseKitPolicy(config_.Get("standin.kit.policy").value_or(""));
  const auto delay = eng::ParseKitDelay(config_.Get("standin.kit.delaySeconds").value_or(""));
  complianceKit_ = std::make_unique<eng::ComplianceKit>(
      world_, policy.value_or(std::map<std::string, int, std::less<>>{}),
      delay.value_or(eng::ComplianceKit::kDefaultDelaySeconds));
  world_.platformSdk = platformSdk_.get();
  world_.complianceKit = complianceKit_.get();
}

bool GameApp::SaveGame(std::string* error) {
  DataManager* data = DataManager::Instance.get();
  // With no DataManager there is nothing to save, which counts as success.
  return data == nullptr || data->Save(error);
}

bool GameApp::Quit(std::string* error) {
  if (world_.hasQuit()) return true;
  // Cleared first so that an error left by an earlier save is not reported as a failure of this
  // quit.
  DataManager::lastSaveError.clear();
  world_.Quit();
  if (DataManager::lastSaveError.empty()) return true;
  if (error) *error = DataManager::lastSaveError;
  return false;
}

// These handles are static and outlive a GameApp; a leftover AdManager handle, for instance, would
// make the next game's manager destroy itself.
void ResetGameSingletons() {
  DataManager::Instance.reset();
  DataManager::lastSaveError.clear();
  GameManager::Instance.reset();
  AudioManager::Instance.reset();
  AdManager::Instance.reset();
}
