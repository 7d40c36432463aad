// The bag: its creation, the slots, taps by item type, the tabs and the
// refreshes after a change.
#include <string>
#include <vector>

#include "BagFixture.h"

namespace {

class BagTest : public BagFixture {
 protected:
  eng::Toggle& Tab(const char* name) {
    return *Object(std::string(kBag) + "/" + name).GetComponent<eng::Toggle>();
  }
};

TEST_F(BagTest, CreationEndsOnTheEquipmentListWhateverTheTabsState) {
  for (const bool on : {false, true}) {
    SCOPED_TRACE(on);
    Restart();
    world().audio = &audio;
    world().RegisterScene(kMainSceneIndex, &BuildMainScene);
    world().LoadSceneNow(kMainSceneIndex);
    data().listGem = {Gem("攻击宝石", 1, 40, 500)};
    Tab("装备").SetIsOnWithoutNotify(on);
    Object(kWorn).SetActive(true);  // the refresh hides the popups
    KnapsackPanel& bag = OpenBag();
    EXPECT_TRUE(Tab("装备").isOn());
    EXPECT_FALSE(Tab("宝石").isOn());
    EXPECT_EQ(bag.shownList(), &data().listEquip);
    EXPECT_FALSE(Shown(kWorn));
    for (int i = 0; i < 32; ++i) EXPECT_EQ(Slot(i).activeSelf(), i < 6) << i;
  }
}

TEST_F(BagTest, SlotIShowsEntryIAndAtMostThirtyTwoShowWhateverTheSaveHolds) {
  KnapsackPanel& bag = OpenBag();
  data().listEquip.clear();
  for (int i = 0; i < 40; ++i) data().listEquip.push_back(Piece("Boot", 10 + i));
  data().listEquip[3] = nullptr;  // a loaded list is unchecked
  bag.RefreshUI(data().listEquip);
  for (int i = 0; i < 32; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(Slot(i).activeSelf(), i != 3);
    if (i != 3) {
      EXPECT_EQ(TextAt(std::string(kBag) + "/Grid/#" + std::to_string(i) + "/Level"),
                std::to_string(10 + i));
    }
  }
  audio.Clear();
  Tap(3);  // its entry is absent
  EXPECT_FALSE(Shown(kDetail));
  EXPECT_TRUE(Cues().empty());
  // Slot 4 is the fourth shown: the grid closes up the hidden one.
  EXPECT_LT(eng::UiSystem::ScreenRect(Slot(4))->x, eng::UiSystem::ScreenRect(Slot(5))->x);
}

TEST_F(BagTest, IconsTakeTheSpriteNamedLikeTheItem) {
  KnapsackPanel& bag = OpenBag();
  ASSERT_FALSE(data().arraySprite.empty());
  DataGoodPtr unknown = Piece("Sword", 10);
  unknown->name = "没有这个图标";
  data().listEquip.push_back(unknown);
  bag.RefreshUI(data().listEquip);
  const auto icon = [&](int i) {
    return Object(std::string(kBag) + "/Grid/#" + std::to_string(i) + "/Icon")
        .GetComponent<eng::Image>()
        ->sprite;
  };
  ASSERT_NE(icon(0), nullptr);
  EXPECT_EQ(icon(0)->name, *data().listEquip[0]->name);
  EXPECT_EQ(icon(6), nullptr);
}

TEST_F(BagTest, ATapOpensThePopupOfTheItemsType) {
  KnapsackPanel& bag = OpenBag();
  // The starters: slot 4 is the Helmet.
  audio.Clear();
  Tap(4);
  EXPECT_TRUE(Shown(kDetail));
  EXPECT_FALSE(Shown(kWorn));
  EXPECT_EQ(Object(kDetail).GetComponent<未穿戴Panel>()->piece(), data().listEquip[4]);
  EXPECT_EQ(Cues(), std::vector<std::string>{"ui_chose"});
  data().listCharacterEquip[4] = Appraised("Helmet", 10, "普通", 60);
  Tap(4);
  EXPECT_TRUE(Shown(kWorn));
  EXPECT_EQ(Object(kWorn).GetComponent<已穿戴Panel>()->piece(), data().listCharacterEquip[4]);

  // A gem opens its popup in silence and leaves the equipment popups as they are.
  DataGoodPtr gem = Gem("攻击宝石", 1, 40, 500);
  DataGoodPtr odd = Piece("Ring", 10);
  data().listEquip.push_back(gem);
  data().listEquip.push_back(odd);
  bag.RefreshUI(data().listEquip);
  audio.Clear();
  Object(kWorn).SetActive(true);
  Object(kDetail).SetActive(true);
  Tap(6);
  EXPECT_TRUE(Shown(kGem));
  EXPECT_TRUE(Shown(kDetail));
  EXPECT_TRUE(Shown(kWorn));
  EXPECT_EQ(Object(kGem).GetComponent<GemPanel>()->gem(), gem);
  EXPECT_TRUE(Cues().empty());
  // Any other type: nothing.
  Object(kGem).SetActive(false);
  Object(kDetail).SetActive(false);
  Tap(7);
  EXPECT_FALSE(Shown(kGem));
  EXPECT_FALSE(Shown(kDetail));
  EXPECT_TRUE(Cues().empty());
}

TEST_F(BagTest, TabSwitchesHidePopupsAndShowTheirList) {
  KnapsackPanel& bag = OpenBag();
  data().listGem = {Gem("攻击宝石", 1, 40, 500), Gem("防御宝石", 1, 20, 500)};
  Tap(0);
  ASSERT_TRUE(Shown(kDetail));
  Tab("宝石").OnUserClick();
  EXPECT_EQ(bag.shownList(), &data().listGem);
  EXPECT_FALSE(Shown(kDetail));
  EXPECT_TRUE(Slot(1).activeSelf());
  EXPECT_FALSE(Slot(2).activeSelf());
  Tap(1);
  ASSERT_TRUE(Shown(kGem));
  Tab("装备").OnUserClick();
  EXPECT_FALSE(Shown(kGem));
  EXPECT_EQ(bag.shownList(), &data().listEquip);
  EXPECT_TRUE(Slot(5).activeSelf());
  // The tab bar's way in: off then on refreshes even when the tab is on.
  Object(kWorn).SetActive(true);
  Tab("装备").SetIsOn(false);
  Tab("装备").SetIsOn(true);
  EXPECT_FALSE(Shown(kWorn));
}

TEST_F(BagTest, AfterASaleTheLaterEntriesMoveUpOneSlot) {
  KnapsackPanel& bag = OpenBag();
  data().listEquip.resize(5);
  bag.RefreshUI(data().listEquip);
  const DataGoodPtr third = data().listEquip[3], fourth = data().listEquip[4];
  Tap(2);
  Press(std::string(kDetail) + "/出售");
  ASSERT_EQ(data().listEquip.size(), 4u);
  EXPECT_FALSE(Slot(4).activeSelf());
  Tap(2);
  EXPECT_EQ(Object(kDetail).GetComponent<未穿戴Panel>()->piece(), third);
  Tap(3);
  EXPECT_EQ(Object(kDetail).GetComponent<未穿戴Panel>()->piece(), fourth);
}

TEST_F(BagTest, ASlotPastItsShrunkListOrNeverFilledTakesNoTap) {
  OpenBag();
  // Never filled: a slot the first refresh left hidden.
  audio.Clear();
  Tap(20);
  EXPECT_FALSE(Shown(kDetail));
  // Stale: the list shrank without a refresh (as an inlay leaves the gem grid).
  data().listEquip.resize(2);
  Tap(4);
  EXPECT_FALSE(Shown(kDetail));
  EXPECT_TRUE(Cues().empty());
}

}  // namespace
