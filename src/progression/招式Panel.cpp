/*
 * Supplies TechniquePanel with the sword moves and adds two values the base class does not know,
 * initiative and animation speed. A level changes all three gains in AddLevelGain, and RefreshUI
 * prints them.
 */
#include "progression/招式Panel.h"

#include <cstddef>

#include "data/DataManager.h"
#include "platform/NumberText.h"
#include "progression/ScreenHelpers.h"

void 招式Panel::KeepList() {
  // The copied pointers share DataManager's records; with no DataManager the earlier list stays.
  if (const DataManager* data = DataManager::Instance.get()) list招式 = data->list招式;
}

Data招式* 招式Panel::Entry(int index) const { return progression::EntryAt(list招式, index); }

int32_t* 招式Panel::EntryLevel(int index) const {
  Data招式* entry = Entry(index);
  return entry ? &entry->level : nullptr;
}

void 招式Panel::AddLevelGain(int index) {
  Data招式* entry = Entry(index);
  if (entry == nullptr) return;
  if (static_cast<size_t>(index) < arrayTypeAttributeAdd.size())
    entry->attribute =
        AddSaturating(entry->attribute, arrayTypeAttributeAdd[static_cast<size_t>(index)]);
  // Applied to every existing entry, even one past the gain array. The step is negative, so ten
  // levels take off about 1.0.
  entry->先机值 += k先机值PerLevel;
  entry->skillSpeed += kSkillSpeedPerLevel;
}

void 招式Panel::RefreshUI() {
  const Data招式* entry = Entry(currentIndex);
  if (entry == nullptr) return;
  if (textTypeAttributeName && static_cast<size_t>(currentIndex) < arrayTypeAttributeName.size())
    textTypeAttributeName->text = arrayTypeAttributeName[static_cast<size_t>(currentIndex)] + ":";
  ShowCommon(*entry);
  // The minus sign is only text: a stored 2.5 reads "-2.5".
  if (text先机值) text先机值->text = "-" + eng::FixedText(entry->先机值, 1);
  if (textSkillSpeed) textSkillSpeed->text = eng::FixedText(entry->skillSpeed, 2);
}
