/*
 * Runs the pick-and-upgrade cycle for a list that a derived screen supplies through KeepList,
 * EntryLevel, AddLevelGain and RefreshUI. Toggle events fetch the list and pick the entry; before
 * the first event Update leaves the button alone and a press is refused. Update and the press both
 * ask CanUpgrade, so the button is shown by the same test that lets the upgrade run.
 */
#include "progression/TechniquePanel.h"

#include <cstddef>

#include "battle/GameManager.h"
#include "progression/LevelCost.h"
#include "progression/ScreenHelpers.h"

void TechniquePanel::Awake() {
  for (size_t i = 0; i < listToggle.size(); ++i) {
    eng::Toggle* toggle = listToggle[i].get();
    if (toggle == nullptr) continue;
    const int index = static_cast<int>(i);
    toggle->AddListener([this, index](bool on) { OnToggleChanged(on, index); });
  }
  if (btUpgrade) btUpgrade->AddListener([this] { OnButtonUpgrade(); });
}

void TechniquePanel::Update() {
  if (!kept_) return;
  progression::ShowButton(btUpgrade, CanUpgrade());
}

int64_t TechniquePanel::升级所需经验() const {
  // An entry at level 12 costs 20 x 12 x 12 = 2880.
  const int32_t* level = EntryLevel(currentIndex);
  return level ? LevelCost(*level) : 0;
}

int64_t TechniquePanel::升级所需银两() const { return 升级所需经验(); }

void TechniquePanel::OnToggleChanged(bool boo, int index) {
  KeepList();  // on every call, also when the toggle went off
  kept_ = true;
  if (!boo) return;
  currentIndex = index;
  RefreshUI();
  progression::Cue(&AudioManager::UIChose);
}

bool TechniquePanel::CanUpgrade() const {
  const DataPlayer* player = progression::PlayerRecord();
  const int32_t* level = EntryLevel(currentIndex);
  if (player == nullptr || level == nullptr) return false;
  // The sum is widened so that a level near the 32-bit limit cannot overflow. With the player at
  // level 5, an entry may go from 14 to 15 but not beyond.
  return int64_t{*level} < int64_t{player->level} + kLevelsAbovePlayer &&
         player->Exp >= 升级所需经验() && player->money >= 升级所需银两();
}

void TechniquePanel::OnButtonUpgrade() {
  GameManager* rules = GameManager::Instance.get();
  // Refused: nothing changes, nothing plays.
  if (!kept_ || rules == nullptr || !CanUpgrade()) return;
  DataPlayer& player = *progression::PlayerRecord();
  // Both prices are those of the level before the rise.
  const int64_t exp = 升级所需经验();
  const int64_t silver = 升级所需银两();
  // The narrowing loses nothing: CanUpgrade has just shown that the price does not exceed the
  // balance.
  player.Exp = static_cast<int32_t>(player.Exp - exp);
  rules->银两消耗与增加逻辑(static_cast<int>(silver), "消耗");
  int32_t& level = *EntryLevel(currentIndex);
  level += 1;
  AddLevelGain(currentIndex);
  rules->AttributeUpdate();
  RefreshUI();
  progression::Show(go升级提示, true);
  progression::Cue(&AudioManager::UIUpgrade);
}
