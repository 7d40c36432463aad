// The rules service: creation and first frame, the two accounts, the totals,
// the training cap, the debug key, enemy creation and the drops.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <limits>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "GameFixture.h"
#include "battle/GameManager.h"
#include "battle/信息显示Panel.h"
#include "data/DataManager.h"
#include "platform/Input.h"
#include "platform/Log.h"
#include "platform/Ui.h"

namespace {

constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
constexpr int32_t kMin = std::numeric_limits<int32_t>::min();

// A data manager, the top bar, a message log and a GameManager after its first frame.
class GameManagerTest : public GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    data = &AddDataManager();
    eng::GameObject& canvas = world().CreateObject("Canvas");
    eng::GameObject& bar = world().CreateObject("顶部控制Panel", &canvas);
    moneyText = &AddText(world().CreateObject("银两", &bar));
    gemText = &AddText(world().CreateObject("宝石", &bar));
    eng::GameObject& logObject = world().CreateObject("Log");
    eng::GameObject& line = world().CreateTemplate("Line");
    line.AddComponent<eng::Text>();
    log = &logObject.AddComponent<信息显示Panel>();
    log->tfLayout = world().CreateObject("Layout", &logObject).ref();
    log->prefabItem首页信息显示 = line.ref();

    game = &world().CreateObject("GameManager").AddComponent<GameManager>();
    game->panel信息显示 = eng::RefOf(log);
    world().Tick(0.f);  // first frame
  }

  eng::Text& AddText(eng::GameObject& parent) {
    return world().CreateObject("Text", &parent).AddComponent<eng::Text>();
  }

  std::vector<std::string> LogLines() const {
    std::vector<std::string> lines;
    for (const auto& line : log->lines()) lines.push_back(line->GetComponent<eng::Text>()->text);
    return lines;
  }

  DataPlayer& player() { return *data->listPlayer[0]; }

  // Wears a copy of a starter piece in `slot` with the stat vector `stats`.
  void Wear(std::size_t slot, std::optional<std::vector<int32_t>> stats) {
    auto piece = std::make_shared<DataGood>(*data->listEquip[slot]);
    piece->is鉴定 = true;
    piece->listAttribute = std::move(stats);
    data->listCharacterEquip[slot] = piece;
  }

  eng::GameObject& AddEnemyTemplate(const std::string& name) {
    eng::GameObject& t = world().CreateTemplate(name);
    t.localRotation = eng::Quat::AxisAngle({0.f, 0.f, 1.f}, 30.f);
    game->listEnemyPrefab.push_back(t.ref());
    return t;
  }

  DataManager* data = nullptr;
  GameManager* game = nullptr;
  信息显示Panel* log = nullptr;
  eng::Text* moneyText = nullptr;
  eng::Text* gemText = nullptr;
};

TEST_F(GameManagerTest, CreationPublishesInstanceInModeLiLian) {
  EXPECT_EQ(GameManager::Instance.get(), game);
  EXPECT_EQ(game->current当前模式, "历练");
  EXPECT_FALSE(game->isGame);  // scene data; no start-up step sets it

  eng::GameObject& copyObject = world().CreateObject("GameManager");
  GameManager& copy = copyObject.AddComponent<GameManager>();
  EXPECT_FALSE(copyObject.alive());
  EXPECT_EQ(GameManager::Instance.get(), game);
  EXPECT_TRUE(copy.current当前模式.empty());

  world().RegisterScene(7, [](eng::World& w) { w.CreateObject("Other"); });
  world().LoadSceneNow(7);
  EXPECT_EQ(GameManager::Instance.get(), game);  // kept across the scene load
  EXPECT_NE(world().Find("DataManager"), nullptr);
  EXPECT_EQ(world().Find("Canvas"), nullptr);
}

