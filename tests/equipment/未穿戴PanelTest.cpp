// The bag-item detail screen: the appraisal rules with scripted draws, the
// display before and after an appraisal, the fee, wearing and selling, and
// the screen's hold on the piece it shows.
#include <string>
#include <utility>
#include <vector>

#include "BagFixture.h"

namespace {

using Draw = std::pair<int, int>;

// Fixture for the detail screen. SetUp opens the bag, OpenFirst brings a chosen piece onto the
// screen, and Appraise presses its appraisal button with the random values fixed, so a test can
// check the ranges asked for as well as the result.
class DetailTest : public BagFixture {
 protected:
  void SetUp() override {
    BagFixture::SetUp();
    bag_ = &OpenBag();
  }
  // Puts `piece` first in the bag and opens it by a tap on slot 0.
  void OpenFirst(const DataGoodPtr& piece) {
    // The insert shifts the other pieces back by one. The refresh has to come before the tap, so
    // that slot 0 stands for the new front entry. The cues are cleared last because the opening
    // tap plays one of its own, and tests compare the whole cue list.
    data().listEquip.insert(data().listEquip.begin(), piece);
    bag_->RefreshUI(data().listEquip);
    Tap(0);
    audio.Clear();
  }
  // Appraises with scripted draws, recording the (min, max) of each.
  std::vector<Draw> Appraise(std::vector<int> draws) {
    // The values are handed out in the order the panel draws them. What comes back is the ranges
    // it asked for, not the values, and the result is empty when the press is refused before any
    // draw.
    world().random().Script(std::move(draws));
    world().random().RecordDraws(true);
    Press(Line("鉴定"));
    std::vector<Draw> made = world().random().draws();
    world().random().RecordDraws(false);
    return made;
  }
  static std::string Line(const std::string& name) { return std::string(kDetail) + "/" + name; }
  // Entry 0 is the piece under test only while nothing else has been put in front of it since
  // OpenFirst.
  const DataGood& First() { return *data().listEquip[0]; }
  // Not owned; set in SetUp before a test body runs, and needed to refresh the grid after a direct
  // edit of the list.
  KnapsackPanel* bag_ = nullptr;
};

// Each band is tested on its last roll and on the one after it. At level 30, for example, 20 is
// still epic, 21 to 50 is rare and 51 starts common; by level 50 the edges have moved down to 5
// and 20.
TEST_F(DetailTest, TheQualityDrawComesFirstAndItsBandEdgesFollowTheLevel) {
  struct Case {
    int level, roll;
    const char* quality;
  };
  for (const Case& c :
       {Case{10, 30, "史诗"}, Case{10, 31, "稀有"}, Case{10, 60, "稀有"}, Case{10, 61, "普通"},
        Case{20, 30, "史诗"}, Case{30, 20, "史诗"}, Case{30, 21, "稀有"}, Case{30, 50, "稀有"},
        Case{30, 51, "普通"}, Case{40, 10, "史诗"}, Case{40, 11, "稀有"}, Case{40, 30, "稀有"},
        Case{40, 31, "普通"}, Case{50, 5, "史诗"}, Case{50, 6, "稀有"}, Case{50, 20, "稀有"},
        Case{50, 21, "普通"}, Case{60, 5, "史诗"}, Case{60, 21, "普通"}}) {
    SCOPED_TRACE(std::to_string(c.level) + " / " + std::to_string(c.roll));
    // Topped up for each case, since the fee grows with the level and a refused appraisal would
    // make no draws.
    record().money = 100000;
    OpenFirst(Piece("Sword", c.level));
    // The base value 1 is a filler that is not checked here, and the 100s lose the tries for
    // extras. A common piece makes fewer tries than an epic one, so some values may stay unused.
    const std::vector<Draw> draws = Appraise({c.roll, 1, 100, 100, 100});
    ASSERT_FALSE(draws.empty());
    EXPECT_EQ(draws[0], Draw(1, 101));
    EXPECT_EQ(First().equip品质, c.quality);
  }
}

// The second draw is the base value. Sword and Glove take it as attack, Armor as defence, Helmet
// and Boot as health, which is why level 10 gives an epic Sword 41 to 50 but a common Helmet 50 to
// 100: the upper bound is exclusive.
TEST_F(DetailTest, TheBaseRangeFollowsLevelQualityAndTheSlotsGroup) {
  struct Case {
    const char* type;
    int level, roll;
    Draw base;
  };
  for (const Case& c : {Case{"Sword", 10, 30, {41, 51}}, Case{"Glove", 20, 31, {41, 81}},
                        Case{"Shield", 30, 51, {3, 31}}, Case{"Armor", 50, 21, {5, 50}},
                        Case{"Armor", 40, 11, {41, 81}}, Case{"Helmet", 10, 61, {50, 101}},
                        Case{"Boot", 60, 5, {1201, 1801}}, Case{"Helmet", 20, 30, {401, 601}}}) {
    SCOPED_TRACE(std::string(c.type) + std::to_string(c.level));
    record().money = 100000;
    OpenFirst(Piece(c.type, c.level));
    // The low end of the expected range serves as the drawn value, so the same number also shows
    // that the draw is stored unchanged as the piece's base attribute.
    const std::vector<Draw> draws = Appraise({c.roll, c.base.first, 100, 100, 100});
    ASSERT_GE(draws.size(), 2u);
    EXPECT_EQ(draws[1], c.base);
    EXPECT_EQ(First().attribute, c.base.first);
  }
}

TEST_F(DetailTest, AStarterIsEpicWithoutADrawAndItsBaseGoesToItsGroupsEntry) {
  record().money = 0;  // its fee is 0
  OpenFirst(Piece("Helmet", 10, "新手装"));
  // With no quality draw, the first value is already the base: 250 falls in the epic level-10
  // Helmet range and lands in entry 2, health. The three 100s are the three epic tries, all lost,
  // so no kind is drawn.
  const std::vector<Draw> draws = Appraise({250, 100, 100, 100});
  EXPECT_EQ(draws, (std::vector<Draw>{{201, 301}, {1, 101}, {1, 101}, {1, 101}}));
  EXPECT_EQ(First().equip品质, "史诗");
  EXPECT_EQ(*First().listAttribute, (std::vector<int32_t>{0, 0, 250, 0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(Cues(), (std::vector<std::string>{"ui_appraise", "epic"}));
  EXPECT_EQ(record().money, 0);
}

// A lost try draws no kind, so the number of draws depends on the outcome. At level 20 a roll of
// 30 wins an epic try and 31 loses it. Attack ends as base 90 plus extra 80, which is 170, and
// kind 7 puts 20 into entry 7.
TEST_F(DetailTest, EachWonTryDrawsAKindAndTheExtrasFollowInTryOrder) {
  record().money = 1000;
  OpenFirst(Piece("Sword", 20));
  // Epic: quality, base, then chance 1 (won), kind 0, chance 2 (lost), chance 3 (won), kind 7.
  const std::vector<Draw> draws = Appraise({30, 90, 30, 0, 31, 1, 7});
  EXPECT_EQ(draws,
            (std::vector<Draw>{{1, 101}, {81, 101}, {1, 101}, {0, 9}, {1, 101}, {1, 101}, {0, 9}}));
  ASSERT_EQ(First().list附加属性->size(), 2u);
  EXPECT_EQ((*First().list附加属性)[0]->type, "攻击力");
  EXPECT_EQ((*First().list附加属性)[0]->attribute, 80);
  EXPECT_EQ((*First().list附加属性)[1]->type, "闪避率");
  EXPECT_EQ((*First().list附加属性)[1]->attribute, 20);
  EXPECT_EQ(*First().listAttribute, (std::vector<int32_t>{170, 0, 0, 0, 0, 0, 0, 20, 0}));
  EXPECT_TRUE(First().is鉴定);
}

// The extras are set into the vector by kind, and the base is then counted in its group's entry.
// Two attack extras of 80 on a base of 50 therefore give 130, not 210, while the Armor's 70 is
// base 30 plus a defence extra of 40.
TEST_F(DetailTest, TheVectorTakesTheLastOfAKindSkipsUnknownKindsAndFillsByGroup) {
  struct Case {
    const char* type;
    std::vector<int> draws;  // quality, base, tries
    std::vector<int32_t> vector;
  };
  // A level-20 rare piece: two tries at 20, extras worth n = 2.
  for (const Case& c : {
           Case{"Sword", {31, 50, 1, 0, 1, 0}, {130, 0, 0, 0, 0, 0, 0, 0, 0}},   // 80 twice: last
           Case{"Helmet", {31, 300, 1, 0, 99}, {80, 0, 300, 0, 0, 0, 0, 0, 0}},  // attack extra
           Case{"Armor", {31, 30, 1, 2, 1, 1}, {0, 70, 400, 0, 0, 0, 0, 0, 0}},  // 生命值, 防御力
           Case{"Glove", {31, 60, 1, 8, 1, 3}, {60, 0, 0, 100, 0, 0, 0, 0, 20}},  // rates
       }) {
    SCOPED_TRACE(c.type);
    record().money = 1000;
    OpenFirst(Piece(c.type, 20));
    Appraise(c.draws);
    EXPECT_EQ(*First().listAttribute, c.vector);
  }
  // Extras a loaded save already holds: unknown kinds and absent names are skipped.
  DataGoodPtr piece = Piece("Boot", 20);
  // Roll 61 makes the piece common and its single try is lost, so the 5 in the last entry can come
  // only from the extras it already held. The appraisal must keep these and pass over the two
  // without a usable name.
  piece->list附加属性 = Data附加属性List{std::make_shared<Data附加属性>("未知", 99),
                                         std::make_shared<Data附加属性>(std::nullopt, 7),
                                         std::make_shared<Data附加属性>("格挡率", 5)};
  record().money = 1000;
  OpenFirst(piece);
  Appraise({61, 100, 100});
  EXPECT_EQ(*First().listAttribute, (std::vector<int32_t>{0, 0, 100, 0, 0, 0, 0, 0, 5}));
}

// Level 15 has no quality bands. The fee is still 10 per level, 150, and the price the level
// squared, 225. The piece counts as appraised although its quality is absent, and the player's
// level 20 is enough to show the wear button.
TEST_F(DetailTest, AnOffTableLevelPaysItsFeeGetsNoQualityAndNineZerosAndIsThenWearable) {
  record().money = 1000;
  record().level = 20;
  OpenFirst(Piece("Sword", 15));
  EXPECT_EQ(TextAt(Line("鉴定/鉴定费用")), "需银两:150");
  EXPECT_EQ(TextAt(Line("售价")), "售价:225");
  const std::vector<Draw> draws = Appraise({1});
  EXPECT_EQ(draws, (std::vector<Draw>{{1, 101}}));  // the quality draw only
  EXPECT_FALSE(First().equip品质.has_value());
  EXPECT_EQ(*First().listAttribute, std::vector<int32_t>(9, 0));
  EXPECT_EQ(record().money, 850);
  EXPECT_TRUE(Cues().empty());
  EXPECT_EQ(TextAt(Line("品质")), "");
  EXPECT_TRUE(Shown(Line("穿戴")));
}

TEST_F(DetailTest, AnUnappraisedStarterShowsItsLinesThenAnEpicAppraisalRedrawsThem) {
  OpenFirst(Piece("Sword", 10, "新手装"));
  EXPECT_EQ(TextAt(Line("Name")), "Sword_10级_新手装");
  EXPECT_EQ(ColorAt(Line("Name")), equipment::kGreen);
  EXPECT_EQ(TextAt(Line("鉴定/鉴定费用")), "需银两:0");
  EXPECT_EQ(TextAt(Line("售价")), "售价:0");
  for (const char* line : {"基础属性", "附加属性1", "附加属性2", "附加属性3", "宝石1"}) {
    EXPECT_EQ(TextAt(Line(line)), "未鉴定") << line;
    EXPECT_EQ(ColorAt(Line(line)), equipment::kRed) << line;
  }
  EXPECT_TRUE(Shown(Line("宝石1")));
  EXPECT_FALSE(Shown(Line("宝石2")));
  EXPECT_FALSE(Shown(Line("品质")));
  EXPECT_TRUE(Shown(Line("鉴定")));
  EXPECT_FALSE(Shown(Line("穿戴")));
  EXPECT_TRUE(Shown(Line("出售")));

  // A starter skips the quality draw, so 45 is the base value and the three 100s are lost tries.
  Appraise({45, 100, 100, 100});
  EXPECT_EQ(TextAt(Line("基础属性")), "攻击力:+45");
  EXPECT_EQ(ColorAt(Line("基础属性")), equipment::kWhite);
  // The number of extra lines follows the quality, not the tries won: an epic piece shows three
  // even when it gained nothing.
  for (const char* line : {"附加属性1", "附加属性2", "附加属性3"}) {
    EXPECT_TRUE(Shown(Line(line))) << line;
    EXPECT_EQ(TextAt(Line(line)), "附加属性:无") << line;
    EXPECT_EQ(ColorAt(Line(line)), equipment::kGrey) << line;
  }
  EXPECT_EQ(TextAt(Line("宝石1")), "1级宝石:未镶嵌");
  EXPECT_TRUE(Shown(Line("品质")));
  EXPECT_EQ(TextAt(Line("品质")), "史诗");
  EXPECT_EQ(ColorAt(Line("品质")), *equipment::QualityColor("史诗"));
  EXPECT_FALSE(Shown(Line("鉴定")));
  EXPECT_FALSE(Shown(Line("穿戴")));  // the player is level 1
  EXPECT_EQ(TextAt(Line("Name")), "Sword_10级_新手装");
  EXPECT_EQ(Cues(), (std::vector<std::string>{"ui_appraise", "epic"}));
}

TEST_F(DetailTest, CommonAndRareAppraisalsShowTheirLinesAndOneCue) {
  struct Case {
    int roll;
    std::vector<int> tries;
    const char* quality;
    std::vector<bool> shown;
    std::string first;
  };
  // The common piece has one try. A roll of 10 still wins it, and kind 1 at level 10 gives defence
  // 20. The rare piece loses both of its tries and shows two empty lines.
  for (const Case& c : {Case{61, {10, 1}, "普通", {true, false, false}, "防御力+20"},
                        Case{31, {100, 100}, "稀有", {true, true, false}, "附加属性:无"}}) {
    SCOPED_TRACE(c.quality);
    record().money = 1000;
    OpenFirst(Piece("Armor", 10));
    std::vector<int> draws{c.roll, 10};
    draws.insert(draws.end(), c.tries.begin(), c.tries.end());
    Appraise(draws);
    EXPECT_EQ(TextAt(Line("品质")), c.quality);
    EXPECT_EQ(ColorAt(Line("品质")), *equipment::QualityColor(c.quality));
    EXPECT_EQ(TextAt(Line("基础属性")), "防御力:+10");
    for (int i = 0; i < 3; ++i)
      EXPECT_EQ(Shown(Line("附加属性" + std::to_string(i + 1))), c.shown[static_cast<size_t>(i)]);
    EXPECT_EQ(TextAt(Line("附加属性1")), c.first);
    EXPECT_EQ(Cues(), std::vector<std::string>{"ui_appraise"});
  }
}

TEST_F(DetailTest, SilverAtTheFeeAppraisesAndOneBelowOnlyPlaysTheErrorCue) {
  record().money = 99;
  OpenFirst(Piece("Sword", 10));
  EXPECT_TRUE(Appraise({30, 45, 100, 100, 100}).empty());
  EXPECT_EQ(Cues(), std::vector<std::string>{"ui_error"});
  EXPECT_FALSE(First().is鉴定);
  EXPECT_EQ(record().money, 99);
  // All five values are still waiting, which shows that the silver is checked before the first
  // draw.
  EXPECT_EQ(world().random().scriptedLeft(), 5u);

  record().money = 100;
  audio.Clear();
  Appraise({30, 45, 100, 100, 100});
  EXPECT_TRUE(First().is鉴定);
  EXPECT_EQ(record().money, 0);
  EXPECT_EQ(TextAt("Canvas/顶部控制Panel/银两/Text"), "0");
}

// The required level is inclusive: 29 hides the button for a level-30 piece and 30 shows it. The
// check is repeated while the screen is open, so a level that drops again hides the button too.
TEST_F(DetailTest, TheWearButtonFollowsThePlayersLevelFromTheNextFrame) {
  DataGoodPtr piece = Appraised("Sword", 30, "普通", 40);
  record().level = 29;
  OpenFirst(piece);
  EXPECT_FALSE(Shown(Line("穿戴")));
  Frame();
  EXPECT_FALSE(Shown(Line("穿戴")));
  record().level = 30;
  Frame();
  EXPECT_TRUE(Shown(Line("穿戴")));
  record().level = 29;
  Frame();
  EXPECT_FALSE(Shown(Line("穿戴")));
}

// The press checks the conditions itself instead of relying on the button being hidden. Each case
// breaks just one of them: an unappraised piece with level 60 to spare, then an appraised level-30
// piece at level 29.
TEST_F(DetailTest, AWearPressAboveTheLevelOrBeforeTheAppraisalDoesNothing) {
  for (const bool appraised : {false, true}) {
    SCOPED_TRACE(appraised);
    DataGoodPtr piece = appraised ? Appraised("Sword", 30, "普通", 40) : Piece("Sword", 10);
    record().level = appraised ? 29 : 60;
    OpenFirst(piece);
    Object(Line("穿戴")).SetActive(true);  // as if shown a moment ago
    Press(Line("穿戴"));
    EXPECT_EQ(data().listEquip[0], piece);
    EXPECT_EQ(data().listCharacterEquip[0], nullptr);
    EXPECT_TRUE(Cues().empty());
    EXPECT_TRUE(Shown(kDetail));
  }
}

TEST_F(DetailTest, WearingIntoAnEmptySlotTakesThePieceOutOfTheBag) {
  record().level = 10;
  DataGoodPtr piece = Appraised("Glove", 10, "史诗", 45);
  (*piece->listAttribute)[0] = 45;
  OpenFirst(piece);
  // Counted after the insert, so the six starters and the Glove make 7. Once it is worn, slot 6,
  // the last one filled, must be hidden.
  const size_t before = data().listEquip.size();
  // Compared as a difference, so the attack the player starts with does not matter; the rise of 45
  // comes from entry 0 of the piece's vector.
  const int32_t attack = record().AtAmount;
  Press(Line("穿戴"));
  EXPECT_EQ(data().listCharacterEquip[1], piece);
  EXPECT_EQ(data().listEquip.size(), before - 1);
  EXPECT_FALSE(Shown(kDetail));
  EXPECT_FALSE(Shown(kWorn));
  EXPECT_EQ(Cues(), std::vector<std::string>{"ui_wear"});
  EXPECT_EQ(record().AtAmount, attack + 45);
  EXPECT_FALSE(Slot(static_cast<int>(before) - 1).activeSelf());  // the grid was refreshed
}

TEST_F(DetailTest, WearingIntoAnOccupiedSlotPutsTheWornPieceAtTheSameIndex) {
  record().level = 10;
  DataGoodPtr worn = Appraised("Sword", 10, "普通", 12);
  data().listCharacterEquip[0] = worn;
  DataGoodPtr piece = Appraised("Sword", 10, "史诗", 48);
  // Placed at index 2 instead of the front, so that a worn piece put back at the start or the end
  // of the list would be noticed.
  data().listEquip.insert(data().listEquip.begin() + 2, piece);
  bag_->RefreshUI(data().listEquip);
  const size_t before = data().listEquip.size();
  Tap(2);
  EXPECT_TRUE(Shown(kWorn));
  EXPECT_EQ(Object(kWorn).GetComponent<已穿戴Panel>()->piece(), worn);
  Press(Line("穿戴"));
  EXPECT_EQ(data().listCharacterEquip[0], piece);
  EXPECT_EQ(data().listEquip[2], worn);
  EXPECT_EQ(data().listEquip.size(), before);
  EXPECT_FALSE(Shown(kWorn));
  EXPECT_FALSE(Shown(kDetail));
}

// An unappraised piece also sells at its level squared, 30 times 30, or 900. Unlike wearing, which
// closes both popups, a sale hides the detail screen alone.
TEST_F(DetailTest, ASalePaysThePriceRemovesThePieceAndLeavesTheWornPopupOpen) {
  data().listCharacterEquip[2] = Appraised("Armor", 10, "普通", 5);
  DataGoodPtr piece = Piece("Armor", 30);
  OpenFirst(piece);
  ASSERT_TRUE(Shown(kWorn));
  const int32_t money = record().money;
  Press(Line("出售"));
  EXPECT_EQ(record().money, money + 900);
  EXPECT_EQ(equipment::IndexOf(data().listEquip, piece), std::nullopt);
  EXPECT_FALSE(Shown(kDetail));
  EXPECT_TRUE(Shown(kWorn));
  EXPECT_EQ(Cues(), std::vector<std::string>{"ui_sell"});
  EXPECT_EQ(data().listEquip.size(), 6u);
  EXPECT_TRUE(Slot(5).activeSelf());
  EXPECT_FALSE(Slot(6).activeSelf());
}

TEST_F(DetailTest, TheScreenKeepsItsPieceWhenTheListChangesUnderIt) {
  DataGoodPtr piece = Piece("Sword", 20);
  OpenFirst(piece);
  // Another piece lands in front: the sale still sells the piece shown.
  DataGoodPtr other = Piece("Boot", 10);
  // Inserted without a refresh, so the piece on screen is now at index 1. Selling by the old index
  // would remove the Boot and pay 100 instead of 400.
  data().listEquip.insert(data().listEquip.begin(), other);
  const int32_t money = record().money;
  Press(Line("出售"));
  EXPECT_EQ(record().money, money + 400);
  EXPECT_EQ(data().listEquip[0], other);
  EXPECT_EQ(equipment::IndexOf(data().listEquip, piece), std::nullopt);

  // Gone from the list: every button hides the screen and changes nothing.
  for (const char* button : {"鉴定", "穿戴", "出售"}) {
    SCOPED_TRACE(button);
    DataGoodPtr gone = Appraised("Sword", 10, "普通", 12);
    record().level = 10;
    record().money = 500;
    OpenFirst(gone);
    // The appraisal button needs an unappraised piece and the wear button an appraised one. With
    // level 10 and 500 silver also sufficient, the missing list entry is the one thing left to
    // stop each press.
    gone->is鉴定 = std::string(button) != "鉴定";
    data().listEquip.erase(data().listEquip.begin());
    const size_t count = data().listEquip.size();
    // Shown by hand, because the screen may have hidden this button for the state in which the
    // piece was opened.
    Object(Line(button)).SetActive(true);
    world().random().Script({30, 45, 100, 100, 100});
    Press(Line(button));
    EXPECT_FALSE(Shown(kDetail));
    EXPECT_EQ(record().money, 500);
    EXPECT_EQ(data().listEquip.size(), count);
    EXPECT_EQ(data().listCharacterEquip[0], nullptr);
    EXPECT_TRUE(Cues().empty());
    EXPECT_EQ(world().random().scriptedLeft(), 5u);
  }
}

}  // namespace
