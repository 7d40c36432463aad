// The enemy's death: the kill sequence and its timers, the rewards, the drops
// of the enemy's own mode, the boss progress and the mode afterwards.
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "battle/BattleFixture.h"
#include "startup/AudioManager.h"

namespace {

using Draws = std::vector<std::pair<int, int>>;

class BattleKillTest : public BattleFightFixture {
 protected:
  void SetUp() override {
    BattleFightFixture::SetUp();
    dead = game().enemyGo;
  }

  // A landed normal strike on an enemy with 1 health left, then `after` for
  // the death animation and the drop.
  void Kill(std::vector<int> after) {
    enemyStats()->HpCurrent = 1;
    std::vector<int> rolls = {100, 100, 100};
    rolls.insert(rolls.end(), after.begin(), after.end());
    world().random().RecordDraws(true);
    world().random().Script(std::move(rolls));
    player().AnimatorEvent_Attack("Hit");
  }

  Enemy_Attribute& deadStats() { return *dead->GetComponent<Enemy_Attribute>(); }

  // A fresh game whose player of `level` fights an enemy of `enemyMode`
  // while the game's mode is `modeNow`.
  void StartOver(int32_t level, const char* enemyMode, const char* modeNow) {
    BattleFightFixture::TearDown();
    SetUp();
    record().level = level;
    deadStats().mode = enemyMode;
    game().current当前模式 = modeNow;
  }

