#pragma once
// The bag page: 32 slots in a grid showing the equipment or the gem list of
// DataManager (by the last tab turned on), and the item popups.
#include <string_view>
#include <vector>

#include "data/DataGood.h"
#include "platform/Object.h"
#include "platform/Ui.h"

class KnapsackPanel : public eng::Script<KnapsackPanel> {
 public:
  static constexpr int kSlotCount = 32;

  eng::Ref<eng::GameObject> itemGood;       // scene: the slot template
  eng::Ref<eng::GameObject> tfKnapsack;     // scene: the grid
  eng::Ref<eng::GameObject> go已穿戴Panel;  // scene

 private:
  eng::Ref<eng::GameObject> go未穿戴Panel;
  eng::Ref<eng::GameObject> go招式心法Panel;
  eng::Ref<eng::GameObject> goGemPanel;

 public:
  eng::Ref<eng::Toggle> toggleEquip;  // scene
  eng::Ref<eng::Toggle> toggleGem;    // scene

 private:
  std::vector<eng::Ref<eng::GameObject>> listKnapsack;
  DataGoodList* shown_ = nullptr;

 public:
  void Awake() override;
  // Shows `tempList` (one of DataManager's lists) in the grid: entry i in slot i.
  void RefreshUI(DataGoodList& tempList);
  // The list the grid last showed, or null before the first refresh.
  const DataGoodList* shownList() const { return shown_; }
  const std::vector<eng::Ref<eng::GameObject>>& slots() const { return listKnapsack; }

 private:
  void InitUI();
  void InitComponent();
  void OnToggleChange(bool boo, std::string_view type);
};
