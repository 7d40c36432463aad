#pragma once
// The boss preview: one boss's numbers and rewards, and the challenge button.
#include <cstdint>

#include "platform/Object.h"
#include "platform/Ui.h"

struct BossRow;

class 信息Panel : public eng::Script<信息Panel> {
 public:
  eng::Ref<eng::GameObject> go挑战等待Panel;  // scene
  eng::Ref<eng::Button> bt挑战;               // scene
  eng::Ref<eng::Text> text先机值, textHp, textAt, textDf, text暴击率, text命中率, text破击率,
      text抗暴率, text闪避率, text格挡率;          // scene
  eng::Ref<eng::Text> textMoney奖励, textExp奖励;  // scene

 private:
  int32_t Exp奖励 = 0, money奖励 = 0, Hp = 0, At = 0, Df = 0, 暴击率 = 0, 命中率 = 0, 破击率 = 0,
          抗暴率 = 0, 闪避率 = 0, 格挡率 = 0;
  int32_t index = 0;

 public:
  void Awake() override;
  // Shows boss `index`: its row, then its texts.
  void SetData(int32_t aIndex);

 private:
  void UpdateAttribute();
  void RefreshUI();
  void BOSS10();
  void BOSS20();
  void BOSS30();
  void BOSS40();
  void BOSS50();
  void BOSS60();
  void LoadRow(const BossRow& row);
  void OnButton挑战();
};
