// The worn-item popup, the gem popup and the leading characters of a name.
#include <string>
#include <vector>

#include "BagFixture.h"

namespace {

// Fills the worn popup and the gem popup with chosen records and reads back the text, colour and
// visibility of their lines. The worn popup gets a slot number and looks up the piece worn there;
// the gem popup gets a list and an index, through a tap on a bag slot or straight from SetData().
// A sale then looks for the shown gem in the shared gem list, pays its price and redraws the bag.
class PopupTest : public BagFixture {
 protected:
  void SetUp() override {
    BagFixture::SetUp();
    bag_ = &OpenBag();
  }
  已穿戴Panel& Worn() { return *Object(kWorn).GetComponent<已穿戴Panel>(); }
  static std::string W(const std::string& name) { return std::string(kWorn) + "/" + name; }
  static std::string G(const std::string& name) { return std::string(kGem) + "/" + name; }
  KnapsackPanel* bag_ = nullptr;
};

TEST_F(PopupTest, TheWornPopupShowsAnEpicSwordWithAGemAndNoExtras) {
  DataGoodPtr sword = Appraised("Sword", 10, "史诗", 45);
  sword->equip出处 = "新手装";
  sword->money = 0;
  sword->listGem = DataGemList{std::make_shared<DataGem>("攻击宝石", 1, 40, true)};
  data().listCharacterEquip[0] = sword;
  // The name is coloured red beforehand, so that the check below can tell that SetData() leaves
  // the colour alone.
  Object(W("Name")).GetComponent<eng::Text>()->color = equipment::kRed;
  Object(kWorn).SetActive(true);
  Worn().SetData(0);
  EXPECT_EQ(TextAt(W("Name")), "Sword_10级");      // no suffix
  EXPECT_EQ(ColorAt(W("Name")), equipment::kRed);  // nor a colour
  EXPECT_EQ(TextAt(W("售价")), "售价:0");
  EXPECT_EQ(TextAt(W("基础属性")), "攻击力:+45");
  // The quality decides how many extra lines show: all three for 史诗 here, but one for 普通 in the
  // next test. A line with no extra to show says so in grey.
  for (int i = 1; i <= 3; ++i) {
    const std::string line = W("附加属性" + std::to_string(i));
    EXPECT_TRUE(Shown(line));
    EXPECT_EQ(TextAt(line), "附加属性:无");
    EXPECT_EQ(ColorAt(line), equipment::kGrey);
  }
  EXPECT_EQ(TextAt(W("宝石1")), "1级攻击宝石:  +40");
  EXPECT_EQ(ColorAt(W("宝石1")), equipment::kWhite);
  // A level 10 piece has one gem line.
  EXPECT_FALSE(Shown(W("宝石2")));
  EXPECT_EQ(TextAt(W("品质")), "史诗");
}

TEST_F(PopupTest, TheWornPopupReadsExtrasWithoutAPlusAndHidesLinesByQuality) {
  DataGoodPtr armor = Appraised("Armor", 20, "普通", 8);
  armor->list附加属性 = Data附加属性List{std::make_shared<Data附加属性>("防御力", 20)};
  // A piece without a name must give an empty line and not a failure.
  armor->name.reset();
  data().listCharacterEquip[2] = armor;
  Object(kWorn).SetActive(true);
  Worn().SetData(2);
  EXPECT_EQ(TextAt(W("Name")), "");
  EXPECT_EQ(TextAt(W("基础属性")), "防御力:+8");
  EXPECT_EQ(TextAt(W("附加属性1")), "防御力20");
  EXPECT_EQ(ColorAt(W("附加属性1")), equipment::kGreen);
  EXPECT_FALSE(Shown(W("附加属性2")));
  EXPECT_FALSE(Shown(W("附加属性3")));
  // At level 20 there are two gem lines, even with no gem in the piece.
  EXPECT_TRUE(Shown(W("宝石2")));
  EXPECT_FALSE(Shown(W("宝石3")));
  EXPECT_EQ(ColorAt(W("品质")), equipment::kWhite);
}

TEST_F(PopupTest, AnEmptyOrMissingSlotHidesTheWornPopup) {
  // Slot 4 exists but is empty, while 6 and -1 lie just outside the slots 0 to 5.
  for (int slot : {4, 6, -1}) {
    SCOPED_TRACE(slot);
    Object(kWorn).SetActive(true);
    Worn().SetData(slot);
    EXPECT_FALSE(Shown(kWorn));
    EXPECT_EQ(Worn().piece(), nullptr);
  }
}

TEST_F(PopupTest, TheGemPopupShowsTheGemAndItsSaleEmptiesItsPlace) {
  data().listGem = {Gem("攻击宝石", 1, 40, 500), Gem("闪避宝石", 2, 20, 1000)};
  Object(std::string(kBag) + "/宝石").GetComponent<eng::Toggle>()->OnUserClick();
  audio.Clear();
  Tap(0);
  EXPECT_TRUE(Shown(kGem));
  EXPECT_TRUE(Cues().empty());  // a gem tap is silent
  EXPECT_EQ(TextAt(G("Name")), "攻击宝石");
  EXPECT_EQ(TextAt(G("售价")), "售价:500");
  EXPECT_EQ(TextAt(G("等级")), "等级:1");
  EXPECT_EQ(TextAt(G("属性")), "+40攻击");
  const int32_t money = record().money;
  Press(G("出售"));
  EXPECT_EQ(record().money, money + 500);
  ASSERT_EQ(data().listGem.size(), 1u);
  EXPECT_EQ(data().listGem[0]->name, "闪避宝石");
  EXPECT_FALSE(Shown(kGem));
  EXPECT_EQ(Cues(), std::vector<std::string>{"ui_sell"});
  // The remaining gem moves up into slot 0, which leaves slot 1 with nothing to show.
  EXPECT_TRUE(Slot(0).activeSelf());
  EXPECT_FALSE(Slot(1).activeSelf());
}

TEST_F(PopupTest, AGemGoneFromTheListUnderTheOpenPopupSellsNothing) {
  DataGoodPtr gem = Gem("攻击宝石", 1, 40, 500);
  // Its values equal those of the shown gem, and it moves to index 0 once that gem is gone. A
  // search by value or by the old index would sell this one by mistake.
  DataGoodPtr other = Gem("攻击宝石", 1, 40, 500);
  data().listGem = {gem, other};
  Object(std::string(kBag) + "/宝石").GetComponent<eng::Toggle>()->OnUserClick();
  Tap(0);
  data().listGem.erase(data().listGem.begin());  // taken by an inlay meanwhile
  audio.Clear();
  const int32_t money = record().money;
  Press(G("出售"));
  EXPECT_FALSE(Shown(kGem));
  EXPECT_EQ(record().money, money);
  EXPECT_EQ(data().listGem, DataGoodList{other});
  EXPECT_TRUE(Cues().empty());
}

TEST_F(PopupTest, AGemsValueLineTakesUpToTwoCharactersOfItsName) {
  struct Case {
    std::optional<std::string> name;
    const char* line;
  };
  // The limit counts characters, not bytes: "宝" takes three bytes in UTF-8, so a cut after two
  // bytes would break it. Short, empty and absent names give what there is.
  for (const Case& c : {Case{"攻击宝石", "+40攻击"}, Case{"宝", "+40宝"}, Case{"", "+40"},
                        Case{std::nullopt, "+40"}, Case{"ab宝石", "+40ab"}}) {
    SCOPED_TRACE(c.line);
    DataGoodPtr gem = Gem("攻击宝石", 1, 40, 500);
    gem->name = c.name;
    data().listGem = {gem};
    Object(kGem).SetActive(true);
    Object(kGem).GetComponent<GemPanel>()->SetData(&data().listGem, 0);
    EXPECT_EQ(TextAt(G("属性")), c.line);
    EXPECT_EQ(TextAt(G("Name")), c.name.value_or(""));
  }
  // A text shorter than the limit comes back whole.
  EXPECT_EQ(equipment::FirstCodePoints("a", 2), "a");
}

}  // namespace
