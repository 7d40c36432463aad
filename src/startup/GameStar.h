#pragma once
// The start button: once the player is admitted, a press loads the main scene.
#include "platform/Object.h"
#include "platform/Ui.h"

class PlatformLoginController;

class GameStar : public eng::Script<GameStar> {
 public:
  static constexpr int kMainSceneBuildIndex = 1;

  eng::Ref<eng::GameObject> goText加载中;             // scene: the loading text
  eng::Ref<eng::Button> btStar;                       // scene: the start button
  eng::Ref<PlatformLoginController> loginController;  // scene: whose admission counts

  void Awake() override;

 private:
  void OnButtonStar();
};
