#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

#include "GameFixture.h"
#include "battle/BossTable.h"
#include "battle/Enemy_Attribute.h"
#include "battle/GameManager.h"
#include "platform/Log.h"

namespace {

// The numbers an enemy ends up with, in the order of the fields.
struct Stats {
  int32_t 先机值消耗, Exp, money, Hp, At, Df, 暴击率, 命中率, 破击率, 抗暴率, 闪避率, 格挡率;
  bool operator==(const Stats&) const = default;
};

std::ostream& operator<<(std::ostream& os, const Stats& s) {
  return os << "{先机 " << s.先机值消耗 << ", Exp " << s.Exp << ", money " << s.money << ", Hp "
            << s.Hp << ", At " << s.At << ", Df " << s.Df << ", rates " << s.暴击率 << " "
            << s.命中率 << " " << s.破击率 << " " << s.抗暴率 << " " << s.闪避率 << " " << s.格挡率
            << "}";
}

Stats Of(const Enemy_Attribute& e) {
  return {e.先机值消耗, e.Exp,    e.money,  e.Hp,     e.At,     e.Df,
          e.暴击率,     e.命中率, e.破击率, e.抗暴率, e.闪避率, e.格挡率};
}

// What the enemy template brings from the scene.
constexpr Stats kTemplate{99, 77, 66, 999, 10, 20, 30, 40, 50, 60, 70, 80};

// An enemy template, a player record and a stand-in rules service that only
// holds the mode (inactive, so none of its own steps run).
class Enemy_AttributeTest : public GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    AddDataManager();
    eng::GameObject& gmObject = world().CreateObject("GameManager");
    gmObject.SetActive(false);
    rules = &gmObject.AddComponent<GameManager>();
    GameManager::Instance = eng::RefOf(rules);

    eng::GameObject& t = world().CreateTemplate("Enemy");
    Enemy_Attribute& a = t.AddComponent<Enemy_Attribute>();
    a.先机值消耗 = kTemplate.先机值消耗;
    a.Exp = kTemplate.Exp;
    a.money = kTemplate.money;
    a.Hp = kTemplate.Hp;
    a.At = kTemplate.At;
    a.Df = kTemplate.Df;
    a.暴击率 = kTemplate.暴击率;
    a.命中率 = kTemplate.命中率;
    a.破击率 = kTemplate.破击率;
    a.抗暴率 = kTemplate.抗暴率;
    a.闪避率 = kTemplate.闪避率;
    a.格挡率 = kTemplate.格挡率;
    enemyTemplate = &t;
  }
  void TearDown() override {
    GameManager::Instance.reset();
    GameFixture::TearDown();
  }

  DataPlayer& Player() { return *DataManager::Instance->listPlayer[0]; }

  // A copy of the template created at `level` in `mode`, run to its first frame.
  Enemy_Attribute& Spawn(const std::string& mode, int32_t level) {
    Player().level = level;
    rules->current当前模式 = mode;
    eng::GameObject* enemy = world().Instantiate(*enemyTemplate, nullptr);
    world().Tick(1.f / 60);
    return *enemy->GetComponent<Enemy_Attribute>();
  }

  GameManager* rules = nullptr;
  eng::GameObject* enemyTemplate = nullptr;
};

struct Case {
  const char* mode;
  int32_t level;
  Stats expected;
};

