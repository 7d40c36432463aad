#pragma once
// An enemy's numbers, written once before its first frame from the mode and
// the player's level.
#include <cstdint>
#include <memory>
#include <string>

#include "data/DataPlayer.h"
#include "platform/Object.h"

class Enemy_Attribute : public eng::Script<Enemy_Attribute> {
 private:
  std::shared_ptr<DataPlayer> dataPlayer;

 public:
  int32_t 先机值消耗 = 0;
  int32_t level = 0;
  int32_t Exp = 0;
  int32_t money = 0;
  int32_t Hp = 0;
  int32_t HpCurrent = 0;
  int32_t At = 0;
  int32_t Df = 0;
  int32_t 暴击率 = 0;
  int32_t 命中率 = 0;
  int32_t 破击率 = 0;
  int32_t 抗暴率 = 0;
  int32_t 闪避率 = 0;
  int32_t 格挡率 = 0;
  // The mode this enemy's numbers came from (its kill rolls that mode's drop).
  std::string mode;

  void Awake() override;
  void Start() override;

  void 历练数值();
  void 缉盗_除魔();
  void 卫道_魔塔();

 private:
  void 根据模式生成敌人数值();
  void BOSS10();
  void BOSS20();
  void BOSS30();
  void BOSS40();
  void BOSS50();
  void BOSS60();
};
