#pragma once
// One strike of the battle, the same procedure for both sides: the dodge and
// block rolls, the critical roll of a landed strike and its damage.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/Animator.h"
#include "platform/Object.h"
#include "platform/Random.h"

struct DataPlayer;
struct Data招式;
class Enemy_Attribute;
class 战斗显示Panel;

namespace eng {
class Image;
}  // namespace eng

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

// ---- Steps shared by the two actors' strikes and reactions ----------------

// The player record DataManager holds, or null while there is none.
DataPlayer* PlayerRecord();
// Sword move `index` of DataManager's list, or null.
Data招式* MoveRecord(int32_t index);

// "Attack01" .. "Attack04" for k = 1..4 (k is held to that range).
std::string AttackTrigger(int k);
// 1..4 for the four attack trigger names, 0 for any other text.
int AttackNumber(std::string_view trigger);

// Shows or hides the trail of the attack named `attack` among the four
// trails of attacks 1..4; any other name touches none.
void ShowTrail(std::string_view attack,
               const std::array<const eng::Ref<eng::GameObject>*, 4>& trails, bool shown);
// A blocked or dodged strike: "Defense" or "Dodge" on the struck side's
// animator and the matching weapon cue.
void PlayMissReaction(eng::Animator* struck, StrikeOutcome outcome);
// A landed strike on the struck side: its damage digits, then the weapon cue
// of the hit kind ("普攻", anything else counts as "暴击").
void ShowLandedHit(const eng::Ref<战斗显示Panel>& panel, const eng::Ref<eng::GameObject>& parent,
                   const eng::Ref<eng::GameObject>& popup, const std::string& kind,
                   const std::string& damage);
// Health bar fill: current / full as a float division (the image clamps it).
void FillBar(const eng::Ref<eng::Image>& bar, int32_t current, int32_t full);

// The rolls and their outcome on the struck side: a blocked or dodged strike
// plays its reaction on `struckGo`'s animator; a landed one lowers
// `struckHp` and goes to the struck actor's Hit.
template <class StruckActor>
void ResolveStrikeOn(eng::Random& random, const FighterStats& attacker, const FighterStats& struck,
                     int32_t& struckHp, eng::GameObject& struckGo, StruckActor& struckActor,
                     const std::string& typeHit) {
  const StrikeResult strike = ResolveStrike(random, attacker, struck);
  if (strike.outcome != StrikeOutcome::Landed) {
    PlayMissReaction(struckGo.GetComponent<eng::Animator>(), strike.outcome);
    return;
  }
  struckHp = HealthAfter(struckHp, strike.damage);
  struckActor.Hit(typeHit, strike.kind, std::to_string(strike.damage));
}

// The three events of the attack clips, by name; false for any other name.
template <class Actor>
bool CallAttackEvent(Actor& actor, std::string_view name, std::string_view arg) {
  if (name == "AnimatorEvent_Attack") {
    actor.AnimatorEvent_Attack(std::string(arg));
  } else if (name == "AnimatorEvent_Slash") {
    actor.AnimatorEvent_Slash();
  } else if (name == "AnimatorEvent_SlashClose") {
    actor.AnimatorEvent_SlashClose();
  } else {
    return false;
  }
  return true;
}
