/*
 * Holds the player's numbers as a plain record that is shared by pointer, so a change made through
 * one DataPlayerPtr is seen by every holder of the same record.
 */
#pragma once
// The player: level, experience, base values, the totals derived from the gear
// and techniques, and the two currencies.
#include <cstdint>
#include <memory>
#include <vector>

struct DataPlayer {
  int32_t level = 0;
  // AddExpSaturating changes this and stops at the int32 limits instead of wrapping.
  int32_t Exp = 0;
  int32_t HpAmount = 0;
  int32_t HpCurrent = 0;
  int32_t AtAmount = 0;
  int32_t DfAmount = 0;
  int32_t HpSelf = 0;
  int32_t AtSelf = 0;
  int32_t DfSelf = 0;
  int32_t 暴击率 = 0;
  int32_t 命中率 = 0;
  int32_t 破击率 = 0;
  int32_t 抗暴率 = 0;
  int32_t 闪避率 = 0;
  int32_t 格挡率 = 0;
  int32_t money = 0;
  int32_t gem = 0;

  DataPlayer() = default;
  // The arguments follow the field order and all have the same type, so two swapped values still
  // compile; check each position when adding a field.
  DataPlayer(int32_t aLevel, int32_t aExp, int32_t aHpAmount, int32_t aHpCurrent, int32_t aAtAmount,
             int32_t aDfAmount, int32_t aHpSelf, int32_t aAtSelf, int32_t aDfSelf, int32_t a暴击率,
             int32_t a命中率, int32_t a破击率, int32_t a抗暴率, int32_t a闪避率, int32_t a格挡率,
             int32_t aMoney, int32_t aGem)
      : level(aLevel),
        Exp(aExp),
        HpAmount(aHpAmount),
        HpCurrent(aHpCurrent),
        AtAmount(aAtAmount),
        DfAmount(aDfAmount),
        HpSelf(aHpSelf),
        AtSelf(aAtSelf),
        DfSelf(aDfSelf),
        暴击率(a暴击率),
        命中率(a命中率),
        破击率(a破击率),
        抗暴率(a抗暴率),
        闪避率(a闪避率),
        格挡率(a格挡率),
        money(aMoney),
        gem(aGem) {}
};

using DataPlayerPtr = std::shared_ptr<DataPlayer>;
using DataPlayerList = std::vector<DataPlayerPtr>;
