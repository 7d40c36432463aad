/*
 * Prices a level as its square times a banded multiplier, saturating instead of overflowing.
 */
#include "progression/LevelCost.h"

#include <limits>

int64_t LevelCost(int32_t level) {
  // Level 25 gives 10 * (2 + 1) = 30, so 18750.
  const int64_t multiplier = level >= 1 && level <= 59 ? 10 * (level / 10 + 1) : 70;
  const int64_t square = int64_t{level} * level;  // at most 2^62
  constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
  return square > kMax / multiplier ? kMax : multiplier * square;
}
