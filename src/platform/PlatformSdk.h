#pragma once
// The game-platform SDK as this machine has it: a local stand-in that runs the
// sign-in flow for real (start-up, login, a remembered token, the profile)
// with completions through the main-thread queue, and that tests can steer.
//
// Every failure is a PlatformException whose message names what failed and
// never carries a token, a configuration value or profile data.
#include <filesystem>
#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Task.h"

namespace eng {

class World;

// The SDK's own exception type.
class PlatformException : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The four values the SDK is started with (all from the configuration).
struct PlatformSdkConfig {
  std::string clientId;     // 18 lower-case letters and digits
  std::string clientToken;  // 40 letters and digits; a secret
  std::string serverUrl;    // https://…
  std::string region;       // "mainland" or "overseas"
};

// The configuration keys of the four values, in the order above.
inline constexpr const char* kPlatformConfigKeys[] = {"platform.clientId", "platform.clientToken",
                                                      "platform.serverUrl", "platform.region"};

// Form checks of the four values.
bool IsPlatformClientId(std::string_view v);
bool IsPlatformClientToken(std::string_view v);
bool IsHttpsUrl(std::string_view v);
bool IsPlatformRegion(std::string_view v);

// The signed-in player's profile.
struct PlatformProfile {
  std::string json;
  std::string ToJson() const { return json; }
};

class PlatformSdk {
 public:
  // Game seconds an interactive login takes.
  static constexpr float kLoginSeconds = 1.f;
  // The remembered token's file in the data folder (owner-only).
  static constexpr const char* kTokenFileName = "platform-token";

  // `unionId`: the user identifier the profiles carry.
  PlatformSdk(World& world, std::string unionId);
  PlatformSdk(const PlatformSdk&) = delete;
  PlatformSdk& operator=(const PlatformSdk&) = delete;

  // Start-up; a missing or malformed value fails naming its key. Once only.
  void Init(const PlatformSdkConfig& config);
  // Login initialisation with the client ID, after Init.
  void InitLogin(const std::string& clientId);

  // The interactive login: after kLoginSeconds a new token, remembered in the
  // data folder for later runs.
  Task<std::string> Login();
  // The token of an earlier sign-in on this device.
  Task<std::string> GetCachedToken();
  // The profile of the signed-in player.
  Task<PlatformProfile> GetProfile();

  // ---- For tests ---------------------------------------------------------
  enum class Op { Login, CachedToken, Profile };
  enum class Outcome {
    Normal,
    SdkError,      // completes with a PlatformException
    OtherError,    // completes with another error (std::runtime_error)
    SyncThrow,     // the call itself throws a PlatformException
    NoCompletion,  // never completes
  };
  struct Fault {
    Outcome outcome = Outcome::Normal;
    float delaySeconds = 0.f;  // extra game seconds before the completion
  };
  // Applies to every later call of `op` until changed.
  void Inject(Op op, Fault fault) { faults_[op] = fault; }
  // Replaces the profile's JSON text (profiles without "unionid", broken …).
  void SetProfileJson(std::string json) {
    profileJson_ = std::move(json);
    overrideProfile_ = true;
  }
  // Every call in order: "Init", "InitLogin", "Login", "GetCachedToken", "GetProfile".
  const std::vector<std::string>& calls() const { return calls_; }
  // The configuration Init received, and the client ID of InitLogin.
  const PlatformSdkConfig& startedWith() const { return config_; }
  const std::string& loginClientId() const { return loginClientId_; }
  std::filesystem::path tokenFile() const;

 private:
  template <class T>
  Task<T> Complete(Op op, float delay, std::function<T()> produce);
  void RequireStarted(const char* what) const;

  World& world_;
  std::string unionId_;
  PlatformSdkConfig config_;
  std::string loginClientId_;
  bool started_ = false;
  bool loginReady_ = false;
  std::map<Op, Fault> faults_;
  std::string profileJson_;
  bool overrideProfile_ = false;
  std::vector<std::string> calls_;
};

}  // namespace eng
