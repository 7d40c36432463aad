#pragma once
// One strike of the battle, the same procedure for both sides: the dodge and
// block rolls, the critical roll of a landed strike and its damage.
#include <cstdint>
#include <optional>
#include <string>

#include "platform/Random.h"

struct DataPlayer;
class Enemy_Attribute;

// The numbers of one side that a strike reads.
struct FighterStats {
  int32_t attack = 0;
  int32_t defence = 0;
  int32_t 暴击率 = 0;
  int32_t 命中率 = 0;
  int32_t 破击率 = 0;
  int32_t 抗暴率 = 0;
  int32_t 闪避率 = 0;
  int32_t 格挡率 = 0;
};

FighterStats StatsOf(const DataPlayer& player);
FighterStats StatsOf(const Enemy_Attribute& enemy);

enum class StrikeOutcome { Blocked, Dodged, Landed };

struct StrikeResult {
  StrikeOutcome outcome = StrikeOutcome::Blocked;
  int32_t damage = 0;  // landed strikes only
  std::string kind;    // "普攻" or "暴击", landed strikes only
};

// x / y x 100 in 32-bit floats, truncated toward zero; no chance when y is 0.
std::optional<int32_t> ChancePercent(int64_t x, int32_t y);
// A roll of 1..100 passes when it is at most the chance.
bool RollPasses(int roll, std::optional<int32_t> chance);

// Draws r1 (dodge) and r2 (block) first, tests the block before the dodge, and
// draws r3 (critical) only for a strike that lands.
StrikeResult ResolveStrike(eng::Random& random, const FighterStats& attacker,
                           const FighterStats& struck);

// Health after a landed strike; stops at the lowest integer instead of wrapping.
int32_t HealthAfter(int32_t hpCurrent, int32_t damage);