// clang-format off
const Case kCases[] = {
    // 历练: the 1–9 row writes crit 5, dodge 1 and block 1 over the template.
    {"历练",   1, {24,  1,  1,  220,   14,   22,   5,  45,  55,  64,   1,   1}},
    {"历练",   9, {24,  9,  9,  380,   46,   38,   5,  85,  95,  96,   1,   1}},
    {"历练",  10, {24, 10, 10,  600,   90,   60,  50,  90, 100, 100,   1,   1}},
    {"历练",  15, {24, 15, 15,  800,  130,   80,  60, 115, 125, 120,   1,   1}},
    {"历练",  25, {24, 25, 25, 1200,  210,  120, 155, 165, 175, 160,  95, 105}},
    {"历练",  35, {24, 35, 35, 1900,  350,  166, 205, 215, 225, 200, 105, 115}},
    {"历练",  45, {24, 45, 45, 2800,  530,  280, 255, 265, 275, 240, 115, 125}},
    {"历练",  59, {24, 59, 59, 4560,  882,  456, 325, 335, 345, 296, 129, 139}},
    {"历练",  60, {24, 60, 60, 5000,  970,  500, 330, 340, 350, 300, 130, 140}},
    {"历练",  61, {24, 61, 61, 5040,  978,  504, 335, 345, 355, 304, 131, 141}},
    {"历练",   0, {24,  0,  0, 2600,  490,  260,  30,  40,  50,  60,  70,  80}},  // below 1: last row
    // 缉盗 / 除魔: no 1–9 row, so level 9 takes the last row; the reward differs.
    {"缉盗",   9, { 3, 45,  9, 3360,  642,  336, 115, 185, 195, 176,  99, 109}},
    {"除魔",   9, { 3,  9, 45, 3360,  642,  336, 115, 185, 195, 176,  99, 109}},
    {"除魔",  10, { 8, 10, 50,  600,   90,   60,  80,  90, 100, 100,  80,  90}},
    {"缉盗",  25, { 7,125, 25, 1200,  210,  120, 155, 165, 175, 160,  95, 105}},
    {"缉盗",  35, { 6,175, 35, 2200,  410,  220, 205, 215, 225, 200, 105, 115}},
    {"缉盗",  45, { 5,225, 45, 2800,  530,  280, 255, 265, 275, 240, 115, 125}},
    {"缉盗",  59, { 4,295, 59, 4960,  962,  396, 545, 435, 445, 376, 149, 159}},
    {"除魔",  60, { 3, 60,300, 5400, 1050,  540, 370, 440, 450, 380, 150, 160}},
    // 卫道 / 魔塔: the same bands as 缉盗, other bonuses.
    {"魔塔",   1, { 3,  1,  1, 2840,  778,  404,  55,  95, 105, 104,  81,  91}},
    {"卫道",  10, { 8, 10, 10,  600,   90,   60,  80,  90, 100, 100,  80,  90}},
    {"魔塔",  35, { 6, 35, 35, 2200,  470,  250, 205, 215, 225, 200, 105, 115}},
    {"卫道",  45, { 5, 45, 45, 2800,  650,  340, 255, 265, 275, 240, 115, 125}},
    {"卫道",  55, { 4, 55, 55, 4600, 1070,  550, 355, 365, 375, 320, 135, 145}},
    {"卫道",  60, { 3, 60, 60, 5200, 1250,  640, 350, 390, 400, 340, 140, 150}},
    {"魔塔",  61, { 3, 61, 61, 5240, 1258,  644, 355, 395, 405, 344, 141, 151}},
    // Bosses: fixed rows whatever the level.
    {"BOSS10", 7, {21,  3000,  3000, 10000,  140,  180, 125, 125, 125, 100, 25, 25}},
    {"BOSS20", 7, {21,  6000,  6000, 10000,  220,  360, 175, 175, 175, 140, 35, 35}},
    {"BOSS30", 7, {21, 10000, 10000, 12000,  300,  500, 225, 225, 225, 180, 45, 45}},
    {"BOSS40", 7, {21, 20000, 20000, 16000,  400,  600, 275, 275, 275, 220, 55, 55}},
    {"BOSS50", 7, {21, 50000, 50000, 20000,  800, 1200, 330, 330, 330, 300, 65, 65}},
    {"BOSS60", 7, {21, 50000, 50000, 50000, 1000, 1400, 350, 350, 350, 300, 80, 80}},
    // Outside the eleven modes: Hp 200, everything else as the template brought it.
    {"",        5, {99, 77, 66, 200, 10, 20, 30, 40, 50, 60, 70, 80}},
    {"历练 ",   5, {99, 77, 66, 200, 10, 20, 30, 40, 50, 60, 70, 80}},
    {"BOSS70",  5, {99, 77, 66, 200, 10, 20, 30, 40, 50, 60, 70, 80}},
    {"boss10",  5, {99, 77, 66, 200, 10, 20, 30, 40, 50, 60, 70, 80}},
};
// clang-format on

