/*
 * Turns the numbers of two fighters into one strike result and carries it on to health, animation,
 * sound and damage digits. StatsOf copies a player or an enemy into the same FighterStats,
 * ResolveStrike rolls on those copies, and HealthAfter gives the struck side's new health.
 * PlayMissReaction then shows a miss, while a landed strike goes to the actor's Hit, which for the
 * player calls ShowLandedHit and FillBar. PlayerRecord and MoveRecord ask DataManager afresh on
 * each call and can return null, so callers test the result.
 */
#include "battle/HitResolution.h"

#include <algorithm>
#include <limits>

#include "battle/Enemy_Attribute.h"
#include "battle/战斗显示Panel.h"
#include "data/DataManager.h"
#include "data/DataPlayer.h"
#include "platform/Animator.h"
#include "platform/Ui.h"
#include "startup/AudioManager.h"

namespace {

constexpr int64_t kMaxInt = std::numeric_limits<int32_t>::max();
constexpr int64_t kMinInt = std::numeric_limits<int32_t>::min();

// Sums are made in 64 bits and narrowed here, so a value past the 32-bit range stops at its end
// instead of wrapping.
int32_t Clamped(int64_t v) { return static_cast<int32_t>(std::clamp(v, kMinInt, kMaxInt)); }

int DrawRoll(eng::Random& random) { return random.Range(1, 101); }

}  // namespace

// The braces fill FighterStats by position and its fields share one type, so a swapped pair would
// still compile; both overloads must follow the field order.
FighterStats StatsOf(const DataPlayer& player) {
  return {player.AtAmount, player.DfAmount, player.暴击率, player.命中率,
          player.破击率,   player.抗暴率,   player.闪避率, player.格挡率};
}

FighterStats StatsOf(const Enemy_Attribute& enemy) {
  return {enemy.At,     enemy.Df,     enemy.暴击率, enemy.命中率,
          enemy.破击率, enemy.抗暴率, enemy.闪避率, enemy.格挡率};
}

// x is 64-bit because the critical roll passes a difference of two 32-bit values. For example, 100
// over 400 gives 25, while -100 over 400 gives -25, which no roll from 1 to 100 can pass.
std::optional<int32_t> ChancePercent(int64_t x, int32_t y) {
  if (y == 0) return std::nullopt;
  const float quotient = static_cast<float>(x) / static_cast<float>(y);
  const float percent = quotient * 100.f;
  // Out-of-range products saturate; the conversion itself truncates toward zero.
  if (!(percent < 2147483648.f)) return std::numeric_limits<int32_t>::max();
  if (!(percent > -2147483648.f)) return std::numeric_limits<int32_t>::min();
  return static_cast<int32_t>(percent);
}

bool RollPasses(int roll, std::optional<int32_t> chance) { return chance && roll <= *chance; }

StrikeResult ResolveStrike(eng::Random& random, const FighterStats& attacker,
                           const FighterStats& struck) {
  // Both rolls are drawn even when the block alone decides, so a miss uses two draws and a landed
  // strike three. Changing that shifts the numbers later users of the same generator get.
  const int r1 = DrawRoll(random);
  const int r2 = DrawRoll(random);
  const auto dodge = ChancePercent(struck.闪避率, attacker.命中率);
  const auto block = ChancePercent(struck.格挡率, attacker.破击率);
  if (RollPasses(r2, block)) return {StrikeOutcome::Blocked, 0, {}};
  if (RollPasses(r1, dodge)) return {StrikeOutcome::Dodged, 0, {}};

  const int r3 = DrawRoll(random);
  const auto crit =
      ChancePercent(int64_t{attacker.暴击率} - int64_t{struck.抗暴率}, attacker.暴击率);
  // Attack 1600 against defence 860 gives 740, or 1480 as a critical. Attack 100 against defence
  // 300 gives -200, which the floors raise to 1 and 2.
  const int64_t diff = int64_t{attacker.attack} - int64_t{struck.defence};
  if (RollPasses(r3, crit))
    return {StrikeOutcome::Landed, Clamped(std::max<int64_t>(2 * diff, 2)), "暴击"};
  return {StrikeOutcome::Landed, Clamped(std::max<int64_t>(diff, 1)), "普攻"};
}

int32_t HealthAfter(int32_t hpCurrent, int32_t damage) {
  return Clamped(int64_t{hpCurrent} - int64_t{damage});
}

DataPlayer* PlayerRecord() {
  DataManager* data = DataManager::Instance.get();
  if (data == nullptr || data->listPlayer.empty()) return nullptr;
  return data->listPlayer[0].get();
}

Data招式* MoveRecord(int32_t index) {
  DataManager* data = DataManager::Instance.get();
  if (data == nullptr || index < 0 || static_cast<size_t>(index) >= data->list招式.size())
    return nullptr;
  return data->list招式[static_cast<size_t>(index)].get();
}

std::string AttackTrigger(int k) { return "Attack0" + std::to_string(std::clamp(k, 1, 4)); }

// Compares with AttackTrigger's own output, so both directions share one spelling.
int AttackNumber(std::string_view trigger) {
  for (int k = 1; k <= 4; ++k)
    if (trigger == AttackTrigger(k)) return k;
  return 0;
}

// The trails must come in attack order: "Attack03" picks slot 2.
void ShowTrail(std::string_view attack,
               const std::array<const eng::Ref<eng::GameObject>*, 4>& trails, bool shown) {
  const int k = AttackNumber(attack);
  if (k == 0) return;
  if (const eng::Ref<eng::GameObject>& trail = *trails[static_cast<size_t>(k - 1)])
    trail->SetActive(shown);
}

void PlayMissReaction(eng::Animator* struck, StrikeOutcome outcome) {
  AudioManager* audio = AudioManager::Instance.get();
  if (outcome == StrikeOutcome::Blocked) {
    if (struck) struck->SetTrigger("Defense");
    if (audio) audio->WeaponDefense();
  } else if (outcome == StrikeOutcome::Dodged) {
    if (struck) struck->SetTrigger("Dodge");
    if (audio) audio->WeaponDodge();
  }
}

void ShowLandedHit(const eng::Ref<战斗显示Panel>& panel, const eng::Ref<eng::GameObject>& parent,
                   const eng::Ref<eng::GameObject>& popup, const std::string& kind,
                   const std::string& damage) {
  AudioManager* audio = AudioManager::Instance.get();
  if (kind == "普攻") {
    if (panel) panel->ShowDamage(parent, popup, "普攻", damage);
    if (audio) audio->WeaponHit普攻();
  } else {
    if (panel) panel->ShowDamage(parent, popup, "暴击", damage);
    if (audio) audio->WeaponHit暴击();
  }
}

void FillBar(const eng::Ref<eng::Image>& bar, int32_t current, int32_t full) {
  // The casts matter: as integers, 50 / 200 would give 0 instead of 0.25.
  if (bar) bar->SetFillAmount(static_cast<float>(current) / static_cast<float>(full));
}
