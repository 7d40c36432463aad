#pragma once
// The dungeon screen: button 0 opens the needle mini-game, buttons 1 to 5
// choose the battle mode and let the battle run.
#include <vector>

#include "platform/Object.h"
#include "platform/Ui.h"

class 副本Panel : public eng::Script<副本Panel> {
 private:
  eng::Ref<eng::GameObject> needlePanelGo;  // "Canvas/NeedlePanel", found at creation

 public:
  std::vector<eng::Ref<eng::Button>> list副本;  // scene: buttons 0 to 5
  eng::Ref<eng::GameObject> go红点;             // scene: the dungeon tab's red dot

  void Awake() override;

 private:
  void OnButtonClick(int index);
};
