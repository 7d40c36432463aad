#pragma once
// The bottom tab bar. Each tab is a toggle told apart by its object's name; a
// tab turned on refreshes the screen behind it (the scene shows and hides the
// screens) and plays the select cue. Some tabs and the dungeon buttons stay
// locked until the player has once reached level 10.
#include <string>
#include <vector>

#include "platform/Object.h"
#include "platform/Ui.h"
#include "progression/副本Panel.h"
#include "progression/挑战Panel.h"
#include "progression/首页Panel.h"

class 底部控制Panel : public eng::Script<底部控制Panel> {
 public:
  eng::Ref<首页Panel> panel首页;                  // scene
  eng::Ref<副本Panel> panel副本;                  // scene
  eng::Ref<挑战Panel> panel挑战;                  // scene
  std::vector<eng::Ref<eng::Toggle>> listToggle;  // scene: every tab
  std::vector<eng::Ref<eng::GameObject>>
      list按钮;  // scene: lockable tabs, each with a child "Lock"
  std::vector<eng::Ref<eng::GameObject>> list副本按钮;  // scene: shown only once unlocked

  void Awake() override;
  // Applies the lock state: unlocked once the key "按钮是否解锁" is stored (any
  // value) or the player is at level 10 or above, which then stores the key.
  void 判断按钮是否解锁();

 private:
  void OnToggleChange(bool value, const std::string& type);
  void SetUnlocked(bool unlocked);
};
