/*
 * Draws one list entry as an icon and a level, and sends a click to the popup that fits the
 * entry's type. It holds the list and an index, not the record, so each refresh and click looks
 * the entry up again. Worn equipment types open the detail popup and, when their slot is filled,
 * the popup of the piece worn there; "Gem" opens GemPanel, and other types do nothing.
 */
#include "equipment/ItemGood.h"

#include "equipment/EquipmentDisplay.h"
#include "equipment/GemPanel.h"
#include "equipment/已穿戴Panel.h"
#include "equipment/未穿戴Panel.h"
#include "platform/World.h"
#include "startup/AudioManager.h"

void ItemGood::Awake() {
  const eng::World& w = world();
  // The popups are not children of the slot, so they are found by full path, which has to match
  // the names in the scene.
  go已穿戴Panel = eng::RefOf(w.FindPath("Canvas/中部显示Panel/已穿戴Panel"));
  go未穿戴Panel = eng::RefOf(w.FindPath("Canvas/中部显示Panel/KnapsackPanel/未穿戴Panel"));
  goGemPanel = eng::RefOf(w.FindPath("Canvas/中部显示Panel/KnapsackPanel/GemPanel"));
  btItem = gameObject().GetRef<eng::Button>();
  if (const eng::GameObject* child = gameObject().Find("Icon")) icon = child->GetRef<eng::Image>();
  if (const eng::GameObject* child = gameObject().Find("Level")) level = child->GetRef<eng::Text>();
  if (eng::Button* b = btItem.get())
    b->AddListener([self = SelfRef(this)] {
      if (ItemGood* item = self.get()) item->OnButtonClick();
    });
}

void ItemGood::SetData(DataGoodList* list, int index) {
  tempList = list;
  currentIndex = index;
  RefreshUI();
}

void ItemGood::RefreshUI() {
  const DataGoodPtr entry = equipment::EntryAt(tempList, currentIndex);
  if (!entry) return;
  const DataGood& item = *entry;
  // A missing name or sprite clears the image, so a reused slot does not keep the icon of its
  // former entry.
  if (eng::Image* image = icon.get())
    image->sprite = item.name ? equipment::SpriteNamed(*item.name) : nullptr;
  equipment::Show(level, std::to_string(item.level));
}

void ItemGood::OnButtonClick() {
  const DataGoodPtr entry = equipment::EntryAt(tempList, currentIndex);
  if (!entry) return;
  const DataGood& item = *entry;
  // The condition tests the optional and not the number, so slot 0, the sword, is handled as well.
  if (const std::optional<int> slot = equipment::WornSlotOf(item.type)) {
    Equip逻辑(*slot);
    return;
  }
  if (item.type == "Gem") {
    if (eng::GameObject* popup = goGemPanel.get()) {
      // Activated before SetData, which hides the popup again if the entry is absent; the other
      // order would leave it open.
      popup->SetActive(true);
      if (GemPanel* gem = popup->GetComponent<GemPanel>()) gem->SetData(tempList, currentIndex);
    }
  }
}

void ItemGood::Equip逻辑(int indexEquip) {
  if (eng::GameObject* popup = go未穿戴Panel.get()) {
    popup->SetActive(true);
    if (未穿戴Panel* detail = popup->GetComponent<未穿戴Panel>())
      detail->SetData(tempList, currentIndex, indexEquip);
  }
  const bool worn = equipment::WornPiece(indexEquip) != nullptr;
  if (eng::GameObject* popup = go已穿戴Panel.get()) {
    // Also called with false, so a worn piece shown earlier disappears when this slot is empty.
    popup->SetActive(worn);
    if (worn)
      if (已穿戴Panel* panel = popup->GetComponent<已穿戴Panel>()) panel->SetData(indexEquip);
  }
  if (AudioManager* audio = AudioManager::Instance.get()) audio->UIChose();
}