TEST_F(GameManagerTest, FirstFrameFindsPlayerCreatesEnemyThenShowsCounters) {
  EXPECT_EQ(moneyText->text, "500");
  EXPECT_EQ(gemText->text, "0");
  EXPECT_FALSE(game->playerGo);  // no "Player" in this world
  EXPECT_FALSE(game->enemyGo);   // and no enemy template

  // Again, as a scene with the player and one enemy template would have it.
  eng::GameObject& playerObject = world().CreateObject("Player");
  playerObject.localPosition = {3.f, 1.f, 0.f};
  AddEnemyTemplate("Enemy");
  player().money = -5;
  game->Start();

  EXPECT_EQ(game->playerGo.get(), &playerObject);
  ASSERT_TRUE(game->enemyGo);
  EXPECT_EQ(game->enemyGo->position(), (eng::Vec3{13.f, 1.f, 0.f}));
  EXPECT_EQ(moneyText->text, "-5");
}

struct AccountCase {
  int32_t start;
  int amount;
  std::optional<std::string_view> type;
  int32_t expected;
};

TEST_F(GameManagerTest, AccountsSpendAddOrKeepAndRewriteTheCounter) {
  const AccountCase cases[] = {
      {30, 100, "消耗", -70},       {0, 50, "增加", 50},
      {40, 5, "增加 ", 40},         {40, 5, "add", 40},
      {40, 5, std::nullopt, 40},    {10, -3, "增加", 7},  // the amount is applied with its sign
      {kMax - 5, 10, "增加", kMax}, {kMin + 5, 10, "消耗", kMin},
      {0, kMin, "消耗", kMax},      {-1, kMin, "增加", kMin},
  };
  for (const AccountCase& c : cases) {
    SCOPED_TRACE(std::to_string(c.start) + " " + std::to_string(c.amount) + " " +
                 std::string(c.type.value_or("<absent>")));
    player().money = c.start;
    moneyText->text = "stale";
    game->银两消耗与增加逻辑(c.amount, c.type);
    EXPECT_EQ(player().money, c.expected);
    EXPECT_EQ(moneyText->text, std::to_string(c.expected));

    player().gem = c.start;
    gemText->text = "stale";
    game->Gem消耗与增加逻辑(c.amount, c.type);
    EXPECT_EQ(player().gem, c.expected);
    EXPECT_EQ(gemText->text, std::to_string(c.expected));
  }
}

void ExpectTotals(const DataPlayer& p, int32_t hp, int32_t at, int32_t df,
                  std::vector<int32_t> rates) {
  EXPECT_EQ(p.HpAmount, hp);
  EXPECT_EQ(p.AtAmount, at);
  EXPECT_EQ(p.DfAmount, df);
  EXPECT_EQ((std::vector<int32_t>{p.暴击率, p.命中率, p.破击率, p.抗暴率, p.闪避率, p.格挡率}),
            rates);
}

TEST_F(GameManagerTest, AttributeUpdateOnFirstRunRecords) {
  game->AttributeUpdate();
  ExpectTotals(player(), 40, 8, 4, {5, 5, 5, 4, 1, 1});
}

TEST_F(GameManagerTest, AttributeUpdateAddsTrainingLevels) {
  data->list修炼[0]->level = 2;
  data->list修炼[1]->level = 1;
  game->AttributeUpdate();
  ExpectTotals(player(), 40, 128, 34, {5, 5, 5, 4, 1, 1});
}

TEST_F(GameManagerTest, AttributeUpdateSumsOnlyWornSlots) {
  Wear(0, std::vector<int32_t>{10 + 40, 1, 2, 3, 4, 5, 6, 7, 8});  // with an inlaid 攻击宝石
  Wear(3, std::vector<int32_t>{0, 20, 100, 0, 0, 0, 0, 0, 9});
  data->listEquip[1]->listAttribute = std::vector<int32_t>{1000, 1000, 1000, 0, 0, 0, 0, 0, 0};
  game->AttributeUpdate();
  ExpectTotals(player(), 40 + 102, 8 + 50, 4 + 21, {5 + 3, 5 + 4, 5 + 5, 4 + 6, 1 + 7, 1 + 17});
}

TEST_F(GameManagerTest, AttributeUpdateCountsMissingVectorEntriesAsZero) {
  Wear(1, std::vector<int32_t>{5, 6});
  Wear(2, std::nullopt);
  Wear(4, std::vector<int32_t>{});
  game->AttributeUpdate();
  ExpectTotals(player(), 40, 13, 10, {5, 5, 5, 4, 1, 1});
}

