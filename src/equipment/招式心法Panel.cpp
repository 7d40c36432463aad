/*
 * Keeps a list pointer and an index from SetData, and looks the entry up only when RefreshUI is
 * called.
 */
#include "equipment/招式心法Panel.h"

#include "equipment/EquipmentDisplay.h"

void 招式心法Panel::SetData(DataGoodList* list, int currentindex) {
  tempList = list;
  currentIndex = currentindex;
}

void 招式心法Panel::RefreshUI() {
  const DataGoodPtr entry = equipment::EntryAt(tempList, currentIndex);
  if (!entry) return;
  equipment::Show(textName, equipment::OrEmpty(entry->name));
  equipment::Show(textLevel, "残页" + std::to_string(entry->level));
}
