#pragma once
// One bag slot: shows an item's icon and level; a tap opens its popup.
#include "data/DataGood.h"
#include "platform/Object.h"
#include "platform/Ui.h"

class ItemGood : public eng::Script<ItemGood> {
 private:
  eng::Ref<eng::GameObject> go已穿戴Panel;
  eng::Ref<eng::GameObject> go未穿戴Panel;
  eng::Ref<eng::GameObject> goGemPanel;
  eng::Ref<eng::Button> btItem;
  eng::Ref<eng::Image> icon;
  eng::Ref<eng::Text> level;
  DataGoodList* tempList = nullptr;  // DataManager's own list
  int currentIndex = 0;

 public:
  void Awake() override;
  void SetData(DataGoodList* tempList, int index);

 private:
  void RefreshUI();
  void OnButtonClick();
  void Equip逻辑(int indexEquip);
};
