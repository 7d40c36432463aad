// The training screen: the cap bands, the price, the presses and the two
// writers of the cap.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "ProgressionFixture.h"
#include "progression/LevelCost.h"
#include "progression/修炼Panel.h"
#include "progression/角色Panel.h"

namespace {

class 修炼PanelTest : public ProgressionFixture {
 protected:
  修炼Panel& OpenTraining() {
    修炼Panel& panel = OpenRefreshed<修炼Panel>("修炼Panel");
    Frame();
    return panel;
  }
  // The player at `level` with `money` silver, then the screen opened.
  修炼Panel& OpenTrainingAt(int32_t level, int32_t money) {
    record().level = level;
    record().money = money;
    return OpenTraining();
  }
  std::string Line(const std::string& track, const std::string& text) {
    return TextOf("修炼Panel/" + track + "/" + text);
  }
  bool AttackShown() { return Shown("修炼Panel/攻击修炼/修炼"); }
  bool DefenceShown() { return Shown("修炼Panel/防御修炼/修炼"); }
  void TrainAttack() { Press("修炼Panel/攻击修炼/修炼"); }
  void TrainDefence() { Press("修炼Panel/防御修炼/修炼"); }
  Data修炼& attack() { return *data().list修炼[0]; }
  Data修炼& defence() { return *data().list修炼[1]; }
  // What a refused press leaves: the track's experience, the silver, no sound.
  void ExpectRefused(const Data修炼& track, int32_t exp, int32_t money) {
    EXPECT_EQ(track.Exp, exp);
    EXPECT_EQ(record().money, money);
    EXPECT_TRUE(Cues().empty());
  }
};

TEST_F(修炼PanelTest, FirstRunShowsZerosHidesBothButtonsAndNothingIsFree) {
  OpenTraining();
  for (const char* track : {"攻击修炼", "防御修炼"}) {
    EXPECT_EQ(Line(track, "等级"), "当前等级:0");
    EXPECT_EQ(Line(track, "上限"), "修练上限:0");
    EXPECT_EQ(Line(track, "经验"), "经验:0/0");
    EXPECT_EQ(Line(track, "银两"), "消耗银两:0");
  }
  EXPECT_FALSE(AttackShown());
  EXPECT_FALSE(DefenceShown());
  TrainAttack();  // the price is 0, the cap 0: refused all the same
  TrainDefence();
  ExpectRefused(attack(), 0, 500);
  ExpectRefused(defence(), 0, 500);
}

TEST_F(修炼PanelTest, APressAtLevelTenPaysTheExactPriceAndLeavesTheOtherTrackAlone) {
  OpenTrainingAt(10, 500);
  EXPECT_EQ(attack().修练上限, 1);
  EXPECT_EQ(defence().修练上限, 1);
  EXPECT_TRUE(AttackShown());
  EXPECT_TRUE(DefenceShown());
  EXPECT_EQ(Line("攻击修炼", "银两"), "消耗银两:500");

  TrainAttack();
  EXPECT_EQ(record().money, 0);
  EXPECT_EQ(attack().Exp, 10);
  EXPECT_EQ(Line("攻击修炼", "经验"), "经验:10/100");
  EXPECT_EQ(Line("防御修炼", "经验"), "经验:0/100");
  EXPECT_EQ(At("Canvas/顶部控制Panel/银两/Text").GetComponent<eng::Text>()->text, "0");
  EXPECT_EQ(Cues(), std::vector<std::string>{"ui_gemup"});
  Frame();
  EXPECT_FALSE(AttackShown());
  EXPECT_FALSE(DefenceShown());

  audio.Clear();
  TrainDefence();  // too little silver: hidden, and a press changes nothing
  ExpectRefused(defence(), 0, 0);
}

TEST_F(修炼PanelTest, TenPressesAtCapOneGiveATrackLevelThenTheButtonHides) {
  OpenTrainingAt(10, 5000);
  const int32_t attackBefore = record().AtAmount;
  for (int i = 0; i < 10; ++i) {
    ASSERT_TRUE(AttackShown()) << i;
    TrainAttack();
    Frame();
  }
  EXPECT_EQ(attack().level, 1);
  EXPECT_EQ(attack().Exp, 0);
  EXPECT_EQ(record().money, 0);
  EXPECT_EQ(record().AtAmount, attackBefore + 60);
  EXPECT_EQ(Line("攻击修炼", "等级"), "当前等级:1");

  record().money = 100000;
  Frame();
  EXPECT_FALSE(AttackShown());  // at its cap until the next band
  EXPECT_TRUE(DefenceShown());
  TrainAttack();
  EXPECT_EQ(attack().level, 1);
  EXPECT_EQ(attack().Exp, 0);
  EXPECT_EQ(record().money, 100000);
}

struct CapCase {
  int32_t playerLevel;
  int32_t storedCap;  // what the record held before the refresh
  int32_t cap;        // what the screen shows and uses
  int32_t price;
};
void PrintTo(const CapCase& c, std::ostream* os) { *os << "level " << c.playerLevel; }

class 修炼PanelCapTest : public 修炼PanelTest, public ::testing::WithParamInterface<CapCase> {};

TEST_P(修炼PanelCapTest, TheScreenWritesItsBandCapOverWhatWasStored) {
  const CapCase& c = GetParam();
  record().level = c.playerLevel;
  attack().修练上限 = c.storedCap;
  defence().修练上限 = c.storedCap;
  OpenTraining();
  EXPECT_EQ(attack().修练上限, c.cap);
  EXPECT_EQ(defence().修练上限, c.cap);
  EXPECT_EQ(Line("攻击修炼", "上限"), "修练上限:" + std::to_string(c.cap));
  EXPECT_EQ(Line("防御修炼", "银两"), "消耗银两:" + std::to_string(c.price));
  EXPECT_EQ(Line("防御修炼", "经验"), "经验:0/" + std::to_string(c.cap * 100));
}

INSTANTIATE_TEST_SUITE_P(Bands, 修炼PanelCapTest,
                         ::testing::Values(CapCase{9, 0, 0, 0}, CapCase{9, 3, 3, 4500},
                                           CapCase{10, 0, 1, 500}, CapCase{19, 0, 1, 500},
                                           CapCase{20, 1, 2, 2000}, CapCase{25, 3, 2, 2000},
                                           CapCase{40, 6, 4, 8000}, CapCase{59, 9, 5, 12500},
                                           CapCase{60, 10, 6, 18000}, CapCase{75, 10, 6, 18000}));

// The rules service writes (level - 10) / 5 at a level-up; the next refresh
// of the training screen puts back its band value.
TEST_F(修炼PanelTest, BothCapWritersTheServiceAtTheLevelUpThenTheScreen) {
  OpenRefreshed<角色Panel>("角色Panel");
  record().level = 24;
  record().Exp = static_cast<int32_t>(LevelCost(24));
  Press("角色Panel/升级");
  EXPECT_EQ(record().level, 25);
  EXPECT_EQ(attack().修练上限, 3);
  Screen("角色Panel").SetActive(false);
  OpenTraining();
  EXPECT_EQ(attack().修练上限, 2);
  EXPECT_EQ(defence().修练上限, 2);
}

TEST_F(修炼PanelTest, PressesBeforeTheFirstRefreshDoNothing) {
  Open<修炼Panel>("修炼Panel");
  record().level = 10;
  record().money = 5000;
  attack().修练上限 = 1;
  Frame();
  TrainAttack();
  ExpectRefused(attack(), 0, 5000);
}

}  // namespace
