// Whole-game runs: the first-run swordsman against the scene's enemy
// templates, a headless run of a few minutes, and its repetition by seed.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "battle/BattleFixture.h"
#include "battle/HitResolution.h"

namespace {

class BattleSimulationTest : public BattleFixture {};

// One level-1 "历练" fight by the battle's rules, without the animators: the
// side with more initiative strikes, the player winning ties.
bool PlayerWins(eng::Random& random, DataPlayer player, Enemy_Attribute& enemy) {
  float p = 1000.f;
  float e = 960.f;
  int32_t playerHp = player.HpAmount;
  int32_t enemyHp = enemy.Hp;
  while (true) {
    if (p >= e) {
      p -= 8.f;
      const StrikeResult r = ResolveStrike(random, StatsOf(player), StatsOf(enemy));
      if (r.outcome == StrikeOutcome::Landed) enemyHp = HealthAfter(enemyHp, r.damage);
      if (enemyHp <= 0) return true;
    } else {
      e -= static_cast<float>(enemy.先机值消耗);
      const StrikeResult r = ResolveStrike(random, StatsOf(enemy), StatsOf(player));
      if (r.outcome == StrikeOutcome::Landed) playerHp = HealthAfter(playerHp, r.damage);
      if (playerHp <= 0) return false;
    }
  }
}

TEST_F(BattleSimulationTest, AFirstRunPlayerWinsMostLevelOneFightsAgainstEveryTemplate) {
  Frame();
  const DataPlayer first = record();
  ASSERT_EQ(first.HpAmount, 40);
  ASSERT_EQ(first.AtAmount, 8);
  ASSERT_EQ(first.DfAmount, 4);
  ASSERT_GE(game().listEnemyPrefab.size(), 2u);
  for (const auto& prefab : game().listEnemyPrefab) {
    SCOPED_TRACE(prefab->name);
    // A copy far away takes its level-1 "历练" numbers at its first frame.
    eng::GameObject* copy = world().Instantiate(*prefab, {1000.f, 0.f, 0.f}, {});
    Frame();
    Enemy_Attribute& enemy = *copy->GetComponent<Enemy_Attribute>();
    EXPECT_EQ(enemy.Hp, 220);
    EXPECT_EQ(enemy.先机值消耗, 24);
    eng::Random random(7);
    int wins = 0;
    constexpr int kFights = 1000;
    for (int i = 0; i < kFights; ++i) wins += PlayerWins(random, first, enemy) ? 1 : 0;
    EXPECT_GE(wins, kFights * 9 / 10) << wins << " of " << kFights;
    world().Destroy(copy);
  }
}

// What a headless run leaves behind, to compare two runs.
struct RunTrace {
  std::vector<std::string> log;
  int32_t exp = 0;
  int32_t money = 0;
  float playerX = 0.f;
  bool operator==(const RunTrace&) const = default;
};

class BattleRunTest : public BattleFixture {
 protected:
  static constexpr double kRealSeconds = 150.0;  // 3 minutes of game time at 1.2

  RunTrace Run() {
    const int frames = static_cast<int>(kRealSeconds * 60.0);
    for (int i = 0; i < frames; ++i) Frame();
    return {LogLines(), record().Exp, record().money, playerObject().position().x};
  }
  // A new first run: a fresh world on an emptied data folder, seeded.
  void FreshStart(uint64_t seed) {
    Restart();
    std::filesystem::remove(savePath());
    world().audio = &audio;
    world().random().Seed(seed);
    world().RegisterScene(kMainSceneIndex, &BuildMainScene);
    world().LoadSceneNow(kMainSceneIndex);
  }
};

TEST_F(BattleRunTest, AFirstRunKillsEnemiesWithinMinutesAndTheSaveHoldsTheGains) {
  FreshStart(11);
  const int32_t money = record().money;
  const RunTrace trace = Run();
  int expLines = 0;
  int moneyLines = 0;
  for (const std::string& line : trace.log) {
    expLines += line.starts_with("获得经验") ? 1 : 0;
    moneyLines += line.starts_with("获得银两") ? 1 : 0;
  }
  EXPECT_GE(expLines, 3);
  EXPECT_EQ(moneyLines, expLines);
  EXPECT_EQ(trace.exp, expLines);  // level 1 "历练" pays 1 and 1
  EXPECT_EQ(trace.money, money + moneyLines);
  EXPECT_GT(trace.playerX, 20.f);

  Restart();  // quitting saves; a second launch loads the gains
  world().RegisterScene(kMainSceneIndex, &BuildMainScene);
  world().LoadSceneNow(kMainSceneIndex);
  EXPECT_EQ(record().Exp, trace.exp);
  EXPECT_EQ(record().money, trace.money);
}

TEST_F(BattleRunTest, TheSameSeedGivesTheSameRun) {
  FreshStart(5);
  const RunTrace first = Run();
  FreshStart(5);
  const RunTrace second = Run();
  EXPECT_EQ(first, second);
  EXPECT_FALSE(first.log.empty());
}

}  // namespace
