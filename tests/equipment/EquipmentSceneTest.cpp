// The equipment section of the main scene: the paths the README lists, the
// page and popups' placement, the close buttons and the scene contract the
// scripts rely on.
#include <string>

#include "BagFixture.h"
#include "scenes/SceneUi.h"

namespace {

// Checks the built scene: that its paths resolve, what starts hidden, where the popups lie and
// which control a click at a given point reaches. Each test starts from the fixture's held battle
// with the bag still closed, so a test that needs slots or a tap calls OpenBag() first. Objects
// are found by their full path from the canvas, so a renamed or moved object shows up here as a
// failed lookup.
class EquipmentSceneTest : public BagFixture {};

TEST_F(EquipmentSceneTest, TheBagAndItsPopupsStartHiddenAtTheListedPaths) {
  const std::string bag = kBag;
  // FindPath is called directly instead of Object(), so a missing path is only reported and the
  // loop goes on to the rest.
  for (const std::string& path :
       {bag, bag + "/装备", bag + "/宝石", bag + "/Grid", std::string(kDetail),
        std::string(kDetail) + "/鉴定", std::string(kDetail) + "/鉴定/鉴定费用",
        std::string(kDetail) + "/穿戴", std::string(kDetail) + "/出售",
        std::string(kDetail) + "/关闭", std::string(kGem), std::string(kGem) + "/出售",
        std::string(kGem) + "/关闭", bag + "/招式心法Panel", std::string(kWorn),
        std::string(kWorn) + "/关闭"})
    EXPECT_NE(world().FindPath(path), nullptr) << path;
  EXPECT_FALSE(Object(kBag).activeSelf());
  EXPECT_FALSE(Object(kWorn).activeSelf());
  // The middle area has no picture: where no screen shows, the home screen takes clicks.
  EXPECT_EQ(Object("Canvas/中部显示Panel").GetComponent<eng::Image>(), nullptr);
  // The worn popup comes right after the bag, the last of the middle area's
  // screens, so it shows over any screen that opens it.
  const eng::GameObject& middle = Object("Canvas/中部显示Panel");
  // The two lookups below count back from the end, so with fewer than two children the index would
  // be out of range; the assertion ends the test before that.
  ASSERT_GE(middle.childCount(), 2u);
  EXPECT_EQ(middle.child(middle.childCount() - 2)->name, "KnapsackPanel");
  EXPECT_EQ(middle.child(middle.childCount() - 1)->name, "已穿戴Panel");
}

TEST_F(EquipmentSceneTest, OpeningTheBagMakesThirtyTwoSlotsAndShowsTheStarters) {
  KnapsackPanel& bag = OpenBag();
  ASSERT_EQ(bag.slots().size(), 32u);
  for (int i = 0; i < 32; ++i) {
    SCOPED_TRACE(i);
    eng::GameObject& slot = Slot(i);
    EXPECT_EQ(slot.name, "ItemGood");
    // The six starter pieces fill slots 0 to 5; the other 26 slots exist but are inactive.
    EXPECT_EQ(slot.activeSelf(), i < 6);
    ASSERT_NE(slot.Find("Icon"), nullptr);
    ASSERT_NE(slot.Find("Level"), nullptr);
  }
  EXPECT_EQ(TextAt(std::string(kBag) + "/Grid/#0/Level"), "10");
  EXPECT_TRUE(Object(std::string(kBag) + "/装备").GetComponent<eng::Toggle>()->isOn());
  // This compares addresses: the bag points at the data manager's own list, not at a copy of it.
  EXPECT_EQ(bag.shownList(), &data().listEquip);
}

TEST_F(EquipmentSceneTest, BothEquipmentPopupsShowTogetherBelowTheTabsWithEveryButtonClickable) {
  // Something has to be worn in slot 0, because the worn popup hides itself for an empty slot.
  data().listCharacterEquip[0] = Appraised("Sword", 10, "普通", 15);
  OpenBag();
  data().listEquip[0]->is鉴定 = true;  // so that the wear button shows too
  data().listEquip[0]->listAttribute = std::vector<int32_t>(9, 0);
  record().level = 10;
  Tap(0);
  ASSERT_TRUE(Shown(kDetail));
  ASSERT_TRUE(Shown(kWorn));
  const auto detail = eng::UiSystem::ScreenRect(Object(kDetail));
  const auto worn = eng::UiSystem::ScreenRect(Object(kWorn));
  const auto tab = eng::UiSystem::ScreenRect(Object(std::string(kBag) + "/宝石"));
  ASSERT_TRUE(detail && worn && tab);
  EXPECT_LE(worn->x + worn->w, detail->x);   // side by side
  // Screen y grows upwards, so a popup's top edge, y + h, must not pass the tab's bottom edge, y.
  EXPECT_LE(detail->y + detail->h, tab->y);  // below the tabs
  EXPECT_LE(worn->y + worn->h, tab->y);
  EXPECT_GE(detail->x + detail->w, 0.f);
  EXPECT_LE(detail->x + detail->w, scene_ui::kMiddlePanelRect.w);
  EXPECT_GE(std::min(detail->y, worn->y), scene_ui::kMiddlePanelRect.y);
  for (const std::string& path :
       {std::string(kBag) + "/装备", std::string(kBag) + "/宝石", std::string(kDetail) + "/鉴定",
        std::string(kDetail) + "/穿戴", std::string(kDetail) + "/出售",
        std::string(kDetail) + "/关闭", std::string(kWorn) + "/关闭"}) {
    eng::GameObject& control = Object(path);
    // Which buttons show depends on the state of the piece, so each control is switched on before
    // it is tested.
    control.SetActive(true);
    const auto r = eng::UiSystem::ScreenRect(control);
    ASSERT_TRUE(r) << path;
    // The hit test must return the control itself; another element lying over its centre would be
    // returned instead.
    EXPECT_EQ(eng::UiSystem::HitTest(world(), r->center()), &control) << path;
  }
}

TEST_F(EquipmentSceneTest, EachCloseButtonHidesItsPopup) {
  OpenBag();
  for (const char* popup : {kDetail, kGem, kWorn}) {
    SCOPED_TRACE(popup);
    Object(popup).SetActive(true);
    Press(std::string(popup) + "/关闭");
    EXPECT_FALSE(Object(popup).activeSelf());
  }
}

TEST_F(EquipmentSceneTest, TheFeeLineHidesWithTheAppraiseButtonAndTheExtrasListIsTheThreeLines) {
  const eng::GameObject& fee = Object(std::string(kDetail) + "/鉴定/鉴定费用");
  // Being a child of the button is what makes the fee hide with it; no separate call is needed.
  EXPECT_EQ(fee.parent(), &Object(std::string(kDetail) + "/鉴定"));
  const auto same = [](const auto& panel) {
    // The list must refer to the same three text lines as the single fields, in the same order.
    return panel.list附加属性 == equipment::TextList{panel.textAttribute附加No1,
                                                     panel.textAttribute附加No2,
                                                     panel.textAttribute附加No3};
  };
  EXPECT_TRUE(same(*Object(kDetail).GetComponent<未穿戴Panel>()));
  EXPECT_TRUE(same(*Object(kWorn).GetComponent<已穿戴Panel>()));
  EXPECT_EQ(Object(kDetail).GetComponent<未穿戴Panel>()->listGem.size(), 6u);
  EXPECT_EQ(Object(kWorn).GetComponent<已穿戴Panel>()->listGem.size(), 6u);
}

}  // namespace
