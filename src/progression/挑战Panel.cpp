/*
 * Connects the boss buttons to their ladder index, draws the lock and cleared icons from
 * DataManager's boss list, and on a click either opens the preview for that index or sounds an
 * error. Buttons, icons and boss entries are matched by index alone, so the scene lists must share
 * one order.
 */
#include "progression/挑战Panel.h"

#include <algorithm>
#include <cstddef>

#include "data/DataManager.h"
#include "progression/BossLadder.h"
#include "progression/信息Panel.h"
#include "startup/AudioManager.h"

namespace {

void Show(const eng::Ref<eng::Image>& image, bool shown) {
  if (image) image->gameObject().SetActive(shown);
}

}  // namespace

void 挑战Panel::Awake() {
  for (std::size_t i = 0; i < listButton.size(); ++i) {
    eng::Button* button = listButton[i].get();
    if (button == nullptr) continue;
    // Holds a SelfRef instead of a bare this, so a click does nothing once the panel can no longer
    // be reached.
    button->AddListener([self = SelfRef(this), index = static_cast<int>(i)] {
      if (挑战Panel* panel = self.get()) panel->OnButtonClick(index);
    });
  }
}

void 挑战Panel::RefreshUI() { InitUI(); }

// Locked: the lock shows and the cleared icon keeps its state. Unlocked: no
// lock, and the cleared icon shows exactly when the boss is cleared.
void 挑战Panel::InitUI() {
  const DataManager* data = DataManager::Instance.get();
  if (data == nullptr) return;
  const std::size_t count =
      std::min({data->listBoss.size(), listImageLock.size(), listImage已通关.size()});
  for (std::size_t i = 0; i < count; ++i) {
    const DataBoss* boss = BossEntry(static_cast<int32_t>(i));
    // isLock true means the boss is open; false, or a missing entry, keeps the lock on screen.
    if (boss == nullptr || !boss->isLock) {
      Show(listImageLock[i], true);
      continue;
    }
    Show(listImageLock[i], false);
    Show(listImage已通关[i], boss->is通关);
  }
}

void 挑战Panel::OnButtonClick(int index) {
  AudioManager* audio = AudioManager::Instance.get();
  if (!BossChallengeable(index)) {
    if (audio != nullptr) audio->UIError();
    return;
  }
  if (go信息panel) {
    go信息panel->SetActive(true);
    if (信息Panel* preview = go信息panel->GetComponent<信息Panel>()) preview->SetData(index);
  }
  if (audio != nullptr) audio->UIChose();
}