TEST_F(GameManagerTest, AttributeUpdateLeavesHealthLeftAndBaseValues) {
  player().HpCurrent = 999;
  player().money = 12;
  player().AtSelf = kMax;  // the total saturates instead of wrapping
  game->AttributeUpdate();
  EXPECT_EQ(player().HpCurrent, 999);
  EXPECT_EQ(player().AtSelf, kMax);
  EXPECT_EQ(player().money, 12);
  EXPECT_EQ(player().level, 1);
  EXPECT_EQ(player().AtAmount, kMax);
  EXPECT_EQ(player().HpAmount, 40);
}

TEST_F(GameManagerTest, TrainingCapFollowsTheTenLevels) {
  const std::pair<int32_t, int32_t> cases[] = {{15, 1}, {16, 7}, {20, 2}, {60, 10},
                                               {10, 7}, {14, 7}, {65, 7}, {-5, 7}};
  for (const auto& [level, cap] : cases) {
    SCOPED_TRACE(level);
    data->list修炼[0]->修练上限 = 7;
    data->list修炼[1]->修练上限 = 7;
    player().level = level;
    game->修练上限逻辑();
    EXPECT_EQ(data->list修炼[0]->修练上限, cap);
    EXPECT_EQ(data->list修炼[1]->修练上限, cap);
  }
}

TEST_F(GameManagerTest, TrainingCapWritesOnlyTheTwoTracks) {
  // A stored list longer than two is kept as stored; only entries 0 and 1 are the tracks.
  data->list修炼.push_back(std::make_shared<Data修炼>("额外修炼", 0, 7, 0));
  player().level = 20;
  game->修练上限逻辑();
  EXPECT_EQ(data->list修炼[0]->修练上限, 2);
  EXPECT_EQ(data->list修炼[1]->修练上限, 2);
  EXPECT_EQ(data->list修炼[2]->修练上限, 7);
}

TEST_F(GameManagerTest, KeyDWipesSettingsWithoutSavingAndLeavesTheGame) {
  settings().SetFloat("音量", 0.5f);
  settings().SetInt("按钮是否解锁", 1);
  settings().SetString("day", "07");
  settings().SetInt("见缝插针历史最高分", 12);
  ASSERT_TRUE(settings().Save());
  const std::string storedSettings = ReadFile(dataDir() / "settings.json");
  player().money = 321;

  eng::LogCapture capture;
  world().input().QueueKeyDown(eng::Key::D);
  world().Tick(0.f);

  for (const char* key : {"音量", "按钮是否解锁", "day", "见缝插针历史最高分"})
    EXPECT_FALSE(settings().HasKey(key)) << key;
  EXPECT_EQ(capture.Lines().size(), 1u);
  EXPECT_EQ(ReadFile(dataDir() / "settings.json"), storedSettings);  // no explicit save
  EXPECT_FALSE(std::filesystem::exists(savePath()));
  EXPECT_EQ(player().money, 321);
  EXPECT_EQ(data->listEquip.size(), 6u);

  world().Tick(0.f);  // the key went down once
  EXPECT_EQ(capture.Lines().size(), 1u);
}

TEST_F(GameManagerTest, EnemyCreateWithoutTemplatesCreatesNothing) {
  eng::GameObject& old = world().CreateObject("OldEnemy");
  game->enemyGo = old.ref();
  const std::size_t roots = world().roots().size();
  game->EnemyCreate();
  EXPECT_EQ(game->enemyGo.get(), &old);
  EXPECT_EQ(world().roots().size(), roots);
}

