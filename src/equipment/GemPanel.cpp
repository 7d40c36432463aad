/*
 * Shows one gem of a bag list in a popup and sells it when its button is pressed. SetData has to
 * come first, as it stores the list and the record that the display and the sale work on. A sale
 * finds the record again by identity, pays, erases it, redraws the bag and then hides the popup.
 */
#include "equipment/GemPanel.h"

#include "battle/GameManager.h"
#include "equipment/EquipmentDisplay.h"
#include "equipment/KnapsackPanel.h"
#include "platform/Log.h"
#include "startup/AudioManager.h"

using namespace equipment;

void GemPanel::Awake() {
  if (const eng::GameObject* parent = gameObject().parent())
    panelKnapsack = parent->GetRef<KnapsackPanel>();
  // The listener resolves a reference at each click instead of keeping a bare this, and does
  // nothing when that gives null.
  if (eng::Button* b = bt出售.get())
    b->AddListener([self = SelfRef(this)] {
      if (GemPanel* panel = self.get()) panel->OnButton出售();
    });
}

void GemPanel::SetData(DataGoodList* list, int currentindex) {
  tempList = list;
  currentIndex = currentindex;
  gem_ = EntryAt(list, currentindex);
  if (!gem_) {
    gameObject().SetActive(false);
    return;
  }
  RefreshUI();
}

void GemPanel::RefreshUI() {
  const DataGood& gem = *gem_;
  Show(textName, OrEmpty(gem.name));
  Show(textMoney, "售价:" + std::to_string(gem.money));
  Show(textLevel, "等级:" + std::to_string(gem.level));
  Show(textAttribute, "+" + std::to_string(gem.attribute) + FirstCodePoints(OrEmpty(gem.name), 2));
}

void GemPanel::OnButton出售() {
  // A gem gone from the list since SetData sells nothing.
  const std::optional<size_t> index = FindAgainOrHide(gameObject(), tempList, gem_);
  if (!index) return;
  GameManager* game = GameManager::Instance.get();
  // Checked before the erase, so without a GameManager the gem stays in the list.
  if (game == nullptr) {
    eng::Debug::Log("gem sale: no rules service to pay the price");
    return;
  }
  game->银两消耗与增加逻辑(gem_->money, "增加");
  tempList->erase(tempList->begin() + static_cast<std::ptrdiff_t>(*index));
  // Slots hold indexes, and the erase has moved later entries down by one, so the grid must be
  // filled again.
  if (KnapsackPanel* bag = panelKnapsack.get()) bag->RefreshUI(*tempList);
  gameObject().SetActive(false);
  if (AudioManager* audio = AudioManager::Instance.get()) audio->UI出售();
}
