#include "battle/Enemy_Attribute.h"

#include <array>

#include "battle/BossTable.h"
#include "battle/GameManager.h"
#include "data/DataManager.h"
#include "platform/Log.h"

namespace {

// One stat of a table row, for the level L: "+" adds mul x L + add to the
// field's value (the template's), "=" writes mul x L + add.
struct Term {
  bool write;
  int32_t mul;
  int32_t add;
};
constexpr Term Add(int32_t mul, int32_t add = 0) { return {false, mul, add}; }
constexpr Term Set(int32_t value) { return {true, 0, value}; }

struct Row {
  int32_t 先机值消耗;
  Term Hp, At, Df, 暴击率, 命中率, 破击率, 抗暴率, 闪避率, 格挡率;
};

// clang-format off
// 历练: rows 1–9, 10–19, 20–29, 30–39, 40–49, 50–59, then every other level.
constexpr std::array<Row, 7> k历练{{
    {24, Add(20),        Add(4),        Add(2),        Set(5),  Add(5), Add(5), Add(4), Set(1), Set(1)},
    {24, Add(40),        Add(8),        Add(4),        Add(2),  Add(5), Add(5), Add(4), Set(1), Set(1)},
    {24, Add(40),        Add(8),        Add(4),        Add(5),  Add(5), Add(5), Add(4), Add(1), Add(1)},
    {24, Add(40, 300),   Add(8, 60),    Add(4, 6),     Add(5),  Add(5), Add(5), Add(4), Add(1), Add(1)},
    {24, Add(40, 800),   Add(8, 160),   Add(4, 80),    Add(5),  Add(5), Add(5), Add(4), Add(1), Add(1)},
    {24, Add(40, 2000),  Add(8, 400),   Add(4, 200),   Add(5),  Add(5), Add(5), Add(4), Add(1), Add(1)},
    {24, Add(40, 2400),  Add(8, 480),   Add(4, 240),   Add(5),  Add(5), Add(5), Add(4), Add(1), Add(1)},
}};
// 缉盗 and 除魔: rows 10–19 … 50–59, then every other level (below 10 included).
constexpr std::array<Row, 6> k缉盗_除魔{{
    {8, Add(40),       Add(8),       Add(4),       Add(5),      Add(5),      Add(5),      Add(4),     Add(1),     Add(1)},
    {7, Add(40),       Add(8),       Add(4),       Add(5),      Add(5),      Add(5),      Add(4),     Add(1),     Add(1)},
    {6, Add(40, 600),  Add(8, 120),  Add(4, 60),   Add(5),      Add(5),      Add(5),      Add(4),     Add(1),     Add(1)},
    {5, Add(40, 800),  Add(8, 160),  Add(4, 80),   Add(5),      Add(5),      Add(5),      Add(4),     Add(1),     Add(1)},
    {4, Add(40, 2400), Add(8, 480),  Add(4, 140),  Add(5, 220), Add(5, 100), Add(5, 100), Add(4, 80), Add(1, 20), Add(1, 20)},
    {3, Add(40, 2800), Add(8, 560),  Add(4, 280),  Add(5, 40),  Add(5, 100), Add(5, 100), Add(4, 80), Add(1, 20), Add(1, 20)},
}};
// 卫道 and 魔塔: the same bands as 缉盗 and 除魔.
constexpr std::array<Row, 6> k卫道_魔塔{{
    {8, Add(40),       Add(8),       Add(4),       Add(5),      Add(5),      Add(5),      Add(4),     Add(1),     Add(1)},
    {7, Add(40),       Add(8),       Add(4),       Add(5),      Add(5),      Add(5),      Add(4),     Add(1),     Add(1)},
    {6, Add(40, 600),  Add(8, 180),  Add(4, 90),   Add(5),      Add(5),      Add(5),      Add(4),     Add(1),     Add(1)},
    {5, Add(40, 800),  Add(8, 280),  Add(4, 140),  Add(5),      Add(5),      Add(5),      Add(4),     Add(1),     Add(1)},
    {4, Add(40, 2200), Add(8, 620),  Add(4, 310),  Add(5, 50),  Add(5, 50),  Add(5, 50),  Add(4, 40), Add(1, 10), Add(1, 10)},
    {3, Add(40, 2600), Add(8, 760),  Add(4, 380),  Add(5, 20),  Add(5, 50),  Add(5, 50),  Add(4, 40), Add(1, 10), Add(1, 10)},
}};
// clang-format on

// 0 for 1–9, 1 for 10–19 … 5 for 50–59, 6 for every other level.
size_t Band(int32_t level) {
  if (level < 1 || level > 59) return 6;
  return static_cast<size_t>(level / 10);
}

// The row of a table without a 1–9 row: levels below 10 take the last row.
const Row& RowFrom10(const std::array<Row, 6>& table, int32_t level) {
  const size_t band = Band(level);
  return table[band == 0 ? 5 : band - 1];
}

// Values are taken in 64 bits and held at the int32 limits, so that no level
// read from a damaged save overflows.
int32_t Saturate(int64_t v) { return AddSaturating(0, v); }

void Apply(int32_t& field, const Term& t, int32_t level) {
  const int64_t v = int64_t{t.mul} * level + t.add;
  field = t.write ? Saturate(v) : AddSaturating(field, v);
}

// Writes one table row (the row's initiative cost, then the nine stats).
void ApplyRow(Enemy_Attribute& e, const Row& row) {
  e.先机值消耗 = row.先机值消耗;
  Apply(e.Hp, row.Hp, e.level);
  Apply(e.At, row.At, e.level);
  Apply(e.Df, row.Df, e.level);
  Apply(e.暴击率, row.暴击率, e.level);
  Apply(e.命中率, row.命中率, e.level);
  Apply(e.破击率, row.破击率, e.level);
  Apply(e.抗暴率, row.抗暴率, e.level);
  Apply(e.闪避率, row.闪避率, e.level);
  Apply(e.格挡率, row.格挡率, e.level);
}

// Writes every field of a boss row; the player's level plays no part.
void ApplyBossRow(Enemy_Attribute& e, const BossRow& row) {
  e.先机值消耗 = kBoss先机值消耗;
  e.Exp = row.Exp;
  e.money = row.Exp;
  e.Hp = row.Hp;
  e.At = row.At;
  e.Df = row.Df;
  e.暴击率 = row.暴击率;
  e.命中率 = row.命中率;
  e.破击率 = row.破击率;
  e.抗暴率 = row.抗暴率;
  e.闪避率 = row.闪避率;
  e.格挡率 = row.格挡率;
}

std::string CurrentMode() {
  GameManager* game = GameManager::Instance.get();
  return game ? game->current当前模式 : std::string();
}

}  // namespace

