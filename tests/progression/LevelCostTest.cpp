/*
 * Checks LevelCost at the edges of its price bands and at extreme levels, where the result must
 * stay large instead of overflowing.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <ostream>

#include "progression/LevelCost.h"

namespace {

struct CostCase {
  int32_t level;
  int64_t cost;
};

// GoogleTest finds this by its name and uses it to show a failing case by its level.
void PrintTo(const CostCase& c, std::ostream* os) { *os << "level " << c.level; }

class LevelCostBands : public ::testing::TestWithParam<CostCase> {};

TEST_P(LevelCostBands, PricesALevelByItsBand) {
  EXPECT_EQ(LevelCost(GetParam().level), GetParam().cost) << "level " << GetParam().level;
}

// The cost is a band factor times the level squared: 9 gives 10 * 81 = 810, and 10 gives 20 * 100
// = 2000. Negative levels use the top factor, so -1 costs 70.
INSTANTIATE_TEST_SUITE_P(Edges, LevelCostBands,
                         ::testing::Values(CostCase{1, 10}, CostCase{2, 40}, CostCase{9, 810},
                                           CostCase{10, 2000}, CostCase{19, 7220},
                                           CostCase{20, 12000}, CostCase{29, 30 * 29 * 29},
                                           CostCase{30, 36000}, CostCase{39, 40 * 39 * 39},
                                           CostCase{40, 50 * 1600}, CostCase{49, 50 * 49 * 49},
                                           CostCase{50, 60 * 2500}, CostCase{59, 60 * 59 * 59},
                                           CostCase{60, 70 * 60 * 60}, CostCase{61, 70 * 61 * 61},
                                           CostCase{0, 0}, CostCase{-1, 70}, CostCase{-10, 7000}));

// A level far out of range (an edited save) costs more than any 32-bit
// balance holds, and never overflows.
TEST(LevelCost, LevelsFarOutOfRangeCostMoreThanAnyBalance) {
  constexpr int64_t kBalance = std::numeric_limits<int32_t>::max();
  // 6000 already gives 70 * 36,000,000 = 2,520,000,000, above the 32-bit maximum of 2,147,483,647.
  for (const int32_t level : {6000, 100000, std::numeric_limits<int32_t>::max(),
                              std::numeric_limits<int32_t>::min(), -100000}) {
    EXPECT_GT(LevelCost(level), kBalance) << level;
  }
  // 70 times this level squared does not fit in 64 bits, so the result stops at the maximum.
  EXPECT_EQ(LevelCost(std::numeric_limits<int32_t>::max()), std::numeric_limits<int64_t>::max());
}

}  // namespace