TEST_F(Enemy_AttributeTest, NumbersByModeAndLevel) {
  for (const Case& c : kCases) {
    Enemy_Attribute& e = Spawn(c.mode, c.level);
    EXPECT_EQ(Of(e), c.expected) << "mode \"" << c.mode << "\", level " << c.level;
    EXPECT_EQ(e.HpCurrent, e.Hp) << c.mode << " " << c.level;
    EXPECT_EQ(e.level, c.level);
    EXPECT_EQ(e.mode, c.mode);
  }
}

TEST_F(Enemy_AttributeTest, BossTableRowsBelongToTheirModesInOrder) {
  for (size_t i = 0; i < kBossCount; ++i) {
    EXPECT_EQ(kBossTable[i].mode, "BOSS" + std::to_string(10 * (i + 1)));
    const Enemy_Attribute& e = Spawn(std::string(kBossTable[i].mode), 33);
    EXPECT_EQ(e.Hp, kBossTable[i].Hp);
    EXPECT_EQ(e.Exp, kBossTable[i].Exp);
    EXPECT_EQ(e.money, kBossTable[i].Exp);
  }
}

TEST_F(Enemy_AttributeTest, EachOrdinaryTableLogsItsLineAndNothingElseLogs) {
  struct LogCase {
    const char* mode;
    const char* line;  // null: nothing
  };
  for (const LogCase& c :
       {LogCase{"历练", "历练数值"}, LogCase{"缉盗", "缉道_除魔_数值"},
        LogCase{"除魔", "缉道_除魔_数值"}, LogCase{"卫道", "卫道_魔塔_数值"},
        LogCase{"魔塔", "卫道_魔塔_数值"}, LogCase{"BOSS40", nullptr}, LogCase{"副本", nullptr}}) {
    eng::LogCapture log;
    Spawn(c.mode, 20);
    if (c.line != nullptr) {
      EXPECT_EQ(log.Lines(), std::vector<std::string>{c.line}) << c.mode;
    } else {
      EXPECT_TRUE(log.Lines().empty()) << c.mode;
    }
  }
}

TEST_F(Enemy_AttributeTest, LevelIsTakenAtCreationAndModeAtTheFirstFrame) {
  Player().level = 15;
  rules->current当前模式 = "BOSS10";
  eng::GameObject* enemy = world().Instantiate(*enemyTemplate, nullptr);
  Player().level = 50;              // after creation: not seen
  rules->current当前模式 = "历练";  // before the first frame: decides
  world().Tick(1.f / 60);
  const Enemy_Attribute& e = *enemy->GetComponent<Enemy_Attribute>();
  EXPECT_EQ(e.level, 15);
  EXPECT_EQ(e.mode, "历练");
  EXPECT_EQ(e.Hp, 800);

  // Later changes leave a living enemy alone.
  rules->current当前模式 = "BOSS60";
  Player().level = 60;
  world().Tick(1.f / 60);
  EXPECT_EQ(e.Hp, 800);
  EXPECT_EQ(e.mode, "历练");
}

TEST_F(Enemy_AttributeTest, WithoutRulesServiceOrPlayerTheEnemyKeepsTemplateValues) {
  GameManager::Instance.reset();
  DataManager::Instance->listPlayer.clear();
  eng::GameObject* enemy = world().Instantiate(*enemyTemplate, nullptr);
  world().Tick(1.f / 60);
  const Enemy_Attribute& e = *enemy->GetComponent<Enemy_Attribute>();
  EXPECT_EQ(e.mode, "");
  EXPECT_EQ(e.level, 0);
  EXPECT_EQ(e.Hp, 200);
  EXPECT_EQ(e.HpCurrent, 200);
  EXPECT_EQ(e.At, kTemplate.At);
}

TEST_F(Enemy_AttributeTest, HugeLevelsHoldAtTheIntLimitsInsteadOfOverflowing) {
  constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
  constexpr int32_t kMin = std::numeric_limits<int32_t>::min();
  const Enemy_Attribute& high = Spawn("缉盗", kMax);
  EXPECT_EQ(high.Hp, kMax);
  EXPECT_EQ(high.Exp, kMax);
  EXPECT_EQ(high.money, kMax);
  EXPECT_EQ(high.闪避率, kMax);
  const Enemy_Attribute& low = Spawn("历练", kMin);
  EXPECT_EQ(low.Hp, kMin);
  EXPECT_EQ(low.Exp, kMin);
  EXPECT_EQ(low.先机值消耗, 24);
}

}  // namespace
