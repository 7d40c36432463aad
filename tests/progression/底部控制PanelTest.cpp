// The tab bar: each tab shows its screen and runs the action of its exact
// name, then the select cue; the level-10 lock; the home screen's speed toggles.
#include <array>
#include <string>
#include <vector>

#include "battle/GameManager.h"
#include "data/DataManager.h"
#include "equipment/KnapsackPanel.h"
#include "progression/MainScreensFixture.h"
#include "progression/修炼Panel.h"
#include "progression/兑换Panel.h"
#include "progression/心法Panel.h"
#include "progression/招式Panel.h"
#include "progression/角色Panel.h"
#include "progression/首页Panel.h"

namespace {

constexpr const char* kBar = "Canvas/底部控制Panel/";
constexpr std::array<const char*, 2> kLockedTabs{"修练", "挑战"};
constexpr std::array<const char*, 4> kLockedDungeons{"缉盗", "除魔", "卫道", "魔塔"};

class 底部控制PanelTest : public MainScreensFixture {
 protected:
  void ExpectLocked(bool locked) {
    for (const char* tab : kLockedTabs) {
      SCOPED_TRACE(tab);
      EXPECT_EQ(At(std::string(kBar) + tab).GetComponent<eng::Toggle>()->interactable, !locked);
      EXPECT_EQ(At(std::string(kBar) + tab + "/Lock").activeSelf(), locked);
    }
    for (const char* dungeon : kLockedDungeons)
      EXPECT_EQ(At(std::string("Canvas/中部显示Panel/副本Panel/") + dungeon).activeSelf(), !locked)
          << dungeon;
  }
  eng::Text& homeLabel() { return TextAt("Canvas/首页Panel/当前副本"); }
};

TEST_F(底部控制PanelTest, AFreshInstallLocksTheTrainingAndBossTabsAndTheDungeonButtons) {
  Frame();
  ExpectLocked(true);
  EXPECT_NE(Refusal(std::string(kBar) + "挑战").find("not interactable"), std::string::npos);
  EXPECT_FALSE(settings().HasKey("按钮是否解锁"));
  // The battle can always be resumed: the dungeon tab and "历练" are never locked.
  EXPECT_TRUE(game().isGame);
  Click(std::string(kBar) + "副本");
  Click("Canvas/中部显示Panel/副本Panel/历练");
}

TEST_F(底部控制PanelTest, AStoredKeyOfAnyValueUnlocksAtTheStart) {
  for (const char* value : {"是", "否", ""}) {
    SCOPED_TRACE(value);
    settings().SetString("按钮是否解锁", value);
    ASSERT_TRUE(settings().Save());
    Relaunch();
    ExpectLocked(false);
    EXPECT_EQ(settings().GetString("按钮是否解锁", "absent"), value);  // not rewritten
    settings().DeleteAll();
  }
  settings().SetInt("按钮是否解锁", 0);
  ASSERT_TRUE(settings().Save());
  Relaunch();
  ExpectLocked(false);
}

TEST_F(底部控制PanelTest, APlayerAtLevelTenUnlocksAtTheStartAndStoresTheKey) {
  record().level = 9;
  Relaunch();
  ExpectLocked(true);
  EXPECT_FALSE(settings().HasKey("按钮是否解锁"));

  record().level = 10;  // e.g. a grown player whose settings were wiped (key D)
  Relaunch();
  ExpectLocked(false);
  eng::SettingsStore stored(dataDir() / "settings.json");
  stored.Load();
  EXPECT_EQ(stored.GetString("按钮是否解锁"), "是");
}

TEST_F(底部控制PanelTest, TheLiveUnlockOpensTheLockedTabsAtOnce) {
  Frame();
  Unlock();
  ExpectLocked(false);
  Click(std::string(kBar) + "挑战");
  EXPECT_TRUE(Shown("Canvas/中部显示Panel/挑战Panel"));
  Click(std::string(kBar) + "副本");
  Click("Canvas/中部显示Panel/副本Panel/魔塔");
  EXPECT_EQ(game().current当前模式, "魔塔");
}

TEST_F(底部控制PanelTest, EachTabShowsItsScreenAndHidesTheOthers) {
  Frame();
  Unlock();
  const std::vector<std::pair<const char*, const char*>> tabs{
      {"副本", "Canvas/中部显示Panel/副本Panel"},
      {"挑战", "Canvas/中部显示Panel/挑战Panel"},
      {"首页", "Canvas/首页Panel"},
  };
  EXPECT_TRUE(Shown("Canvas/首页Panel"));
  EXPECT_FALSE(Shown("Canvas/中部显示Panel/副本Panel"));
  EXPECT_FALSE(Shown("Canvas/中部显示Panel/挑战Panel"));
  for (const auto& [tab, screen] : tabs) {
    SCOPED_TRACE(tab);
    Click(std::string(kBar) + tab);
    for (const auto& [otherTab, other] : tabs) EXPECT_EQ(Shown(other), other == screen) << other;
  }
}

TEST_F(底部控制PanelTest, ATabTurnedOnRunsTheActionOfItsExactNameThenTheCue) {
  Frame();
  Unlock();
  eng::GameObject& dot = At(std::string(kBar) + "副本/红点");
  DataBoss& boss = *DataManager::Instance->listBoss[0];
  eng::GameObject& bossLock = At("Canvas/中部显示Panel/挑战Panel/BOSS10/Lock");

  // "副本" hides the red dot.
  dot.SetActive(true);
  audio.Clear();
  Click(std::string(kBar) + "副本");
  EXPECT_FALSE(dot.activeSelf());
  EXPECT_EQ(Chose(), 1);  // the home tab went off on the way: no cue for that

  // "首页" writes the home label with the current mode.
  game().current当前模式 = "缉盗";
  Click(std::string(kBar) + "首页");
  EXPECT_EQ(homeLabel().text, "当前副本:缉盗");

  // "挑战" refreshes the boss list.
  boss.isLock = true;
  Click(std::string(kBar) + "挑战");
  EXPECT_FALSE(bossLock.activeSelf());

  // Names one character off run no action, but still play the cue.
  struct Near {
    const char* tab;
    const char* renamed;
  };
  for (const Near& c : {Near{"首页", "首页 "}, Near{"副本", "副本Panel"}, Near{"挑战", "挑战 "}}) {
    SCOPED_TRACE(c.renamed);
    Click(std::string(kBar) + "修练");  // any other tab, so that this one can turn on
    At(std::string(kBar) + c.tab).name = c.renamed;
    game().current当前模式 = "除魔";
    dot.SetActive(true);
    boss.isLock = false;
    bossLock.SetActive(false);
    audio.Clear();
    At(std::string(kBar) + c.renamed).GetComponent<eng::Toggle>()->SetIsOn(true);
    EXPECT_EQ(homeLabel().text, "当前副本:缉盗");
    EXPECT_TRUE(dot.activeSelf());
    EXPECT_FALSE(bossLock.activeSelf());
    EXPECT_EQ(Chose(), 1);
    At(std::string(kBar) + c.renamed).name = c.tab;
  }
}

TEST_F(底部控制PanelTest, TheScreenTabsRefreshTheirScreensOnce) {
  Frame();
  Unlock();
  constexpr const char* kMiddle = "Canvas/中部显示Panel/";
  // "角色": the character screen shows the record as it is now.
  record().level = 7;
  audio.Clear();
  Click(std::string(kBar) + "角色");
  EXPECT_TRUE(Shown(std::string(kMiddle) + "角色Panel"));
  EXPECT_EQ(At(std::string(kMiddle) + "角色Panel").GetComponent<角色Panel>()->textLevel->text, "7");
  EXPECT_EQ(Chose(), 1);

  // "修练": the training screen rewrites its texts.
  DataManager::Instance->list修炼[0]->level = 3;
  Click(std::string(kBar) + "修练");
  EXPECT_EQ(At(std::string(kMiddle) + "修炼Panel").GetComponent<修炼Panel>()->textAttackLevel->text,
            "当前等级:3");

  // "Knapsack": the bag shows the equipment list afresh, whichever list it showed.
  Click(std::string(kBar) + "Knapsack");
  auto& bag = *At(std::string(kMiddle) + "KnapsackPanel").GetComponent<KnapsackPanel>();
  EXPECT_TRUE(bag.gameObject().activeInHierarchy());
  Click(std::string(kMiddle) + "KnapsackPanel/宝石");
  EXPECT_EQ(bag.shownList(), &DataManager::Instance->listGem);
  Click(std::string(kBar) + "首页");
  audio.Clear();
  Click(std::string(kBar) + "Knapsack");
  EXPECT_EQ(bag.shownList(), &DataManager::Instance->listEquip);
  EXPECT_TRUE(bag.toggleEquip->isOn());
  EXPECT_EQ(Chose(), 1);

  // "商店": both exchange counts back to 0.
  record().gem = 5;
  Click(std::string(kBar) + "商店");
  Click(std::string(kMiddle) + "兑换Panel/银两/加");
  auto& exchange = *At(std::string(kMiddle) + "兑换Panel").GetComponent<兑换Panel>();
  EXPECT_EQ(exchange.text消耗GemFor银两->text, "1");
  Click(std::string(kBar) + "首页");
  Click(std::string(kBar) + "商店");
  EXPECT_EQ(exchange.text消耗GemFor银两->text, "0");
}

// "招式" and "心法" turn entry 0 off and on: the screen shows entry 0, and its
// own select cue comes before the bar's.
TEST_F(底部控制PanelTest, TheArtsAndMovesTabsShowEntryZeroWithTwoCues) {
  Frame();
  for (const char* tab : {"招式", "心法"}) {
    SCOPED_TRACE(tab);
    const std::string screen = std::string("Canvas/中部显示Panel/") + tab + "Panel";
    Click(std::string(kBar) + tab);
    ASSERT_TRUE(Shown(screen));
    TechniquePanel& panel =
        tab == std::string("招式")
            ? static_cast<TechniquePanel&>(*At(screen).GetComponent<招式Panel>())
            : *At(screen).GetComponent<心法Panel>();
    panel.listToggle.at(2)->SetIsOn(true);  // another entry picked
    Click(std::string(kBar) + "首页");
    audio.Clear();
    Click(std::string(kBar) + tab);
    EXPECT_TRUE(panel.listToggle.at(0)->isOn());
    EXPECT_FALSE(panel.listToggle.at(2)->isOn());
    EXPECT_EQ(Chose(), 2);
  }
}

// The level-up to 10 on the character screen opens the tabs at once and shows
// the dungeon tab's red dot, which that tab hides.
TEST_F(底部控制PanelTest, TheLevelUpToTenUnlocksTheTabsLiveAndShowsTheRedDot) {
  Frame();
  record().level = 9;
  record().Exp = 1'000'000;
  Click(std::string(kBar) + "角色");
  ExpectLocked(true);
  Click("Canvas/中部显示Panel/角色Panel/升级");
  EXPECT_EQ(record().level, 10);
  ExpectLocked(false);
  EXPECT_TRUE(settings().HasKey("按钮是否解锁"));
  EXPECT_TRUE(Shown(std::string(kBar) + "副本/红点"));
  Click(std::string(kBar) + "副本");
  EXPECT_FALSE(Shown(std::string(kBar) + "副本/红点"));
  Click(std::string(kBar) + "挑战");
  EXPECT_FALSE(At("Canvas/中部显示Panel/挑战Panel/BOSS10/Lock").activeSelf());
}

TEST_F(底部控制PanelTest, ATabTurnedOffDoesNothingAndPlaysNothing) {
  Frame();
  game().current当前模式 = "卫道";
  audio.Clear();
  At(std::string(kBar) + "首页").GetComponent<eng::Toggle>()->SetIsOn(false);
  EXPECT_EQ(homeLabel().text, "当前副本:历练");
  EXPECT_TRUE(Cues().empty());
  EXPECT_FALSE(Shown("Canvas/首页Panel"));  // the scene's own listener hides the screen
}

TEST_F(底部控制PanelTest, AClickOnALockedTabIsRefusedAndChangesNothing) {
  Frame();
  auto& toggle = *At(std::string(kBar) + "挑战").GetComponent<eng::Toggle>();
  // The pointer reaches the tab (its lock takes no pointer), and the disabled tab ignores it.
  const auto rect = eng::UiSystem::ScreenRect(toggle.gameObject());
  ASSERT_TRUE(rect);
  EXPECT_EQ(eng::UiSystem::HitTest(world(), rect->center()), &toggle.gameObject());
  audio.Clear();
  world().input().QueuePointer({eng::PointerEvent::Kind::Down, rect->center()});
  world().input().QueuePointer({eng::PointerEvent::Kind::Up, rect->center()});
  Frame();
  Frame();
  EXPECT_FALSE(toggle.isOn());
  EXPECT_TRUE(At(std::string(kBar) + "首页").GetComponent<eng::Toggle>()->isOn());
  EXPECT_FALSE(Shown("Canvas/中部显示Panel/挑战Panel"));
  EXPECT_TRUE(Cues().empty());
}

TEST_F(底部控制PanelTest, SpeedTogglesSetTheTimeScaleWithoutStoringIt) {
  Frame();
  EXPECT_FLOAT_EQ(world().timeScale, 1.2f);
  EXPECT_TRUE(At("Canvas/首页Panel/游戏速度/1.2").GetComponent<eng::Toggle>()->isOn());
  for (const auto& [toggle, scale] : {std::pair{"1.8", 1.8f}, std::pair{"1.5", 1.5f},
                                      std::pair{"1.2", 1.2f}, std::pair{"1.8", 1.8f}}) {
    Click(std::string("Canvas/首页Panel/游戏速度/") + toggle);
    EXPECT_FLOAT_EQ(world().timeScale, scale) << toggle;
  }
  // Off by code: the scale stays.
  At("Canvas/首页Panel/游戏速度/1.8").GetComponent<eng::Toggle>()->SetIsOn(false);
  EXPECT_FLOAT_EQ(world().timeScale, 1.8f);
  EXPECT_FALSE(settings().HasKey("1.8"));
  Relaunch();
  EXPECT_FLOAT_EQ(world().timeScale, 1.2f);
}

// A toggle past the table's three is bound but sets nothing.
TEST(首页PanelSpeeds, AnIndexPastTheTableChangesNothing) {
  eng::World world;
  eng::GameObject& home = world.CreateObject("首页Panel");
  home.SetActive(false);
  auto& panel = home.AddComponent<首页Panel>();
  std::vector<eng::Toggle*> toggles;
  for (int i = 0; i < 4; ++i) {
    auto& t = world.CreateObject("t" + std::to_string(i), &home).AddComponent<eng::Toggle>();
    panel.listToggle.push_back(eng::RefOf(&t));
    toggles.push_back(&t);
  }
  home.SetActive(true);
  world.timeScale = 1.f;
  toggles[3]->SetIsOn(true);
  EXPECT_FLOAT_EQ(world.timeScale, 1.f);
  toggles[2]->SetIsOn(true);
  EXPECT_FLOAT_EQ(world.timeScale, 1.8f);
}

}  // namespace

