#pragma once
// The fragment popup: an entry's name and "残页" level. Nothing of the game
// fills it; the bag only hides it on every tab switch.
#include "data/DataGood.h"
#include "platform/Object.h"
#include "platform/Ui.h"

class 招式心法Panel : public eng::Script<招式心法Panel> {
 public:
  eng::Ref<eng::Text> textName;   // scene
  eng::Ref<eng::Text> textLevel;  // scene

 private:
  DataGoodList* tempList = nullptr;
  int currentIndex = 0;

 public:
  void SetData(DataGoodList* tempList, int currentindex);
  void RefreshUI();
};
