#pragma once
// The bottom tab bar. Each tab is a toggle told apart by its object's name; a
// tab turned on refreshes the screen behind it (the scene shows and hides the
// screens) and plays the select cue. Some tabs and the dungeon buttons stay
// locked until the player has once reached level 10.
#include <string>
#include <vector>

#include "equipment/KnapsackPanel.h"
#include "platform/Object.h"
#include "platform/Ui.h"
#include "progression/修炼Panel.h"
#include "progression/兑换Panel.h"
#include "progression/副本Panel.h"
#include "progression/心法Panel.h"
#include "progression/招式Panel.h"
#include "progression/挑战Panel.h"
#include "progression/首页Panel.h"

// The character screen holds this bar in turn; its header, included at the
// end, completes it for every file that includes this one.
class 角色Panel;

class 底部控制Panel : public eng::Script<底部控制Panel> {
 public:
  eng::Ref<首页Panel> panel首页;          // scene
  eng::Ref<角色Panel> panel角色;          // scene
  eng::Ref<副本Panel> panel副本;          // scene
  eng::Ref<KnapsackPanel> panelKnapsack;  // scene
  eng::Ref<招式Panel> panel招式;          // scene
  eng::Ref<心法Panel> panel心法;          // scene
  eng::Ref<修炼Panel> panel修炼;          // scene
  eng::Ref<挑战Panel> panel挑战;          // scene
  eng::Ref<兑换Panel> panel兑换;          // scene
  // Scene: every tab.
  std::vector<eng::Ref<eng::Toggle>> listToggle;
  // Scene: the lockable tabs, each with a child "Lock".
  std::vector<eng::Ref<eng::GameObject>> list按钮;
  // Scene: objects shown only once unlocked (dungeon buttons).
  std::vector<eng::Ref<eng::GameObject>> list副本按钮;

  void Awake() override;
  // Applies the lock state: unlocked once the key "按钮是否解锁" is stored (any
  // value) or the player is at level 10 or above, which then stores the key.
  void 判断按钮是否解锁();

 private:
  void OnToggleChange(bool value, const std::string& type);
  void SetUnlocked(bool unlocked);
};

// Complete: copies of the bar copy its reference (see above).
#include "progression/角色Panel.h"
