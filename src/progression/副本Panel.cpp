/*
 * Turns a row of buttons into either the needle panel or a battle mode. Awake looks the needle
 * panel up once and gives each button its list position; OnButtonClick decides by that position,
 * so the order of the list in the scene matters.
 */
#include "progression/副本Panel.h"

#include <array>
#include <cstddef>
#include <string>

#include "battle/GameManager.h"
#include "platform/Log.h"
#include "platform/World.h"

namespace {

constexpr const char* kNeedlePanelPath = "Canvas/NeedlePanel";

// Modes of the buttons 1 to 5.
constexpr std::array<const char*, 5> kModes{"历练", "缉盗", "除魔", "卫道", "魔塔"};

}  // namespace

void 副本Panel::Awake() {
  needlePanelGo = eng::RefOf(world().FindPath(kNeedlePanelPath));
  if (!needlePanelGo)
    eng::Debug::Log(std::string("副本Panel: no ") + kNeedlePanelPath +
                    " in the scene; the needle button does nothing");
  for (std::size_t i = 0; i < list副本.size(); ++i) {
    eng::Button* button = list副本[i].get();
    if (button == nullptr) continue;
    button->AddListener([self = SelfRef(this), index = static_cast<int>(i)] {
      if (副本Panel* panel = self.get()) panel->OnButtonClick(index);
    });
  }
}

void 副本Panel::OnButtonClick(int index) {
  if (index == 0) {
    if (needlePanelGo) needlePanelGo->SetActive(true);
    return;
  }
  // The upper bound follows the size of kModes, so a button beyond the last mode does nothing.
  if (index < 1 || static_cast<std::size_t>(index) > kModes.size()) return;
  GameManager* game = GameManager::Instance.get();
  if (game == nullptr) return;
  game->isGame = true;
  // Button 0 has no mode, hence the shift by one: button 3 takes kModes[2], "除魔".
  game->current当前模式 = kModes[static_cast<std::size_t>(index - 1)];
}
