// The character screen: figures, slots and the level-up.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <utility>

#include "ProgressionFixture.h"
#include "equipment/已穿戴Panel.h"
#include "platform/Settings.h"
#include "platform/Sprite.h"
#include "progression/LevelCost.h"
#include "progression/角色Panel.h"

namespace {

// Checks the character screen by writing the player's record directly, pressing the level-up and
// reading back the record, the on-screen texts, the cues and the settings. The costs used here fit
// 10 * (level / 10 + 1) * level * level with whole-number division: 10 at level 1, 810 at 9, 2000
// at 10, 7220 at 19.
class 角色PanelTest : public ProgressionFixture {
 protected:
  角色Panel& OpenCharacter() { return OpenRefreshed<角色Panel>("角色Panel"); }
  std::string Figure(const std::string& name) {
    return TextOf("角色Panel/属性/" + name + "/Value");
  }
  bool UpgradeShown() { return Shown("角色Panel/升级"); }
  void Upgrade() { Press("角色Panel/升级"); }
  // The player at `level` with `exp` experience presses the level-up.
  void UpgradeFrom(int32_t level, int32_t exp) {
    // No frame runs between these writes and the press, so the button may still be hidden. The
    // press reaches it anyway, so the outcome rests on the handler's own checks.
    record().level = level;
    record().Exp = exp;
    Upgrade();
  }
  bool PopupShown() { return At("Canvas/升级提示").activeSelf(); }
  bool KeyStoredOnDisk() {
    // Reads the file through a second store, so a key that was set in memory but not saved does
    // not count.
    eng::SettingsStore stored(dataDir() / "settings.json");
    stored.Load();
    return stored.HasKey("按钮是否解锁");
  }
};

TEST_F(角色PanelTest, FirstRunFiguresAndTheButtonOnceExperienceReachesTheCost) {
  OpenCharacter();
  Frame();
  const std::pair<const char*, const char*> kFirstRun[] = {
      {"等级", "1"},   {"经验", "0"},   {"升级经验", "10"}, {"生命", "40"},
      {"攻击", "8"},   {"防御", "4"},   {"暴击率", "5"},    {"命中率", "5"},
      {"破击率", "5"}, {"抗暴率", "4"}, {"闪避率", "1"},    {"格挡率", "1"}};
  for (const auto& [name, value] : kFirstRun) EXPECT_EQ(Figure(name), value) << name;
  EXPECT_FALSE(UpgradeShown());

  record().Exp = 9;
  Frame();
  EXPECT_FALSE(UpgradeShown());
  EXPECT_EQ(Figure("经验"), "9");  // experience follows the record every frame
  record().Exp = 10;
  Frame();
  EXPECT_TRUE(UpgradeShown());
}

TEST_F(角色PanelTest, LevelUpSpendsTheCostOfTheLevelLeftRaisesBaseValuesAndRecomputes) {
  OpenCharacter();
  record().Exp = 10;
  Frame();
  Upgrade();
  EXPECT_EQ(record().level, 2);
  EXPECT_EQ(record().Exp, 0);
  EXPECT_EQ(record().HpSelf, 40);
  EXPECT_EQ(record().AtSelf, 8);
  EXPECT_EQ(record().DfSelf, 4);
  EXPECT_EQ(record().HpAmount, 60);  // 40 base + 20 of 撩剑式
  EXPECT_EQ(Figure("等级"), "2");
  EXPECT_EQ(Figure("升级经验"), "40");
  EXPECT_EQ(Figure("生命"), "60");
  EXPECT_TRUE(PopupShown());
  EXPECT_EQ(Cues(), std::vector<std::string>{"ui_upgrade"});
  Frame();
  // The button hides because the 0 experience left is below the 40 that level 2 costs.
  EXPECT_FALSE(UpgradeShown());

  // An excess stays; when it covers the next level too, the button stays.
  record().Exp = 40 + 90 + 5;
  Frame();
  Upgrade();
  // 135 - 40 leaves 95 at level 3, which still covers that level's cost of 90; the second press
  // then leaves 5.
  EXPECT_EQ(record().Exp, 95);
  Frame();
  EXPECT_TRUE(UpgradeShown());
  Upgrade();
  EXPECT_EQ(record().level, 4);
  EXPECT_EQ(record().Exp, 5);
}

// The rules' cap runs after the level rose: at 15 it writes 1 into both tracks.
TEST_F(角色PanelTest, TheTrainingCapOfTheServiceReadsTheNewLevel) {
  OpenCharacter();
  // The experience is exactly the cost of the level being left, so the press succeeds with nothing
  // to spare.
  UpgradeFrom(14, static_cast<int32_t>(LevelCost(14)));
  EXPECT_EQ(record().level, 15);
  EXPECT_EQ(data().list修炼[0]->修练上限, 1);
  EXPECT_EQ(data().list修炼[1]->修练上限, 1);
}

TEST_F(角色PanelTest, ReachingLevelTenUnlocksItsBossStoresTheKeyAndShowsTheRedDot) {
  角色Panel& panel = OpenCharacter();
  eng::GameObject& dot = world().CreateObject("红点");
  // Starts hidden, so an active dot at the end can only come from the level-up.
  dot.SetActive(false);
  panel.go红点 = dot.ref();
  UpgradeFrom(9, 810);
  EXPECT_EQ(record().level, 10);
  EXPECT_EQ(record().Exp, 0);
  // `isLock` reads the other way round from its name: true marks a boss that has been opened. The
  // entry is level / 10 - 1, so level 10 opens entry 0 and level 60 entry 5.
  EXPECT_TRUE(data().listBoss[0]->isLock);
  for (size_t i = 1; i < data().listBoss.size(); ++i) EXPECT_FALSE(data().listBoss[i]->isLock);
  EXPECT_EQ(settings().GetString("按钮是否解锁"), "是");
  EXPECT_TRUE(KeyStoredOnDisk());  // saved at once
  EXPECT_TRUE(dot.activeSelf());
}

// The tab bar and its red dot may be absent: the unlock is stored all the same.
TEST_F(角色PanelTest, TheUnlockWithoutTabBarOrRedDotStillStoresTheKey) {
  角色Panel& panel = OpenCharacter();
  panel.go红点.reset();
  panel.panel底部控制.reset();
  UpgradeFrom(9, 810);
  EXPECT_EQ(record().level, 10);
  EXPECT_TRUE(KeyStoredOnDisk());
}

TEST_F(角色PanelTest, OnlyLevelTenStoresTheKeyAndOnlyTheBossOfTheLevelUnlocks) {
  OpenCharacter();
  // The unlock looks at the level after the rise. Leaving 10 lands on 11, so neither the key nor a
  // boss is touched, while a refused press that stays at 10 does unlock.
  UpgradeFrom(10, 2000);  // 10 to 11
  EXPECT_EQ(record().level, 11);
  EXPECT_FALSE(settings().HasKey("按钮是否解锁"));

  UpgradeFrom(19, 7220);
  EXPECT_EQ(record().level, 20);
  EXPECT_FALSE(data().listBoss[0]->isLock);  // the lower boss stays locked
  EXPECT_TRUE(data().listBoss[1]->isLock);
  EXPECT_FALSE(settings().HasKey("按钮是否解锁"));
}

// Steps 2 and 3 run on every press, also a refused one.
TEST_F(角色PanelTest, ARefusedPressAtLevelTenStillUnlocksButChangesNoFigure) {
  OpenCharacter();
  UpgradeFrom(10, 0);
  EXPECT_EQ(record().level, 10);
  // 20 is the first-run base health. Writing the level by hand does not raise it; a successful
  // level-up does, as from 20 to 40 at level 2.
  EXPECT_EQ(record().HpSelf, 20);
  EXPECT_TRUE(data().listBoss[0]->isLock);
  EXPECT_TRUE(settings().HasKey("按钮是否解锁"));
  EXPECT_FALSE(PopupShown());
  EXPECT_TRUE(Cues().empty());
}

TEST_F(角色PanelTest, LevelSixtyIsTheCeilingWhateverTheExperience) {
  OpenCharacter();
  record().level = 59;
  record().Exp = 60 * 59 * 59;
  Frame();
  EXPECT_TRUE(UpgradeShown());
  Upgrade();
  EXPECT_EQ(record().level, 60);
  EXPECT_EQ(Figure("升级经验"), std::to_string(70 * 60 * 60));
  EXPECT_TRUE(data().listBoss[5]->isLock);

  // Far above the 252000 that the screen shows as the cost of level 60, and still within int32_t,
  // so it is the level cap that hides the button, not a lack of experience.
  record().Exp = 2'000'000'000;
  Frame();
  EXPECT_FALSE(UpgradeShown());
  // Drops the cue of the rise to 60, so the empty list below speaks for the refused press alone.
  audio.Clear();
  Upgrade();  // a press the hidden button still gets
  EXPECT_EQ(record().level, 60);
  EXPECT_EQ(record().Exp, 2'000'000'000);
  EXPECT_TRUE(Cues().empty());
}

TEST_F(角色PanelTest, PressesBeforeTheFirstRefreshOrWithTooLittleExperienceDoNothing) {
  Open<角色Panel>("角色Panel");  // shown, not refreshed: no record kept yet
  // 1000 is well over the cost of 10, so the missing record is the one thing that stops this
  // press.
  record().Exp = 1000;
  Frame();
  EXPECT_FALSE(UpgradeShown());
  Upgrade();
  EXPECT_EQ(record().level, 1);
  EXPECT_EQ(record().Exp, 1000);

  // The refresh gives the panel its record; from here on the 9 experience, one short of the cost,
  // is what refuses the press.
  Screen("角色Panel").GetComponent<角色Panel>()->RefreshUI();
  record().Exp = 9;
  Upgrade();
  EXPECT_EQ(record().level, 1);
  EXPECT_EQ(record().Exp, 9);
  EXPECT_FALSE(PopupShown());
  EXPECT_TRUE(Cues().empty());
}

// A level far out of range in an edited save never levels up.
TEST_F(角色PanelTest, AnAbsurdStoredLevelCostsMoreThanAnyExperience) {
  OpenCharacter();
  // The square of this level is already 4 * 10^18, far beyond int32_t. A cost that wrapped round
  // or turned negative would be payable, and the press would change both fields.
  UpgradeFrom(-2'000'000'000, std::numeric_limits<int32_t>::max());
  EXPECT_EQ(record().level, -2'000'000'000);
  EXPECT_EQ(record().Exp, std::numeric_limits<int32_t>::max());
}

TEST_F(角色PanelTest, SlotsShowTheWornPieceIconOrTheEmptyMark) {
  auto named = [](const std::string& name) {
    auto sprite = std::make_shared<eng::Sprite>();
    sprite->name = name;
    return std::shared_ptr<const eng::Sprite>(sprite);
  };
  // Two sprites share a name but are different objects, so comparing pointers below shows that the
  // first match in the array is taken.
  const auto first = named("测试剑"), second = named("测试剑"), before = named("旧图");
  data().arraySprite = {named("别的"), first, second};
  auto sword = std::make_shared<DataGood>();
  sword->type = "Sword";
  sword->name = "测试剑";
  auto boot = std::make_shared<DataGood>();
  boot->type = "Boot";
  // No sprite has this name. The slot still counts as worn, and its image keeps the sprite it had
  // before.
  boot->name = "无图之靴";
  data().listCharacterEquip[0] = sword;
  data().listCharacterEquip[5] = boot;
  Screen("角色Panel/Boot/Icon").GetComponent<eng::Image>()->sprite = before;

  OpenCharacter();
  EXPECT_TRUE(Screen("角色Panel/Sword/Icon").activeSelf());
  EXPECT_FALSE(Screen("角色Panel/Sword/Normal").activeSelf());
  EXPECT_EQ(Screen("角色Panel/Sword/Icon").GetComponent<eng::Image>()->sprite, first);
  EXPECT_TRUE(Screen("角色Panel/Boot/Icon").activeSelf());
  EXPECT_EQ(Screen("角色Panel/Boot/Icon").GetComponent<eng::Image>()->sprite, before);
  EXPECT_FALSE(Screen("角色Panel/Glove/Icon").activeSelf());
  EXPECT_TRUE(Screen("角色Panel/Glove/Normal").activeSelf());

  // A null entry is an empty slot; the screen follows it at the next refresh.
  data().listCharacterEquip[0] = nullptr;
  Screen("角色Panel").GetComponent<角色Panel>()->RefreshUI();
  EXPECT_FALSE(Screen("角色Panel/Sword/Icon").activeSelf());
  EXPECT_TRUE(Screen("角色Panel/Sword/Normal").activeSelf());
}

// A click on a worn slot opens the worn-item popup on that piece, above the
// character screen; an empty slot opens nothing.
TEST_F(角色PanelTest, AClickOnAnOccupiedSlotOpensTheWornPopupAboveTheScreen) {
  auto helmet = std::make_shared<DataGood>();
  helmet->type = "Helmet";
  helmet->name = "测试盔";
  data().listCharacterEquip[4] = helmet;
  OpenCharacter();
  eng::GameObject& worn = Screen("已穿戴Panel");
  const eng::GameObject& middle = At("Canvas/中部显示Panel");
  // Both start at 0, so if either panel were not a child of the middle panel, the strict
  // comparison below could not pass by accident with the worn panel missing.
  size_t characterIndex = 0, wornIndex = 0;
  for (size_t i = 0; i < middle.childCount(); ++i) {
    if (middle.child(i) == &Screen("角色Panel")) characterIndex = i;
    if (middle.child(i) == &worn) wornIndex = i;
  }
  EXPECT_LT(characterIndex, wornIndex);  // drawn and hit above the screen

  Press("角色Panel/Sword");
  EXPECT_FALSE(worn.activeSelf());
  Press("角色Panel/Helmet");
  EXPECT_TRUE(worn.activeSelf());
  // Compares the shared pointers, so the popup must hold the very piece from the equipment list
  // and not an equal copy.
  EXPECT_EQ(worn.GetComponent<已穿戴Panel>()->piece(), helmet);
}

}  // namespace
