/*
 * Sets the world's time scale from whichever speed toggle is switched on.
 */
#include "progression/首页Panel.h"

#include <array>
#include <cstddef>

#include "platform/World.h"

namespace {

// Game speed by speed toggle index.
constexpr std::array<float, 3> kGameSpeeds{1.2f, 1.5f, 1.8f};

}  // namespace

void 首页Panel::Awake() {
  for (std::size_t i = 0; i < listToggle.size(); ++i) {
    eng::Toggle* toggle = listToggle[i].get();
    if (toggle == nullptr) continue;
    toggle->AddListener([self = SelfRef(this), index = static_cast<int>(i)](bool on) {
      if (首页Panel* panel = self.get()) panel->OnToggleChanged(on, index);
    });
  }
}

void 首页Panel::OnToggleChanged(bool boo, int index) {
  // A toggle going off is ignored, so a change from one speed to another is decided by the toggle
  // going on alone.
  if (!boo) return;
  if (index < 0 || static_cast<std::size_t>(index) >= kGameSpeeds.size()) return;
  world().timeScale = kGameSpeeds[static_cast<std::size_t>(index)];
}
