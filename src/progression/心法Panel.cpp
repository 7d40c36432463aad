/*
 * Supplies TechniquePanel with the inner arts: the list, the level to raise, the gain per level
 * and the texts. All access goes through Entry, which gives null for an index without a record,
 * and each caller then does nothing or passes the null on.
 */
#include "progression/心法Panel.h"

#include <cstddef>

#include "data/DataManager.h"
#include "progression/ScreenHelpers.h"

namespace {

// Value gained per level by entry index; an index above 5 gains nothing.
int32_t GainPerLevel(int index) {
  // Three upgrades of entry 1 add 3 x 5 = 15 to its attribute.
  constexpr std::array<int32_t, 6> kGain{3, 5, 5, 4, 1, 1};
  return index >= 0 && static_cast<size_t>(index) < kGain.size() ? kGain[static_cast<size_t>(index)]
                                                                 : 0;
}

}  // namespace

void 心法Panel::KeepList() {
  // Copies shared pointers, so upgrades change DataManager's own records.
  if (const DataManager* data = DataManager::Instance.get()) list心法 = data->list心法;
}

Data心法* 心法Panel::Entry(int index) const { return progression::EntryAt(list心法, index); }

int32_t* 心法Panel::EntryLevel(int index) const {
  Data心法* entry = Entry(index);
  // Points into the record itself: the base class raises the level through it.
  return entry ? &entry->level : nullptr;
}

void 心法Panel::AddLevelGain(int index) {
  if (Data心法* entry = Entry(index))
    entry->attribute = AddSaturating(entry->attribute, GainPerLevel(index));
}

void 心法Panel::RefreshUI() {
  const Data心法* entry = Entry(currentIndex);
  if (entry == nullptr) return;
  ShowCommon(*entry);
  if (textAttributeType && static_cast<size_t>(currentIndex) < arrayAttributeType.size())
    textAttributeType->text = arrayAttributeType[static_cast<size_t>(currentIndex)];
}