TEST_F(GameManagerTest, EnemyCreatePicksATemplateAheadOfThePlayer) {
  AddEnemyTemplate("EnemyA");
  const eng::GameObject& b = AddEnemyTemplate("EnemyB");
  eng::GameObject& old = world().CreateObject("OldEnemy");
  game->enemyGo = old.ref();

  world().random().RecordDraws(true);
  world().random().Script({1});
  EXPECT_TRUE(game->CallMethod("EnemyCreate", ""));
  ASSERT_TRUE(game->enemyGo);
  EXPECT_EQ(game->enemyGo->name, "EnemyB");
  EXPECT_EQ(game->enemyGo->position(), (eng::Vec3{10.f, 0.f, 0.f}));  // no "Player"
  EXPECT_EQ(game->enemyGo->rotation(), b.localRotation);
  EXPECT_EQ(world().random().draws(), (std::vector<std::pair<int, int>>{{0, 2}}));
  EXPECT_TRUE(old.alive());  // the previous enemy is left alone

  eng::GameObject& playerObject = world().CreateObject("Player");
  playerObject.localPosition = {-4.f, 2.f, 1.f};
  game->playerGo = playerObject.ref();
  world().random().Script({0});
  game->EnemyCreate();
  EXPECT_EQ(game->enemyGo->name, "EnemyA");
  EXPECT_EQ(game->enemyGo->position(), (eng::Vec3{6.f, 2.f, 1.f}));

  EXPECT_FALSE(game->CallMethod("比较先机值", ""));
}

struct DropCase {
  const char* name;
  bool gem;
  int32_t level;
  std::vector<int> script;
  std::optional<std::string> dropped;
  std::vector<std::pair<int, int>> draws;
};
// Test output names the case, not its bytes.
void PrintTo(const DropCase& c, std::ostream* os) { *os << c.name; }

class GameManagerDropTest : public GameManagerTest,
                            public ::testing::WithParamInterface<DropCase> {};

TEST_P(GameManagerDropTest, RollsByLevelBandThenPicksATemplate) {
  const DropCase& c = GetParam();
  player().level = c.level;
  DataGoodList& bag = c.gem ? data->listGem : data->listEquip;
  const std::size_t before = bag.size();
  world().random().RecordDraws(true);
  world().random().Script(c.script);

  c.gem ? game->掉落宝石逻辑() : game->掉落装备逻辑();

  EXPECT_EQ(world().random().draws(), c.draws);
  if (!c.dropped) {
    EXPECT_EQ(bag.size(), before);
    EXPECT_TRUE(LogLines().empty());
    return;
  }
  ASSERT_EQ(bag.size(), before + 1);
  EXPECT_EQ(bag.back()->name, c.dropped);
  EXPECT_EQ(LogLines(), std::vector<std::string>{"恭喜获得_" + *c.dropped + "_已存入背包"});
}

const std::vector<std::pair<int, int>> kRoll{{1, 101}};
const std::vector<std::pair<int, int>> kRollAndPiece{{1, 101}, {0, 6}};
const std::vector<std::pair<int, int>> kRollAndGem{{1, 101}, {0, 9}};

INSTANTIATE_TEST_SUITE_P(
    Bands, GameManagerDropTest,
    ::testing::Values(
        DropCase{"EquipLevel9Never", false, 9, {1}, std::nullopt, kRoll},
        DropCase{"EquipLevel10Roll50", false, 10, {50, 2}, "护甲_10级", kRollAndPiece},
        DropCase{"EquipLevel10Roll51", false, 10, {51}, std::nullopt, kRoll},
        DropCase{"EquipLevel19Roll50", false, 19, {50, 5}, "鞋子_10级", kRollAndPiece},
        DropCase{"EquipLevel20Roll50", false, 20, {50, 0}, "双刃剑_20级", kRollAndPiece},
        DropCase{"EquipLevel39Roll40", false, 39, {40, 1}, "护手_30级", kRollAndPiece},
        DropCase{"EquipLevel40Roll31", false, 40, {31}, std::nullopt, kRoll},
        DropCase{"EquipLevel59Roll20", false, 59, {20, 3}, "盾_50级", kRollAndPiece},
        DropCase{"EquipLevel60Roll10", false, 60, {10, 4}, "头盔_60级", kRollAndPiece},
        DropCase{"EquipLevel60Roll11", false, 60, {11}, std::nullopt, kRoll},
        DropCase{"EquipLevel70Never", false, 70, {1}, std::nullopt, kRoll},
        DropCase{"GemLevel9Never", true, 9, {1}, std::nullopt, kRoll},
        DropCase{"GemLevel10Roll5", true, 10, {5, 0}, "攻击宝石", kRollAndGem},
        DropCase{"GemLevel10Roll6", true, 10, {6}, std::nullopt, kRoll},
        DropCase{"GemLevel50Roll25", true, 50, {25, 4}, "命中宝石", kRollAndGem},
        DropCase{"GemLevel60Roll30", true, 60, {30, 8}, "格挡宝石", kRollAndGem},
        DropCase{"GemLevel60Roll31", true, 60, {31}, std::nullopt, kRoll}),
    [](const ::testing::TestParamInfo<DropCase>& p) { return p.param.name; });

