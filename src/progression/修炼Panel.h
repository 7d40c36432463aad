#pragma once
// The training screen: the attack track (entry 0 of DataManager.list修炼) and
// the defence track (entry 1). A press pays silver for 10 training experience;
// a full goal (cap x 100) gives the track a level. The screen writes the cap
// of the player's band of ten levels into both tracks at every refresh.
#include <cstdint>

#include "data/Data修炼.h"
#include "platform/Object.h"
#include "platform/Ui.h"

class 修炼Panel : public eng::Script<修炼Panel> {
 public:
  static constexpr int32_t kExpPerPress = 10;

 private:
  Data修炼List list修炼;
  bool kept_ = false;  // list修炼 was set by a refresh

 public:
  eng::Ref<eng::Text> textAttackLevel;
  eng::Ref<eng::Text> textAttack修炼上限;
  eng::Ref<eng::Text> textAttackExp;
  eng::Ref<eng::Text> textAttackMoney;
  eng::Ref<eng::Button> btAttack;
  eng::Ref<eng::Text> textDefenceLevel;
  eng::Ref<eng::Text> textDefence修炼上限;
  eng::Ref<eng::Text> textDefenceExp;
  eng::Ref<eng::Text> textDefenceMoney;
  eng::Ref<eng::Button> btDefence;

  void Awake() override;
  void Update() override;

  // Applies the cap rule and rewrites the eight texts.
  void RefreshUI();

 private:
  void OnButtonAttack() { Train(0); }
  void OnButtonDefence() { Train(1); }
  void 修练上限判断();
  // Silver per press of track `index`: 500 x cap² for the caps 1 to 6, else 0.
  int32_t 升级所需银两(int index) const;

  Data修炼* Track(int index) const;
  // The press of track `index` may run: below its cap, paid for, not free.
  bool CanTrain(int index) const;
  void Train(int index);
  void ShowTrack(int index, const eng::Ref<eng::Text>& level, const eng::Ref<eng::Text>& cap,
                 const eng::Ref<eng::Text>& exp, const eng::Ref<eng::Text>& money);
};