namespace {

// The paths the README lists for the tab bar, the speed toggles and the
// dungeon and boss screens.
TEST_F(底部控制PanelTest, EveryListedPathExists) {
  Frame();
  std::vector<std::string> paths{"Canvas/中部显示Panel", "Canvas/底部控制Panel/副本/红点",
                                 "Canvas/中部显示Panel/挑战Panel/信息Panel/挑战",
                                 "Canvas/中部显示Panel/挑战Panel/信息Panel/关闭",
                                 "Canvas/中部显示Panel/挑战Panel/挑战等待Panel/确定"};
  for (const char* tab :
       {"首页", "角色", "副本", "Knapsack", "招式", "心法", "修练", "挑战", "商店"})
    paths.push_back(std::string(kBar) + tab);
  for (const char* speed : {"1.2", "1.5", "1.8"})
    paths.push_back(std::string("Canvas/首页Panel/游戏速度/") + speed);
  for (const char* dungeon : {"见缝插针", "历练", "缉盗", "除魔", "卫道", "魔塔"})
    paths.push_back(std::string("Canvas/中部显示Panel/副本Panel/") + dungeon);
  for (int level = 10; level <= 60; level += 10) {
    const std::string boss = "Canvas/中部显示Panel/挑战Panel/BOSS" + std::to_string(level);
    paths.insert(paths.end(), {boss, boss + "/Lock", boss + "/已通关"});
  }
  for (const std::string& path : paths) EXPECT_NE(world().FindPath(path), nullptr) << path;
}

}  // namespace
