#pragma once
// The one design of the inner-art and sword-move screens: a row of entry
// toggles picks an entry, the screen shows it, and one upgrade button raises
// it a level for cost(entry level) experience and as much silver, up to the
// player's level + 10. The two screens supply their list and what a level
// adds and shows.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/Object.h"
#include "platform/Ui.h"

class TechniquePanel : public eng::Component {
 public:
  static constexpr int32_t kLevelsAbovePlayer = 10;

  std::vector<eng::Ref<eng::Toggle>> listToggle;  // scene: toggle i picks entry i
  eng::Ref<eng::GameObject> go升级提示;           // scene: the rising upgrade popup
  eng::Ref<eng::Button> btUpgrade;
  eng::Ref<eng::Text> textType;
  eng::Ref<eng::Text> textLevel;
  eng::Ref<eng::Text> textAttribute;
  eng::Ref<eng::Text> text消耗经验;
  eng::Ref<eng::Text> text消耗银两;

  void Awake() override;
  void Update() override;

  // Both: cost(level of the picked entry); 0 while there is no such entry.
  int64_t 升级所需经验() const;
  int64_t 升级所需银两() const;

 protected:
  // Keeps DataManager's list of this screen.
  virtual void KeepList() = 0;
  // The level of the entry at `index`, or null when there is none.
  virtual int32_t* EntryLevel(int index) const = 0;
  // What one level adds to the entry at `index`, beyond the level itself.
  virtual void AddLevelGain(int index) = 0;
  // Rewrites the texts for the picked entry.
  virtual void RefreshUI() = 0;

  // The texts both screens write: name, level, "+" value and the two prices.
  template <class Entry>
  void ShowCommon(const Entry& entry) const;

  int currentIndex = 0;  // the picked entry

 private:
  void OnToggleChanged(bool boo, int index);
  void OnButtonUpgrade();
  // The upgrade may run: an entry below the ceiling, experience and silver enough.
  bool CanUpgrade() const;

  bool kept_ = false;  // the list was kept by a toggle event
};

template <class Entry>
void TechniquePanel::ShowCommon(const Entry& entry) const {
  if (textType) textType->text = entry.type.value_or("");
  if (textLevel) textLevel->text = std::to_string(entry.level);
  if (textAttribute) textAttribute->text = "+" + std::to_string(entry.attribute);
  if (text消耗经验) text消耗经验->text = std::to_string(升级所需经验());
  if (text消耗银两) text消耗银两->text = std::to_string(升级所需银两());
}
