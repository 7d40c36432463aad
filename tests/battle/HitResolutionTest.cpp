/*
 * Checks the arithmetic of one strike, from the percentage formed by two rates and the comparison
 * of a roll with it to the outcome, the damage and the health left. The strike tests script the
 * random source with rolls in draw order (dodge, block, then crit) and read back the outcome, the
 * kind and the recorded draws. The default fighters give dodge, block and crit a chance of 20
 * percent alike, so a roll of 20 is the last that passes and 21 the first that fails.
 */
#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <utility>
#include <vector>

#include "battle/HitResolution.h"

namespace {

using Draws = std::vector<std::pair<int, int>>;

// The numerator is 64 bits wide because a row such as twice the int32_t minimum does not fit in 32
// bits; its percentage is held at the int32_t limits. An empty chance is expected wherever y is 0,
// whatever the sign of x.
struct ChanceCase {
  int64_t x;
  int32_t y;
  std::optional<int32_t> chance;
};

TEST(HitResolutionChance, FloatQuotientTruncatedTowardZero) {
  const std::vector<ChanceCase> cases = {
      {1, 5, 20},     // dodge 1 against hit 5
      {2, 3, 66},     // 66.67 truncates
      {1, 4, 25},     // crit 5 − resistance 4 against crit 4 (numerator 1)
      {5, 5, 100},    // equal rates: always
      {7, 5, 140},    // above the attacker's rate: still always
      {-3, 5, -60},   // resistance above the crit rate: never
      {-2, 3, -66},   // truncation toward zero, not down
      {53, 100, 52},  // single precision: 0.53f x 100 is 52.999996
      {29, 100, 29},  // and 0.29f x 100 rounds up to 29 (in double it stays below)
      {0, 0, std::nullopt},
      {9, 0, std::nullopt},
      {-9, 0, std::nullopt},
      {std::numeric_limits<int32_t>::max(), 1, std::numeric_limits<int32_t>::max()},
      {int64_t{std::numeric_limits<int32_t>::min()} * 2, 1, std::numeric_limits<int32_t>::min()},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.x << " / " << c.y);
    EXPECT_EQ(ChancePercent(c.x, c.y), c.chance);
  }
}

TEST(HitResolutionChance, RollPassesAtMostTheChanceAndNeverWithoutOne) {
  EXPECT_TRUE(RollPasses(20, 20));
  EXPECT_FALSE(RollPasses(21, 20));
  EXPECT_FALSE(RollPasses(1, 0));
  EXPECT_FALSE(RollPasses(1, -60));
  EXPECT_TRUE(RollPasses(100, 140));
  // A roll of 0 would satisfy "at most 0", so this line tells a missing chance apart from a chance
  // of zero.
  EXPECT_FALSE(RollPasses(0, std::nullopt));  // even a roll below 1
}

// Attack 20 against the defence 12 of Struck() leaves 8 damage, and the crit rate 5 against
// resistance 4 gives (5 - 4) / 5 = 20 percent.
FighterStats Attacker() {
  FighterStats a;
  a.attack = 20;
  a.暴击率 = 5;
  a.命中率 = 5;
  a.破击率 = 5;
  return a;
}

FighterStats Struck() {
  FighterStats d;
  d.defence = 12;
  d.抗暴率 = 4;
  d.闪避率 = 1;
  d.格挡率 = 1;
  return d;
}

class StrikeTest : public testing::Test {
 protected:
  StrikeResult Strike(std::vector<int> rolls, const FighterStats& a = Attacker(),
                      const FighterStats& d = Struck()) {
    // The record starts afresh with each strike: after a two-draw and a three-draw strike,
    // DodgeAtItsEdge finds three draws, not five.
    random.RecordDraws(true);
    random.Script(std::move(rolls));
    return ResolveStrike(random, a, d);
  }
  eng::Random random;
};

TEST_F(StrikeTest, BlockIsTestedFirstAlthoughTheDodgeRollIsDrawnFirst) {
  // r1 would dodge (≤ 20) and r2 blocks (≤ 20): the block wins, no third draw.
  const StrikeResult r = Strike({1, 20});
  EXPECT_EQ(r.outcome, StrikeOutcome::Blocked);
  EXPECT_EQ(random.draws(), (Draws{{1, 101}, {1, 101}}));
  // Nothing left in the script shows that the dodge roll was consumed even though the block
  // decided the strike.
  EXPECT_EQ(random.scriptedLeft(), 0u);
}

