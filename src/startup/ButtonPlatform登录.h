#pragma once
// The login button: a press runs the interactive platform login.
#include "platform/Object.h"
#include "platform/Task.h"
#include "platform/Ui.h"

class PlatformLoginController;

class ButtonPlatform登录 : public eng::Script<ButtonPlatform登录> {
 public:
  eng::Ref<PlatformLoginController> loginController;  // scene

  void Start() override;

 private:
  eng::Ref<eng::Button> btLogin;  // the button on this object, taken at the first frame

  void OnButtonLogin();
  eng::Task<void> PlatformLogin();
};
