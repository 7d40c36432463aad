#pragma once
// The six boss rows: the numbers a boss enemy fights with, also shown by the
// boss preview. Row i belongs to the mode "BOSS" + 10 x (i + 1) and to
// DataManager.listBoss[i].
#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

struct BossRow {
  std::string_view mode;
  int32_t Exp;  // experience paid; the silver paid is the same
  int32_t Hp;
  int32_t At;
  int32_t Df;
  int32_t 暴击率;
  int32_t 命中率;
  int32_t 破击率;
  int32_t 抗暴率;
  int32_t 闪避率;
  int32_t 格挡率;
};

inline constexpr std::size_t kBossCount = 6;
// Initiative every boss spends per attack.
inline constexpr int32_t kBoss先机值消耗 = 21;

extern const std::array<BossRow, kBossCount> kBossTable;
