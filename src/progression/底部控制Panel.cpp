/*
 * Routes each tab that is turned on to the screen behind it, and keeps part of the bar locked for
 * new players. Awake wires the toggles and then applies the lock once; a later change of level
 * shows only when 判断按钮是否解锁 is called again. Screens are refreshed through their own methods or by
 * switching one of their toggles off and on.
 */
#include "progression/底部控制Panel.h"

#include <cstddef>

#include "battle/GameManager.h"
#include "data/DataManager.h"
#include "platform/Settings.h"
#include "platform/World.h"
#include "progression/角色Panel.h"
#include "startup/AudioManager.h"

namespace {

// The key is part of the stored settings: under another name, earlier unlocks would no longer be
// found.
constexpr const char* kUnlockKey = "按钮是否解锁";
constexpr const char* kUnlockValue = "是";
constexpr int32_t kUnlockLevel = 10;

bool PlayerReachedUnlockLevel() {
  const DataManager* data = DataManager::Instance.get();
  if (data == nullptr || data->listPlayer.empty() || !data->listPlayer[0]) return false;
  return data->listPlayer[0]->level >= kUnlockLevel;
}

// Turns a toggle off, then on: its screen reports "on" and refreshes afresh.
void Retoggle(const eng::Ref<eng::Toggle>& toggle) {
  // Switching on a toggle that is already on might report no change, so it is turned off first.
  if (!toggle) return;
  toggle->SetIsOn(false);
  toggle->SetIsOn(true);
}

// Entry toggle 0 of an arts or moves screen: the screen picks entry 0.
void ReselectFirst(const std::vector<eng::Ref<eng::Toggle>>& toggles) {
  // For the screens built on TechniquePanel, the off event already fetches the list, and the on
  // event picks entry 0 and redraws.
  if (!toggles.empty()) Retoggle(toggles.front());
}

}  // namespace

void 底部控制Panel::Awake() {
  for (const eng::Ref<eng::Toggle>& ref : listToggle) {
    eng::Toggle* toggle = ref.get();
    if (toggle == nullptr) continue;
    // The tab's name is read when the event fires.
    toggle->AddListener([self = SelfRef(this), tab = ref](bool on) {
      底部控制Panel* bar = self.get();
      if (bar != nullptr && tab) bar->OnToggleChange(on, tab->gameObject().name);
    });
  }
  判断按钮是否解锁();
}

void 底部控制Panel::判断按钮是否解锁() {
  eng::SettingsStore* store = world().settings;
  bool unlocked = store != nullptr && store->HasKey(kUnlockKey);
  // A grown player keeps his tabs even after the settings were wiped.
  if (!unlocked && PlayerReachedUnlockLevel()) {
    // Without a settings store the level alone decides, and nothing is remembered.
    unlocked = true;
    if (store != nullptr) {
      store->SetString(kUnlockKey, kUnlockValue);
      store->Save();
    }
  }
  SetUnlocked(unlocked);
}

void 底部控制Panel::SetUnlocked(bool unlocked) {
  for (const eng::Ref<eng::GameObject>& tab : list按钮) {
    if (!tab) continue;
    // A locked tab stays in the bar, unclickable and with its "Lock" child shown, whereas the
    // objects of list副本按钮 are hidden entirely.
    if (eng::Toggle* toggle = tab->GetComponent<eng::Toggle>()) toggle->interactable = unlocked;
    if (eng::GameObject* lock = tab->Find("Lock")) lock->SetActive(!unlocked);
  }
  for (const eng::Ref<eng::GameObject>& button : list副本按钮)
    if (button) button->SetActive(unlocked);
}

void 底部控制Panel::OnToggleChange(bool value, const std::string& type) {
  // The tab being turned off needs no refresh and plays no cue.
  if (!value) return;
  // These strings have to match the object names in the scene. A name without a branch refreshes
  // nothing but still plays the cue.
  if (type == "首页") {
    const GameManager* game = GameManager::Instance.get();
    if (panel首页 && panel首页->text首页当前副本 && game != nullptr)
      panel首页->text首页当前副本->text = "当前副本:" + game->current当前模式;
  } else if (type == "角色") {
    if (panel角色) panel角色->RefreshUI();
  } else if (type == "副本") {
    if (panel副本 && panel副本->go红点) panel副本->go红点->SetActive(false);
  } else if (type == "Knapsack") {
    if (panelKnapsack) Retoggle(panelKnapsack->toggleEquip);
  } else if (type == "招式") {
    if (panel招式) ReselectFirst(panel招式->listToggle);
  } else if (type == "心法") {
    if (panel心法) ReselectFirst(panel心法->listToggle);
  } else if (type == "修练") {
    if (panel修炼) panel修炼->RefreshUI();
  } else if (type == "挑战") {
    if (panel挑战) panel挑战->RefreshUI();
  } else if (type == "商店") {
    // Puts both gem counts back to 0, so a count left from an earlier visit is not offered again.
    if (panel兑换) panel兑换->InitData();
  }
  if (AudioManager* audio = AudioManager::Instance.get()) audio->UIChose();
}
