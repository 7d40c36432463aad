#pragma once
// The character screen: level, experience and its price, the player's totals,
// the six worn slots (a click on an occupied one opens the worn-item popup)
// and the level-up button.
#include <cstdint>
#include <vector>

#include "data/DataPlayer.h"
#include "platform/Object.h"
#include "platform/Ui.h"
#include "progression/底部控制Panel.h"

class 角色Panel : public eng::Script<角色Panel> {
 public:
  static constexpr int32_t kMaxLevel = 60;
  static constexpr int32_t kUnlockLevel = 10;

  eng::Ref<底部控制Panel> panel底部控制;    // scene: the tab bar, re-checked at the unlock
  eng::Ref<eng::GameObject> go已穿戴Panel;  // scene: the worn-item popup
  eng::Ref<eng::GameObject> go升级提示;     // scene: the rising upgrade popup
  eng::Ref<eng::GameObject> go红点;         // scene: red dot shown at the level-10 unlock

 private:
  DataPlayerPtr dataPlayer;

 public:
  std::vector<eng::Ref<eng::GameObject>> listEquipGo;  // scene: the slots, in worn-slot order
  eng::Ref<eng::Text> textLevel;
  eng::Ref<eng::Text> textExp;
  eng::Ref<eng::Text> textExpNeed;
  eng::Ref<eng::Text> textHp;
  eng::Ref<eng::Text> textAt;
  eng::Ref<eng::Text> textDf;
  eng::Ref<eng::Text> text暴击率;
  eng::Ref<eng::Text> text命中率;
  eng::Ref<eng::Text> text破击率;
  eng::Ref<eng::Text> text抗暴率;
  eng::Ref<eng::Text> text闪避率;
  eng::Ref<eng::Text> text格挡率;
  eng::Ref<eng::Button> btUpgrade;

  void Awake() override;
  void Update() override;

  // Keeps the player record, then refreshes the slots and the figures.
  void RefreshUI();
  // The level cost of the player's level (0 before the first refresh).
  int64_t 升级所需经验() const;

 private:
  void OnButtonEquipClick(int index);
  void RefresEquipUI();
  void RefresAttributeUI();
  void OnButtonUpgrade();
  // The level-up may run: a record, below the top level, enough experience.
  bool CanUpgrade() const;
};
