/*
 * Carries the start scene's sign-in from set-up to the kit's verdict. Awake reads the
 * configuration, then sets up the SDK, the login and the kit in that order; Start launches the
 * LoginState coroutine, which turns an earlier sign-in into a kit StartUp. The kit answers through
 * On防沉迷Result, the one place here that changes admitted. A failure in either stage is logged and
 * falls back to the login button. Callbacks and the coroutine hold a Ref to the controller and
 * test it, because the scene may be replaced while they wait.
 */
#include "startup/PlatformLoginController.h"

#include <nlohmann/json.hpp>
#include <stdexcept>

#include "platform/ComplianceKit.h"
#include "platform/Config.h"
#include "platform/Log.h"
#include "platform/PlatformSdk.h"
#include "platform/World.h"

namespace {

// A profile that does not yield a user identifier.
class ProfileError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A missing configuration and a missing key both give "", so callers cannot tell the two apart.
std::string ConfigValue(const eng::World& world, const char* key) {
  if (world.config == nullptr) return {};
  return world.config->Get(key).value_or(std::string());
}

eng::PlatformSdk& Sdk(const eng::World& world) {
  if (world.platformSdk == nullptr) throw std::runtime_error("no game platform");
  return *world.platformSdk;
}

eng::ComplianceKit& Kit(const eng::World& world) {
  if (world.complianceKit == nullptr) throw std::runtime_error("no compliance kit");
  return *world.complianceKit;
}

// The kit's result callback, by the result's code. The controller may be gone
// (the main scene replaced the start scene); then only the enter-game call runs.
void On防沉迷Result(const eng::Ref<PlatformLoginController>& self, eng::ComplianceKit& kit,
                    int code) {
  switch (code) {
    case 500:
      kit.EnterGame();
      if (self) {
        self->admitted = true;
        self->RefreshUI(false, true);
      }
      break;
    case 1000:
    case 1030:
    case 9002:
      // A later refusal takes back an earlier admission: after 500 and then 1000, admitted is
      // false again and GameStar ignores taps.
      if (self) {
        self->admitted = false;
        self->RefreshUI(true, false);
      }
      break;
    default:
      break;
  }
}

}  // namespace

std::string ReadUnionId(std::string_view profileJson) {
  // Parsing without exceptions keeps the parser's own message, which can quote the input, out of
  // the log.
  const nlohmann::json doc =
      nlohmann::json::parse(profileJson, nullptr, /*allow_exceptions=*/false);
  if (doc.is_discarded()) throw ProfileError("the profile is not valid JSON");
  if (!doc.is_object()) throw ProfileError("the profile is not a JSON object");
  auto it = doc.find("unionid");
  if (it == doc.end() || !it->is_string()) throw ProfileError("the profile has no unionid");
  return it->get<std::string>();
}

void LogSignInFailure(std::string_view what, const std::exception_ptr& error) {
  std::string line(what);
  // Rethrowing recovers the type behind the pointer. The pointer must not be null, so the callers
  // here pass std::current_exception() from inside a catch block.
  try {
    std::rethrow_exception(error);
  } catch (const eng::PlatformException& e) {
    line += std::string(": PlatformException: ") + e.what();
  } catch (const std::exception& e) {
    line += std::string(": error: ") + e.what();
  } catch (...) {
    line += ": unknown error";
  }
  eng::Debug::Log(line);
}

void PlatformLoginController::Awake() {
  // Must come first: the three set-up calls below use this value.
  clientID = ConfigValue(world(), "platform.clientId");
  // A refused set-up skips the rest of it and offers the login button.
  try {
    InitPlatformServices();
    Sdk(world()).InitLogin(clientID);
    Init防沉迷();
  } catch (...) {
    LogSignInFailure("platform set-up failed", std::current_exception());
    RefreshUI(true, false);
  }
}

void PlatformLoginController::Start() { eng::StartTask(world(), LoginState()); }

void PlatformLoginController::RefreshUI(bool login, bool gameStar) {
  if (eng::GameObject* o = loginGo.get()) o->SetActive(login);
  if (eng::GameObject* o = gameStarGo.get()) o->SetActive(gameStar);
}

void PlatformLoginController::InitPlatformServices() {
  eng::PlatformSdkConfig config;
  config.clientId = clientID;
  config.clientToken = ConfigValue(world(), "platform.clientToken");
  config.serverUrl = ConfigValue(world(), "platform.serverUrl");
  config.region = ConfigValue(world(), "platform.region");
  Sdk(world()).Init(config);
}

void PlatformLoginController::Init防沉迷() {
  // Throws before anything is registered when there is no kit. The result callback keeps a plain
  // reference to the kit, which must therefore outlive that callback; the controller may go first.
  eng::ComplianceKit& kit = Kit(world());
  eng::KitInitOptions options;
  options.gameId = clientID;
  options.useTimeLimit = true;
  options.usePaymentLimit = true;
  options.showSwitchAccount = false;
  kit.Init(
      options,
      [self = SelfRef(this), &kit](const eng::KitResult& result) {
        On防沉迷Result(self, kit, result.code);
      },
      [self = SelfRef(this)](const std::string& /*message: may carry user data*/) {
        eng::Debug::Log("防沉迷初始化异常");
        if (self) self->RefreshUI(true, false);
      });
}

eng::Task<void> PlatformLoginController::LoginState() {
  // After each wait this script may be gone: only `self` is touched then.
  const eng::Ref<PlatformLoginController> self = SelfRef(this);
  try {
    eng::PlatformSdk& sdk = Sdk(world());
    eng::ComplianceKit& kit = Kit(world());
    co_await sdk.GetCachedToken();
    // The start button waits for the kit's 500; a token alone admits nobody.
    if (self) self->RefreshUI(false, false);
    const eng::PlatformProfile profile = co_await sdk.GetProfile();
    // Not tied to self: the kit starts even if the controller is gone by now. An unreadable
    // profile throws before StartUp is called and lands in the catch below.
    kit.StartUp(true, ReadUnionId(profile.ToJson()));
  } catch (...) {
    LogSignInFailure("earlier sign-in not usable", std::current_exception());
    if (self) self->RefreshUI(true, false);
  }
}
