// The inner-art and sword-move screens: the entry toggles, the texts, the
// upgrade with its prices and ceiling.
#include <gtest/gtest.h>

#include <string>

#include "CommaLocale.h"
#include "ProgressionFixture.h"
#include "progression/心法Panel.h"
#include "progression/招式Panel.h"

namespace {

// Drives the move and art screens through their toggles and upgrade buttons, then reads the
// player's record, the entry lists, the detail texts and the sound cues. OpenMoves or OpenArts
// normally comes first, since its toggle event gives the panel its list; Pick moves the selection
// and Press upgrades the selected entry. Levels, sums and texts change within the press, while the
// button's visibility is checked after a Frame.
class TechniquePanelTest : public ProgressionFixture {
 protected:
  // As the tab does: show the screen, toggle 0 off and on.
  void OpenMoves() {
    Open<招式Panel>("招式Panel");
    SelectFirstEntry("招式Panel", "挥剑式");
    Frame();
  }
  void OpenArts() {
    Open<心法Panel>("心法Panel");
    SelectFirstEntry("心法Panel", "暴击心法");
    Frame();
  }
  // With the default part, Row("招式Panel", "等级") reads 招式Panel/详情/等级/Value; passing "Label" reads
  // the caption instead.
  std::string Row(const std::string& screen, const std::string& row, const char* part = "Value") {
    return TextOf(screen + "/详情/" + row + "/" + part);
  }
  void Pick(const std::string& screen, const std::string& entry) {
    Screen(screen + "/" + entry).GetComponent<eng::Toggle>()->SetIsOn(true);
  }
  void Rich() {
    record().Exp = 1'000'000;
    record().money = 1'000'000;
  }
};

TEST_F(TechniquePanelTest, TheMovesTabShowsTheFirstMoveWithItsFloatTexts) {
  OpenMoves();
  EXPECT_EQ(TextOf("招式Panel/详情/名称"), "挥剑式");
  EXPECT_EQ(Row("招式Panel", "属性", "Label"), "攻击力:");
  EXPECT_EQ(Row("招式Panel", "属性"), "+4");
  EXPECT_EQ(Row("招式Panel", "等级"), "1");
  EXPECT_EQ(Row("招式Panel", "先机值"), "-8.0");
  EXPECT_EQ(Row("招式Panel", "速度"), "1.50");
  EXPECT_EQ(Row("招式Panel", "消耗经验"), "10");
  EXPECT_EQ(Row("招式Panel", "消耗银两"), "10");
  EXPECT_EQ(Cues(), std::vector<std::string>{"ui_chose"});  // the "on" only
  EXPECT_FALSE(Shown("招式Panel/升级"));                    // 0 experience
}

TEST_F(TechniquePanelTest, AMoveUpgradePaysThePricesOfTheLevelBeforeAndAddsItsGains) {
  record().Exp = 10;
  // The step from level 1 costs 10 of each, so this leaves 0 experience and 500 silver.
  record().money = 510;
  OpenMoves();
  const int32_t attackBefore = record().AtAmount;
  EXPECT_TRUE(Shown("招式Panel/升级"));
  // Drops the cue of the opening toggle, so the later check sees the upgrade's sound alone.
  audio.Clear();
  Press("招式Panel/升级");
  const Data招式& move = *data().list招式[0];
  EXPECT_EQ(move.level, 2);
  EXPECT_EQ(move.attribute, 8);
  // The comparison is exact, so the expected value must come from the same float addition and not
  // from a rounded decimal such as 7.9. The screen shows this value negated.
  EXPECT_EQ(move.先机值, 8.0f + -0.1f);  // single precision
  EXPECT_EQ(move.skillSpeed, 1.5f + 0.02f);
  EXPECT_EQ(record().Exp, 0);
  EXPECT_EQ(record().money, 500);
  EXPECT_EQ(record().AtAmount, attackBefore + 4);
  EXPECT_EQ(Row("招式Panel", "属性"), "+8");
  EXPECT_EQ(Row("招式Panel", "先机值"), "-7.9");
  EXPECT_EQ(Row("招式Panel", "速度"), "1.52");
  EXPECT_EQ(Row("招式Panel", "消耗经验"), "40");
  EXPECT_EQ(Row("招式Panel", "消耗银两"), "40");
  EXPECT_TRUE(At("Canvas/升级提示").activeSelf());
  EXPECT_EQ(Cues(), std::vector<std::string>{"ui_upgrade"});
  Frame();
  EXPECT_FALSE(Shown("招式Panel/升级"));
}

TEST_F(TechniquePanelTest, EachMoveRaisesItsOwnTotal) {
  Rich();
  OpenMoves();
  const DataPlayer before = record();
  Pick("招式Panel", "撩剑式");
  Press("招式Panel/升级");
  EXPECT_EQ(record().HpAmount, before.HpAmount + 20);
  Pick("招式Panel", "劈剑式");
  Press("招式Panel/升级");
  EXPECT_EQ(record().DfAmount, before.DfAmount + 2);
  Pick("招式Panel", "破剑式");
  EXPECT_EQ(Row("招式Panel", "属性", "Label"), "暴击率:");
  Press("招式Panel/升级");
  EXPECT_EQ(record().暴击率, before.暴击率 + 2);
  // The first move was selected on opening; its staying at level 1 shows that the presses went to
  // the picked entries.
  EXPECT_EQ(data().list招式[0]->level, 1);
}

TEST_F(TechniquePanelTest, AnArtUpgradeRaisesItsRateByItsIndexGain) {
  Rich();
  OpenArts();
  EXPECT_EQ(Row("心法Panel", "属性", "Label"), "暴击:");
  EXPECT_EQ(Row("心法Panel", "属性"), "+3");
  const int32_t critBefore = record().暴击率;
  Press("心法Panel/升级");
  EXPECT_EQ(Row("心法Panel", "属性"), "+6");
  EXPECT_EQ(record().暴击率, critBefore + 3);
  struct Gain {
    const char* entry;
    const char* label;
    int32_t gain;
  };
  // Kept in list order from index 1, because row i is checked against list心法[i + 1]; index 0 is
  // covered above. Reordering the rows would compare an entry with another one's gain.
  const Gain gains[] = {{"命中心法", "命中:", 5},
                        {"破击心法", "破击:", 5},
                        {"抗暴心法", "抗暴:", 4},
                        {"闪避心法", "闪避:", 1},
                        {"格挡心法", "格挡:", 1}};
  for (size_t i = 0; i < std::size(gains); ++i) {
    Pick("心法Panel", gains[i].entry);
    EXPECT_EQ(Row("心法Panel", "属性", "Label"), gains[i].label);
    const int32_t before = data().list心法[i + 1]->attribute;
    Press("心法Panel/升级");
    EXPECT_EQ(data().list心法[i + 1]->attribute, before + gains[i].gain) << gains[i].entry;
  }
}

// An entry rises to the player's level + 10; the last step from 10 to 11 at
// player level 1 costs 2000 of each, then the button hides and presses are refused.
TEST_F(TechniquePanelTest, AnEntryStopsTenLevelsAboveThePlayer) {
  // Level 10 is below the ceiling of 1 + 10 = 11, so exactly one step is left.
  data().list招式[0]->level = 10;
  record().Exp = 2000;
  record().money = 2000;
  OpenMoves();
  EXPECT_TRUE(Shown("招式Panel/升级"));
  Press("招式Panel/升级");
  EXPECT_EQ(data().list招式[0]->level, 11);
  EXPECT_EQ(record().Exp, 0);
  EXPECT_EQ(record().money, 0);

  // Refills both sums, so that the ceiling is the only ground left for hiding the button.
  Rich();
  audio.Clear();
  Frame();
  EXPECT_FALSE(Shown("招式Panel/升级"));
  Press("招式Panel/升级");  // the hidden button still gets a press
  EXPECT_EQ(data().list招式[0]->level, 11);
  EXPECT_EQ(record().Exp, 1'000'000);
  EXPECT_TRUE(Cues().empty());
  // The ceiling becomes 2 + 10 = 12, so the entry at 11 may rise again.
  record().level = 2;
  Frame();
  EXPECT_TRUE(Shown("招式Panel/升级"));
}

TEST_F(TechniquePanelTest, ExperienceAndSilverMustBothCoverThePrice) {
  OpenArts();
  // The price at level 1 is 10 of each. One sum is exact and the other one short, so a check of
  // either sum alone would let one of the pairs through.
  for (const auto& [exp, money] : {std::pair{10, 9}, std::pair{9, 10}}) {
    record().Exp = exp;
    record().money = money;
    Frame();
    EXPECT_FALSE(Shown("心法Panel/升级")) << exp << "/" << money;
    Press("心法Panel/升级");
    EXPECT_EQ(data().list心法[0]->level, 1);
    EXPECT_EQ(record().Exp, exp);
    EXPECT_EQ(record().money, money);
  }
}

TEST_F(TechniquePanelTest, TurningAToggleOffChangesNothingShown) {
  OpenMoves();
  Pick("招式Panel", "撩剑式");
  audio.Clear();
  Screen("招式Panel/撩剑式").GetComponent<eng::Toggle>()->SetIsOn(false);
  EXPECT_EQ(TextOf("招式Panel/详情/名称"), "撩剑式");
  EXPECT_EQ(Row("招式Panel", "属性", "Label"), "生命值:");
  EXPECT_TRUE(Cues().empty());
}

// Before any toggle event there is no list: the step and the button do nothing.
TEST_F(TechniquePanelTest, NoListBeforeTheFirstToggleEventAndAbsentEntriesDoNothing) {
  // Plenty of both, so a refusal cannot come from the price.
  Rich();
  Open<心法Panel>("心法Panel");
  Frame();
  EXPECT_FALSE(Shown("心法Panel/升级"));
  Press("心法Panel/升级");
  EXPECT_EQ(data().list心法[0]->level, 1);
  EXPECT_EQ(record().Exp, 1'000'000);

  // A toggle turned off keeps the list too; an entry the list lacks does nothing.
  data().list心法.resize(2);
  Screen("心法Panel/暴击心法").GetComponent<eng::Toggle>()->SetIsOn(false);
  // This entry's index is 5 while the list now holds only indexes 0 and 1, so the selection points
  // past its end.
  Pick("心法Panel", "格挡心法");
  Frame();
  EXPECT_FALSE(Shown("心法Panel/升级"));
  Press("心法Panel/升级");
  EXPECT_EQ(record().Exp, 1'000'000);
  EXPECT_EQ(record().money, 1'000'000);
}

// The float texts use '.' under a locale whose decimal point is a comma.
TEST_F(TechniquePanelTest, TheFloatTextsKeepTheirPointUnderACommaLocale) {
  // Must exist before OpenMoves, which fills in the float texts, and lasts to the end of the test.
  CommaLocale locale;
  // Without such a locale the checks below would pass without testing anything, so the test is
  // skipped.
  if (!locale.ok()) GTEST_SKIP() << "no locale with a decimal comma can be had here";
  OpenMoves();
  EXPECT_EQ(Row("招式Panel", "先机值"), "-8.0");
  EXPECT_EQ(Row("招式Panel", "速度"), "1.50");
}

}  // namespace