TEST_F(StrikeTest, DodgeAtItsEdge) {
  EXPECT_EQ(Strike({20, 21}).outcome, StrikeOutcome::Dodged);
  EXPECT_EQ(random.draws().size(), 2u);
  // 21 fails both the dodge and the block chance, so a third roll is drawn for the crit, where 100
  // fails as well.
  const StrikeResult landed = Strike({21, 21, 100});
  EXPECT_EQ(landed.outcome, StrikeOutcome::Landed);
  EXPECT_EQ(random.draws(), (Draws{{1, 101}, {1, 101}, {1, 101}}));
}

TEST_F(StrikeTest, CritChanceFiveAgainstResistanceFourIsTwenty) {
  EXPECT_EQ(Strike({21, 21, 20}).kind, "暴击");
  EXPECT_EQ(Strike({21, 21, 21}).kind, "普攻");
}

// Differences of -2, 0 and 1 all give 1 damage, and 2 on a crit, while 20 - 12 gives 8 and 16. In
// the last row the difference itself exceeds int32_t, so both results stay at its maximum.
TEST_F(StrikeTest, DamageAndItsFloors) {
  struct Case {
    int32_t attack, defence;
    int32_t normal, critical;
  };
  for (const Case c :
       {Case{10, 12, 1, 2}, Case{20, 12, 8, 16}, Case{12, 12, 1, 2}, Case{13, 12, 1, 2},
        Case{std::numeric_limits<int32_t>::max(), std::numeric_limits<int32_t>::min(),
             std::numeric_limits<int32_t>::max(), std::numeric_limits<int32_t>::max()}}) {
    SCOPED_TRACE(testing::Message() << c.attack << " vs " << c.defence);
    FighterStats a = Attacker();
    FighterStats d = Struck();
    a.attack = c.attack;
    d.defence = c.defence;
    const StrikeResult normal = Strike({100, 100, 100}, a, d);
    EXPECT_EQ(normal.damage, c.normal);
    EXPECT_EQ(normal.kind, "普攻");
    const StrikeResult critical = Strike({100, 100, 1}, a, d);
    EXPECT_EQ(critical.damage, c.critical);
    EXPECT_EQ(critical.kind, "暴击");
  }
}

// With zero divisors there is no chance at all, so even 1, the lowest roll, neither blocks, dodges
// nor crits.
TEST_F(StrikeTest, ZeroAttackerRatesGiveNoChanceAtAll) {
  FighterStats a = Attacker();
  a.命中率 = 0;
  a.破击率 = 0;
  a.暴击率 = 0;
  FighterStats d = Struck();
  d.闪避率 = 0;
  d.格挡率 = 0;
  d.抗暴率 = 0;
  const StrikeResult r = Strike({1, 1, 1}, a, d);
  EXPECT_EQ(r.outcome, StrikeOutcome::Landed);
  EXPECT_EQ(r.kind, "普攻");
}

// 5 / 5 is 100 percent and 9 / 5 is 180, so a block roll of 100 still passes.
TEST_F(StrikeTest, BlockRateAtOrAboveTheBreakRateBlocksEveryStrike) {
  FighterStats d = Struck();
  d.格挡率 = 5;
  EXPECT_EQ(Strike({1, 100}, Attacker(), d).outcome, StrikeOutcome::Blocked);
  d.格挡率 = 9;
  EXPECT_EQ(Strike({1, 100}, Attacker(), d).outcome, StrikeOutcome::Blocked);
}

// 5 - 5 gives 0 percent and 5 - 50 a negative one, so a crit roll of 1 fails. The two rolls of 100
// before it get past dodge and block.
TEST_F(StrikeTest, ResistanceAtOrAboveTheCritRateNeverCrits) {
  FighterStats d = Struck();
  d.抗暴率 = 5;
  EXPECT_EQ(Strike({100, 100, 1}, Attacker(), d).kind, "普攻");
  d.抗暴率 = 50;
  EXPECT_EQ(Strike({100, 100, 1}, Attacker(), d).kind, "普攻");
}

// The second case would pass the int32_t minimum by 15 and has to stop there.
TEST(HitResolutionHealth, FallsBelowZeroWithoutWrapping) {
  EXPECT_EQ(HealthAfter(5, 8), -3);
  EXPECT_EQ(HealthAfter(std::numeric_limits<int32_t>::min() + 1, 16),
            std::numeric_limits<int32_t>::min());
}

}  // namespace
