/*
 * Builds a fixed grid of slots once and reuses it for whichever list is shown. The toggles, and
 * GemPanel after a sale, lead to RefreshUI, which gives each visible slot the list and its index;
 * the slot's ItemGood does the drawing.
 */
#include "equipment/KnapsackPanel.h"

#include <algorithm>

#include "data/DataManager.h"
#include "equipment/ItemGood.h"
#include "platform/World.h"

void KnapsackPanel::Awake() {
  const eng::GameObject& self = gameObject();
  go未穿戴Panel = eng::RefOf(self.Find("未穿戴Panel"));
  go招式心法Panel = eng::RefOf(self.Find("招式心法Panel"));
  goGemPanel = eng::RefOf(self.Find("GemPanel"));
  // The slots must exist before InitComponent turns on the equipment toggle, whose listener fills
  // them.
  InitUI();
  InitComponent();
}

void KnapsackPanel::InitUI() {
  const eng::GameObject* prefab = itemGood.get();
  eng::GameObject* grid = tfKnapsack.get();
  // Without a template or grid no slots are made, and RefreshUI then has nothing to fill.
  if (prefab == nullptr || grid == nullptr) return;
  for (int i = 0; i < kSlotCount; ++i)
    if (eng::GameObject* slot = world().Instantiate(*prefab, grid))
      listKnapsack.push_back(slot->ref());
}

void KnapsackPanel::InitComponent() {
  // The listener stores type as a view, which is sound because the callers below pass string
  // literals.
  const auto bind = [this](const eng::Ref<eng::Toggle>& toggle, std::string_view type) {
    if (eng::Toggle* t = toggle.get())
      t->AddListener([self = SelfRef(this), type](bool on) {
        if (KnapsackPanel* bag = self.get()) bag->OnToggleChange(on, type);
      });
  };
  bind(toggleEquip, "equip");
  bind(toggleGem, "gem");
  if (eng::Toggle* equip = toggleEquip.get()) {
    // Switching off first makes the next call a real change even if the toggle was already on;
    // OnToggleChange ignores the off step.
    equip->SetIsOn(false);
    equip->SetIsOn(true);
  }
}

void KnapsackPanel::OnToggleChange(bool boo, std::string_view type) {
  if (!boo) return;
  // Closes popups that may still show an entry from the list being left.
  for (const auto* popup : {&go已穿戴Panel, &go未穿戴Panel, &go招式心法Panel, &goGemPanel})
    if (eng::GameObject* o = popup->get()) o->SetActive(false);
  DataManager* data = DataManager::Instance.get();
  if (data == nullptr) return;
  if (type == "equip") RefreshUI(data->listEquip);
  if (type == "gem") RefreshUI(data->listGem);
}

void KnapsackPanel::RefreshUI(DataGoodList& tempList) {
  shown_ = &tempList;
  // All slots are hidden first, so a shorter list leaves no old entries: with 5 entries, slots 5
  // to 31 stay hidden.
  for (const auto& slot : listKnapsack)
    if (eng::GameObject* o = slot.get()) o->SetActive(false);
  // A loaded list is unchecked: only as many entries as there are slots show,
  // and an absent entry leaves its slot hidden.
  const size_t count = std::min(tempList.size(), listKnapsack.size());
  for (size_t i = 0; i < count; ++i) {
    eng::GameObject* o = listKnapsack[i].get();
    if (o == nullptr || !tempList[i]) continue;
    o->SetActive(true);
    // The slot keeps this address and reads through it on later clicks, so tempList has to outlive
    // the display.
    if (ItemGood* item = o->GetComponent<ItemGood>()) item->SetData(&tempList, static_cast<int>(i));
  }
}