void Enemy_Attribute::Awake() {
  DataManager* data = DataManager::Instance.get();
  if (data == nullptr || data->listPlayer.empty() || !data->listPlayer[0]) return;
  dataPlayer = data->listPlayer[0];
  level = dataPlayer->level;
}

void Enemy_Attribute::Start() {
  Hp = 200;
  根据模式生成敌人数值();
  HpCurrent = Hp;
}

void Enemy_Attribute::根据模式生成敌人数值() {
  mode = CurrentMode();
  const int64_t L = level;
  if (mode == "历练") {
    历练数值();
  } else if (mode == "缉盗") {
    Exp = Saturate(5 * L);
    money = level;
    缉盗_除魔();
  } else if (mode == "除魔") {
    Exp = level;
    money = Saturate(5 * L);
    缉盗_除魔();
  } else if (mode == "卫道" || mode == "魔塔") {
    卫道_魔塔();
  } else if (mode == "BOSS10") {
    BOSS10();
  } else if (mode == "BOSS20") {
    BOSS20();
  } else if (mode == "BOSS30") {
    BOSS30();
  } else if (mode == "BOSS40") {
    BOSS40();
  } else if (mode == "BOSS50") {
    BOSS50();
  } else if (mode == "BOSS60") {
    BOSS60();
  }
}

void Enemy_Attribute::历练数值() {
  Exp = level;
  money = level;
  ApplyRow(*this, k历练[Band(level)]);
  eng::Debug::Log("历练数值");
}

void Enemy_Attribute::缉盗_除魔() {
  ApplyRow(*this, RowFrom10(k缉盗_除魔, level));
  eng::Debug::Log("缉道_除魔_数值");
}

void Enemy_Attribute::卫道_魔塔() {
  Exp = level;
  money = level;
  ApplyRow(*this, RowFrom10(k卫道_魔塔, level));
  eng::Debug::Log("卫道_魔塔_数值");
}

void Enemy_Attribute::BOSS10() { ApplyBossRow(*this, kBossTable[0]); }
void Enemy_Attribute::BOSS20() { ApplyBossRow(*this, kBossTable[1]); }
void Enemy_Attribute::BOSS30() { ApplyBossRow(*this, kBossTable[2]); }
void Enemy_Attribute::BOSS40() { ApplyBossRow(*this, kBossTable[3]); }
void Enemy_Attribute::BOSS50() { ApplyBossRow(*this, kBossTable[4]); }
void Enemy_Attribute::BOSS60() { ApplyBossRow(*this, kBossTable[5]); }
