#pragma once
// The start scene's sign-in: sets up the game platform and the compliance kit
// at creation, checks for an earlier sign-in at its first frame, applies the
// kit's decisions, and alone decides through RefreshUI whether the login
// button or the start button is shown.
#include <exception>
#include <string>
#include <string_view>

#include "platform/Object.h"
#include "platform/Task.h"

class PlatformLoginController : public eng::Script<PlatformLoginController> {
 public:
  eng::Ref<eng::GameObject> loginGo;     // scene: the login button's object
  eng::Ref<eng::GameObject> gameStarGo;  // scene: the start button's object
  std::string clientID;                  // from the configuration at creation
  // Set by the kit's code 500 and cleared by 1000, 1030 and 9002: the start
  // button takes taps only while it is set.
  bool admitted = false;

  void Awake() override;
  void Start() override;

  // Shows the login object exactly when `login`, then the start object
  // exactly when `gameStar`.
  void RefreshUI(bool login, bool gameStar);

 private:
  void InitPlatformServices();
  void Init防沉迷();
  eng::Task<void> LoginState();
};

// The value under "unionid" of a profile's JSON text; "" passes. Throws a
// fixed-text error (never quoting the profile) when the text is not JSON or
// "unionid" is missing, null or not a string.
std::string ReadUnionId(std::string_view profileJson);

// Writes one debug-log line "<what>: <kind>: <message>" for a sign-in failure;
// the SDK's messages carry no secrets, and nothing else is added.
void LogSignInFailure(std::string_view what, const std::exception_ptr& error);
