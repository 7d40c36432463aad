#pragma once
// The home screen: three speed toggles setting the game's time scale, and the
// home label that the "首页" tab rewrites with the current mode.
#include <vector>

#include "platform/Object.h"
#include "platform/Ui.h"

class 首页Panel : public eng::Script<首页Panel> {
 public:
  std::vector<eng::Ref<eng::Toggle>> listToggle;  // scene: speed toggles 0, 1, 2
  eng::Ref<eng::Text> text首页当前副本;           // scene: the home label

  void Awake() override;

 private:
  // On: time scale 1.2, 1.5 or 1.8 by index; off, or another index, changes nothing.
  void OnToggleChanged(bool boo, int index);
};