TEST_F(GameManagerTest, DroppedPieceIsANewRecordWithListsOfItsOwn) {
  player().level = 10;
  world().random().Script({1, 0, 1, 0});
  game->掉落装备逻辑();
  game->掉落装备逻辑();
  ASSERT_EQ(data->listEquip.size(), 8u);
  DataGood& drop = *data->listEquip[6];
  const DataGood& tmpl = *data->listLevel_10[0];
  EXPECT_NE(&drop, &tmpl);
  EXPECT_EQ(drop.type, "Sword");
  EXPECT_EQ(drop.level, 10);
  EXPECT_FALSE(drop.is鉴定);
  EXPECT_FALSE(drop.equip品质);
  EXPECT_EQ(drop.equip出处, "正常掉落");
  ASSERT_TRUE(drop.listAttribute && drop.listGem && drop.list附加属性);
  EXPECT_TRUE(drop.listAttribute->empty());

  drop.is鉴定 = true;
  drop.listGem->push_back(std::make_shared<DataGem>("攻击宝石", 1, 40, false));
  EXPECT_FALSE(tmpl.is鉴定);
  EXPECT_TRUE(tmpl.listGem->empty());
  EXPECT_FALSE(tmpl.listAttribute);
  EXPECT_FALSE(data->listEquip[7]->is鉴定);
  EXPECT_TRUE(data->listEquip[7]->listGem->empty());
}

TEST_F(GameManagerTest, DroppedGemHasOnlyTheShortFormFields) {
  player().level = 60;
  world().random().Script({1, 2});
  game->掉落宝石逻辑();
  ASSERT_EQ(data->listGem.size(), 1u);
  const DataGood& gem = *data->listGem[0];
  EXPECT_NE(&gem, data->list掉落宝石[2].get());
  EXPECT_EQ(gem.name, "生命宝石");
  EXPECT_EQ(gem.type, "Gem");
  EXPECT_EQ(gem.money, 500);
  EXPECT_EQ(gem.attribute, 200);
  EXPECT_EQ(gem.level, 1);
  EXPECT_FALSE(gem.listGem || gem.list附加属性 || gem.listAttribute || gem.equip出处);
}

TEST_F(GameManagerTest, FullBagsRefuseTheDropAndSayWhichBag) {
  player().level = 60;
  while (data->listEquip.size() < 31) data->listEquip.push_back(data->listLevel_60[0]);
  for (int i = 0; i < 32; ++i) data->listGem.push_back(data->list掉落宝石[0]);

  world().random().Script({1, 1, 1, 1, 1, 1});
  game->掉落装备逻辑();  // the 32nd piece still fits
  game->掉落装备逻辑();
  game->掉落宝石逻辑();

  EXPECT_EQ(data->listEquip.size(), 32u);
  EXPECT_EQ(data->listGem.size(), 32u);
  EXPECT_EQ(LogLines(),
            (std::vector<std::string>{"恭喜获得_护手_60级_已存入背包", "装备背包已满请尽快处理",
                                      "宝石背包已满请尽快处理"}));
}

TEST_F(GameManagerTest, RewardNotesAndDropsWithoutALog) {
  game->获得经验提示("12");
  game->获得银两提示("34");
  EXPECT_EQ(LogLines(), (std::vector<std::string>{"获得经验   +12", "获得银两   +34"}));

  game->panel信息显示.reset();
  player().level = 10;
  world().random().Script({1, 0});
  game->掉落装备逻辑();
  game->获得经验提示("5");
  EXPECT_EQ(data->listEquip.size(), 7u);
  EXPECT_EQ(LogLines().size(), 2u);
}

}  // namespace
