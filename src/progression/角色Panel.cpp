/*
 * Shows the player's record and spends experience on levels. RefreshUI fetches the record into
 * dataPlayer and the other figures and the upgrade work from that pointer, so until it has run
 * Update and an upgrade press do nothing. Update re-reads the experience and the upgrade button
 * each frame, while the totals, the level and the price are redrawn only by RefreshUI or a
 * level-up.
 */
#include "progression/角色Panel.h"

#include <cstddef>
#include <string>

#include "battle/GameManager.h"
#include "data/DataManager.h"
#include "equipment/EquipmentDisplay.h"
#include "equipment/已穿戴Panel.h"
#include "platform/Settings.h"
#include "platform/World.h"
#include "progression/LevelCost.h"
#include "progression/ScreenHelpers.h"

using progression::SetText;

namespace {

constexpr const char* kUnlockKey = "按钮是否解锁";

}  // namespace

void 角色Panel::Awake() {
  for (size_t i = 0; i < listEquipGo.size(); ++i) {
    const eng::GameObject* slot = listEquipGo[i].get();
    eng::Button* button = slot ? slot->GetComponent<eng::Button>() : nullptr;
    if (button == nullptr) continue;
    const int index = static_cast<int>(i);
    button->AddListener([this, index] { OnButtonEquipClick(index); });
  }
  if (btUpgrade) btUpgrade->AddListener([this] { OnButtonUpgrade(); });
}

void 角色Panel::Update() {
  if (!dataPlayer) return;
  progression::ShowButton(btUpgrade, CanUpgrade());
  SetText(textExp, dataPlayer->Exp);
}

void 角色Panel::RefreshUI() {
  // Looked up again on each refresh: with no record the pointer becomes null, and the figures keep
  // the text they had.
  dataPlayer = progression::PlayerRecord() ? DataManager::Instance->listPlayer[0] : nullptr;
  RefresEquipUI();
  RefresAttributeUI();
}

int64_t 角色Panel::升级所需经验() const { return dataPlayer ? LevelCost(dataPlayer->level) : 0; }

bool 角色Panel::CanUpgrade() const {
  return dataPlayer && dataPlayer->level < kMaxLevel && dataPlayer->Exp >= 升级所需经验();
}

void 角色Panel::OnButtonEquipClick(int index) {
  if (!equipment::WornPiece(index)) return;  // an empty slot opens nothing
  if (!go已穿戴Panel) return;
  go已穿戴Panel->SetActive(true);
  if (auto* worn = go已穿戴Panel->GetComponent<已穿戴Panel>()) worn->SetData(index);
}

void 角色Panel::RefresEquipUI() {
  const DataManager* data = DataManager::Instance.get();
  if (data == nullptr) return;
  for (size_t i = 0; i < data->listCharacterEquip.size() && i < listEquipGo.size(); ++i) {
    eng::GameObject* slot = listEquipGo[i].get();
    if (slot == nullptr) continue;
    eng::GameObject* normal = slot->Find("Normal");
    eng::GameObject* icon = slot->Find("Icon");
    const DataGood* item = data->listCharacterEquip[i].get();
    // Normal and Icon are opposites: an empty slot shows Normal, an occupied one Icon.
    if (normal) normal->SetActive(item == nullptr);
    if (icon) icon->SetActive(item != nullptr);
    if (item == nullptr || icon == nullptr) continue;
    eng::Image* image = icon->GetComponent<eng::Image>();
    if (image == nullptr || !item->name) continue;
    for (const auto& sprite : data->arraySprite) {
      if (sprite && sprite->name == *item->name) {
        image->sprite = sprite;
        break;  // the first of that name; none found: the image keeps its sprite
      }
    }
  }
}

void 角色Panel::RefresAttributeUI() {
  if (!dataPlayer) return;
  const DataPlayer& p = *dataPlayer;
  SetText(textHp, p.HpAmount);
  SetText(textAt, p.AtAmount);
  SetText(textDf, p.DfAmount);
  SetText(text暴击率, p.暴击率);
  SetText(text命中率, p.命中率);
  SetText(text破击率, p.破击率);
  SetText(text抗暴率, p.抗暴率);
  SetText(text闪避率, p.闪避率);
  SetText(text格挡率, p.格挡率);
  SetText(textLevel, p.level);
  SetText(textExp, p.Exp);
  SetText(textExpNeed, 升级所需经验());
}

void 角色Panel::OnButtonUpgrade() {
  if (!dataPlayer) return;
  DataPlayer& p = *dataPlayer;
  if (CanUpgrade()) {
    // Must run before the level rises, because the price follows p.level. CanUpgrade has just
    // found Exp to cover it, so the rest cannot drop below zero: 130 at a price of 100 leaves 30.
    p.Exp = static_cast<int32_t>(p.Exp - 升级所需经验());  // the cost of the level being left
    p.level += 1;
    p.HpSelf = AddSaturating(p.HpSelf, 20);
    p.AtSelf = AddSaturating(p.AtSelf, 4);
    p.DfSelf = AddSaturating(p.DfSelf, 2);
    if (GameManager* rules = GameManager::Instance.get()) {
      // Runs after the Self values have grown and before the redraw, which reads the Amount totals
      // and not the Self values.
      rules->AttributeUpdate();
      rules->修练上限逻辑();
    }
    RefresAttributeUI();
    progression::Show(go升级提示, true);
    progression::Cue(&AudioManager::UIUpgrade);
  }
  // On every press: the boss of the player's level is unlocked.
  if (const DataManager* data = DataManager::Instance.get()) {
    // Compares with the level after any rise, and isLock true is the open state: a press that
    // takes the player from 4 to 5 opens the bosses of level 5 and leaves the others as they are.
    for (const DataBossPtr& boss : data->listBoss)
      if (boss && boss->level == p.level) boss->isLock = true;
  }
  // Tests the level itself and not the step up to it, so another press at level 10 repeats the
  // lines below and stores the same value again.
  if (p.level != kUnlockLevel) return;
  if (eng::SettingsStore* settings = world().settings) {
    settings->SetString(kUnlockKey, "是");
    settings->Save();
  }
  progression::Show(go红点, true);
  // Comes after the key is saved, so that a check reading the setting finds it.
  if (panel底部控制) panel底部控制->判断按钮是否解锁();
}
