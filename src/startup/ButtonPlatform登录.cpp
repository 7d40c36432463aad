#include "startup/ButtonPlatform登录.h"

#include "platform/ComplianceKit.h"
#include "platform/PlatformSdk.h"
#include "platform/World.h"
#include "startup/PlatformLoginController.h"

void ButtonPlatform登录::Start() {
  btLogin = gameObject().GetRef<eng::Button>();
  if (btLogin) btLogin->AddListener([self = SelfRef(this)] { self->OnButtonLogin(); });
}

void ButtonPlatform登录::OnButtonLogin() { eng::StartTask(world(), PlatformLogin()); }

eng::Task<void> ButtonPlatform登录::PlatformLogin() {
  // After each wait this script may be gone: only copies are touched then.
  const eng::Ref<PlatformLoginController> controller = loginController;
  eng::PlatformSdk* sdk = world().platformSdk;
  eng::ComplianceKit* kit = world().complianceKit;
  if (sdk == nullptr || kit == nullptr) co_return;
  try {
    co_await sdk->Login();
    const eng::PlatformProfile profile = co_await sdk->GetProfile();
    kit->StartUp(true, ReadUnionId(profile.ToJson()));
  } catch (const eng::PlatformException&) {
    LogSignInFailure("platform login failed", std::current_exception());
    if (controller) controller->RefreshUI(true, false);
  } catch (...) {
    // Any other failure ends the login silently; the login button stays.
  }
}