  eng::Ref<eng::GameObject> dead;  // the enemy that the test kills
};

TEST_F(BattleKillTest, TheKillSequence) {
  record().HpCurrent = 3;
  player().player先机值 = 500.f;
  const int32_t exp = record().Exp;
  const int32_t money = record().money;
  const size_t lines = LogLines().size();
  audio.Clear();

  Kill({2});

  // The player is restored at once.
  EXPECT_EQ(record().HpCurrent, record().HpAmount);
  EXPECT_EQ(player().player先机值, 1000.f);
  // One of the three deaths, drawn after the strike's rolls; no drop in "历练".
  EXPECT_TRUE(dead->GetComponent<eng::Animator>()->IsTriggerSet("Death02"));
  EXPECT_EQ(world().random().draws(), (Draws{{1, 101}, {1, 101}, {1, 101}, {1, 4}}));
  // Level 1 "历练": 1 experience and 1 silver, both in the log.
  EXPECT_EQ(record().Exp, exp + 1);
  EXPECT_EQ(record().money, money + 1);
  const std::vector<std::string> log = LogLines();
  ASSERT_EQ(log.size(), lines + 2);
  EXPECT_EQ(log[lines], "获得经验   +1");
  EXPECT_EQ(log[lines + 1], "获得银两   +1");
  EXPECT_EQ(world().FindPath("Canvas/顶部控制Panel/银两/Text")->GetComponent<eng::Text>()->text,
            std::to_string(money + 1));
  EXPECT_EQ(game().current当前模式, "历练");
  // Nobody fights the dead enemy any more; it still stands.
  EXPECT_FALSE(game().enemyGo);
  EXPECT_TRUE(dead);
  // Then the hit goes on: digits under the dead enemy, the cue, the empty bar.
  EXPECT_EQ(dead->Find("CanvasDamage")->childCount(), 1u);
  EXPECT_EQ(Cues(), std::vector<std::string>{AudioManager::Instance->clipHit普攻->name});
  EXPECT_EQ(world()
                .FindPath("Canvas/战斗显示Panel/EnemyHealth/Bar")
                ->GetComponent<eng::Image>()
                ->fillAmount(),
            0.f);

  // 2 s later a new enemy, 10 ahead of where the player then stands.
  const double killedAt = world().time();
  ASSERT_TRUE(RunUntil([&] { return static_cast<bool>(game().enemyGo); }, 3.0));
  EXPECT_NEAR(world().time() - killedAt, 2.0, kFrame * world().timeScale + 1e-6);
  EXPECT_EQ(game().enemyGo->position().x - playerObject().position().x, 10.f);
  EXPECT_NE(game().enemyGo, dead);
  // The dead one goes 5 s after the kill.
  ASSERT_TRUE(RunUntil([&] { return !dead; }, 4.0));
  EXPECT_NEAR(world().time() - killedAt, 5.0, kFrame * world().timeScale + 1e-6);
}

TEST_F(BattleKillTest, ExperienceNeverWraps) {
  record().Exp = 2'147'483'647;
  Kill({1});
  EXPECT_EQ(record().Exp, 2'147'483'647);
}

// Each enemy keeps the mode its numbers came from: its kill rolls that mode's
// drop, clears a boss only when it was that boss, and returns the mode to
// "历练" only while the mode is still its own.
TEST_F(BattleKillTest, TheKillAnswersToTheEnemysOwnMode) {
  struct Case {
    const char* enemyMode;
    const char* modeAtKill;
    int32_t level;
    std::vector<int> after;  // death, then drop draws
    Draws drawsAfterDeath;
    int bossCleared;  // index, or -1
    const char* modeAfter;
    size_t equipAdded, gemsAdded;
  };
  const std::vector<Case> cases = {
      {"BOSS20", "BOSS20", 1, {1}, {}, 1, "历练", 0, 0},
      {"历练", "BOSS20", 1, {1}, {}, -1, "BOSS20", 0, 0},  // a boss chosen mid-fight waits
      {"BOSS10", "卫道", 1, {1}, {}, 0, "卫道", 0, 0},
      {"卫道", "卫道", 10, {1, 50, 0}, {{1, 101}, {0, 6}}, -1, "历练", 1, 0},
      {"卫道", "历练", 10, {1, 50, 0}, {{1, 101}, {0, 6}}, -1, "历练", 1, 0},
      {"历练", "卫道", 10, {1}, {}, -1, "卫道", 0, 0},  // the drop is the next enemy's
      {"魔塔", "缉盗", 60, {1, 30, 8}, {{1, 101}, {0, 9}}, -1, "缉盗", 0, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.enemyMode << " killed in " << c.modeAtKill);
    StartOver(c.level, c.enemyMode, c.modeAtKill);
    DataManager& data = *DataManager::Instance;
    game().text首页当前副本->text = std::string("当前副本:") + c.modeAtKill;
    const size_t equip = data.listEquip.size();
    const size_t gems = data.listGem.size();

    Kill(c.after);

    Draws expected = {{1, 101}, {1, 101}, {1, 101}, {1, 4}};
    expected.insert(expected.end(), c.drawsAfterDeath.begin(), c.drawsAfterDeath.end());
    EXPECT_EQ(world().random().draws(), expected);
    for (size_t i = 0; i < data.listBoss.size(); ++i)
      EXPECT_EQ(data.listBoss[i]->is通关, static_cast<int>(i) == c.bossCleared) << i;
    EXPECT_EQ(game().current当前模式, c.modeAfter);
    EXPECT_EQ(game().text首页当前副本->text, std::string("当前副本:") + c.modeAfter);
    EXPECT_EQ(data.listEquip.size(), equip + c.equipAdded);
    EXPECT_EQ(data.listGem.size(), gems + c.gemsAdded);
  }
}

TEST_F(BattleKillTest, DropsAtTheLevelBandEdgesAndAtAFullBag) {
  struct Case {
    const char* mode;
    int32_t level;
    std::vector<int> after;
    size_t fill;  // bag size before the kill, 0 = as it is
    size_t equipAdded, gemsAdded;
    std::string lastLine;  // "" = only the two reward lines
  };
  const std::vector<Case> cases = {
      {"卫道", 9, {1}, 0, 0, 0, ""},
      {"卫道", 10, {1, 50, 0}, 0, 1, 0, "恭喜获得_"},
      {"卫道", 10, {1, 51}, 0, 0, 0, ""},
      {"卫道", 10, {1, 1, 0}, 32, 0, 0, "装备背包已满请尽快处理"},
      {"魔塔", 9, {1}, 0, 0, 0, ""},
      {"魔塔", 60, {1, 30, 4}, 0, 0, 1, "恭喜获得_"},
      {"魔塔", 60, {1, 31}, 0, 0, 0, ""},
      {"魔塔", 60, {1, 1, 0}, 32, 0, 0, "宝石背包已满请尽快处理"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.mode << " level " << c.level << " roll "
                                    << (c.after.size() > 1 ? c.after[1] : 0));
    StartOver(c.level, c.mode, c.mode);
    DataManager& data = *DataManager::Instance;
    DataGoodList& bag = std::string(c.mode) == "卫道" ? data.listEquip : data.listGem;
    while (c.fill > 0 && bag.size() < c.fill) bag.push_back(data.listLevel_10[0]);
    const size_t equip = data.listEquip.size();
    const size_t gems = data.listGem.size();
    const size_t lines = LogLines().size();

    Kill(c.after);

    EXPECT_EQ(world().random().scriptedLeft(), 0u);
    EXPECT_EQ(data.listEquip.size(), equip + c.equipAdded);
    EXPECT_EQ(data.listGem.size(), gems + c.gemsAdded);
    const std::vector<std::string> log = LogLines();
    ASSERT_EQ(log.size(), lines + (c.lastLine.empty() ? 2 : 3));
    if (!c.lastLine.empty()) {
      EXPECT_EQ(log.back().rfind(c.lastLine, 0), 0u) << log.back();
    }
  }
}

TEST_F(BattleKillTest, TwoKillsInARowRollOnlyTheFirstDrop) {
  record().level = 10;
  deadStats().mode = "卫道";
  game().current当前模式 = "卫道";
  Kill({1, 100});
  EXPECT_EQ(game().current当前模式, "历练");
  ASSERT_TRUE(RunUntil([&] { return enemy() != nullptr && enemyStats()->Hp > 0; }, 3.0));
  dead = game().enemyGo;
  EXPECT_EQ(deadStats().mode, "历练");
  Kill({1});
  EXPECT_EQ(world().random().draws().size(), 4u);
}

}  // namespace
