#include "startup/GameStar.h"

#include "platform/World.h"
#include "startup/PlatformLoginController.h"

void GameStar::Awake() {
  if (btStar) btStar->AddListener([self = SelfRef(this)] { self->OnButtonStar(); });
}

void GameStar::OnButtonStar() {
  // Taps before the kit admitted the player change nothing.
  if (!loginController || !loginController->admitted) return;
  world().LoadScene(kMainSceneBuildIndex);  // takes effect after this step
  gameObject().SetActive(false);
  if (eng::GameObject* text = goText加载中.get()) text->SetActive(true);
}
