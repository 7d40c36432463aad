#pragma once
// The gem popup: shows a gem of the bag and sells it.
#include "data/DataGood.h"
#include "equipment/KnapsackPanel.h"
#include "platform/Object.h"
#include "platform/Ui.h"

class GemPanel : public eng::Script<GemPanel> {
 private:
  eng::Ref<KnapsackPanel> panelKnapsack;

 public:
  eng::Ref<eng::Text> textName;       // scene
  eng::Ref<eng::Text> textMoney;      // scene
  eng::Ref<eng::Text> textLevel;      // scene
  eng::Ref<eng::Text> textAttribute;  // scene
  eng::Ref<eng::Button> bt出售;       // scene

 private:
  DataGoodList* tempList = nullptr;  // DataManager's own gem list
  int currentIndex = 0;
  DataGoodPtr gem_;  // the record SetData showed

 public:
  void Awake() override;
  void SetData(DataGoodList* tempList, int currentindex);
  const DataGoodPtr& gem() const { return gem_; }

 private:
  void RefreshUI();
  void OnButton出售();
};
