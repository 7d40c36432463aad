// The dungeon screen and the boss screens, driven through their tabs and
// buttons: modes, the needle entry, boss icons, clicks, the preview of every
// row and the challenge, and what the battle makes of a choice.
#include <array>
#include <string>
#include <utility>
#include <vector>

#include "battle/BossTable.h"
#include "battle/GameManager.h"
#include "data/DataManager.h"
#include "platform/Log.h"
#include "progression/MainScreensFixture.h"
#include "progression/副本Panel.h"
#include "progression/挑战Panel.h"

namespace {

constexpr const char* kDungeons = "Canvas/中部显示Panel/副本Panel/";
constexpr const char* kBosses = "Canvas/中部显示Panel/挑战Panel/";
constexpr const char* kPreview = "Canvas/中部显示Panel/挑战Panel/信息Panel/";

class 副本PanelTest : public MainScreensFixture {
 protected:
  void SetUp() override {
    MainScreensFixture::SetUp();
    Frame();
    Unlock();
  }
  DataBoss& boss(size_t i) { return *DataManager::Instance->listBoss.at(i); }
  std::string Boss(size_t i) { return std::string(kBosses) + std::string(kBossTable[i].mode); }
  bool LockShown(size_t i) { return At(Boss(i) + "/Lock").activeSelf(); }
  bool ClearedShown(size_t i) { return At(Boss(i) + "/已通关").activeSelf(); }
  std::string PreviewText(const char* path) { return TextAt(std::string(kPreview) + path).text; }
  // The preview's challenge press: the preview closes, the waiting panel
  // opens, and the choice cue plays once.
  void Challenge() {
    audio.Clear();
    Click(std::string(kPreview) + "挑战");
    EXPECT_FALSE(Shown(std::string(kPreview)));
    EXPECT_TRUE(Shown(std::string(kBosses) + "挑战等待Panel"));
    EXPECT_EQ(Chose(), 1);
  }
};

TEST_F(副本PanelTest, DungeonButtonsChooseTheModeAndLetTheBattleRunSilently) {
  Click("Canvas/底部控制Panel/副本");
  const eng::Ref<eng::GameObject> enemy = game().enemyGo;
  ASSERT_TRUE(enemy);
  const std::array<const char*, 5> modes{"历练", "缉盗", "除魔", "卫道", "魔塔"};
  for (const char* mode : modes) {
    SCOPED_TRACE(mode);
    game().isGame = false;
    game().current当前模式 = "BOSS30";
    audio.Clear();
    Click(std::string(kDungeons) + mode);
    EXPECT_TRUE(game().isGame);
    EXPECT_EQ(game().current当前模式, mode);
    EXPECT_TRUE(Cues().empty());
    EXPECT_EQ(TextAt("Canvas/首页Panel/当前副本").text, "当前副本:历练");
    EXPECT_EQ(game().enemyGo, enemy);  // the enemy in the field stays
  }
}

TEST_F(副本PanelTest, TheNeedleButtonOpensTheMiniGameAndChangesNoMode) {
  // Until the mini-game is in the scene, a stand-in panel of that name.
  eng::GameObject* needle = world().FindPath("Canvas/NeedlePanel");
  if (needle == nullptr) {
    needle = &world().CreateObject("NeedlePanel", world().Find("Canvas"));
    needle->SetActive(false);
  }
  game().isGame = false;
  game().current当前模式 = "缉盗";
  Click("Canvas/底部控制Panel/副本");
  audio.Clear();
  Click(std::string(kDungeons) + "见缝插针");
  EXPECT_TRUE(needle->activeSelf());
  EXPECT_FALSE(game().isGame);
  EXPECT_EQ(game().current当前模式, "缉盗");
  EXPECT_TRUE(Cues().empty());
}

TEST_F(副本PanelTest, WithoutTheMiniGameTheNeedleButtonDoesNothingAndSaysWhy) {
  world().Destroy(world().FindPath("Canvas/NeedlePanel"));
  eng::LogCapture log;
  Click("Canvas/底部控制Panel/副本");  // the screen is created at its first showing
  EXPECT_TRUE(log.Contains("Canvas/NeedlePanel"));
  game().current当前模式 = "卫道";
  Click(std::string(kDungeons) + "见缝插针");
  EXPECT_EQ(game().current当前模式, "卫道");
  EXPECT_EQ(world().FindPath("Canvas/NeedlePanel"), nullptr);
}

TEST_F(副本PanelTest, AButtonPastTheTableDoesNothing) {
  eng::GameObject& screen = At("Canvas/中部显示Panel/副本Panel");
  eng::GameObject& extra = world().CreateObject("extra", &screen);
  auto& rect = extra.AddComponent<eng::RectTransform>();
  rect.sizeDelta = {100.f, 100.f};
  auto& button = extra.AddComponent<eng::Button>();
  screen.GetComponent<副本Panel>()->list副本.push_back(eng::RefOf(&button));
  Click("Canvas/底部控制Panel/副本");
  game().isGame = false;
  button.Click();
  EXPECT_FALSE(game().isGame);
  EXPECT_EQ(game().current当前模式, "历练");
}

TEST_F(副本PanelTest, BossIconsFollowTheFlags) {
  struct Case {
    bool isLock, is通关, clearedBefore;
    bool lock, cleared;
  };
  // Locked: the lock shows and the cleared icon keeps its state.
  const Case cases[] = {
      {false, false, false, true, false}, {false, false, true, true, true},
      {false, true, false, true, false},  {false, true, true, true, true},
      {true, false, true, false, false},  {true, false, false, false, false},
      {true, true, false, false, true},   {true, true, true, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "isLock " << c.isLock << " is通关 " << c.is通关
                                      << " cleared icon before " << c.clearedBefore);
    Click("Canvas/底部控制Panel/副本");
    boss(2).isLock = c.isLock;
    boss(2).is通关 = c.is通关;
    At(Boss(2) + "/Lock").SetActive(!c.lock);
    At(Boss(2) + "/已通关").SetActive(c.clearedBefore);
    Click("Canvas/底部控制Panel/挑战");
    EXPECT_EQ(LockShown(2), c.lock);
    EXPECT_EQ(ClearedShown(2), c.cleared);
  }
}

TEST_F(副本PanelTest, ShortListsAndAbsentEntriesCountAsLocked) {
  auto& list = *At("Canvas/中部显示Panel/挑战Panel").GetComponent<挑战Panel>();
  for (size_t i = 0; i < kBossCount; ++i) boss(i).isLock = true;
  At(Boss(5) + "/Lock").SetActive(true);
  DataManager::Instance->listBoss[1] = nullptr;
  DataManager::Instance->listBoss.resize(5);  // no entry for BOSS60
  list.listImage已通关.pop_back();            // one icon short: the loop stops before it
  Click("Canvas/底部控制Panel/挑战");
  EXPECT_FALSE(LockShown(0));
  EXPECT_TRUE(LockShown(1));
  EXPECT_FALSE(LockShown(4));
  EXPECT_TRUE(LockShown(5));  // untouched
  for (size_t i : {size_t{1}, size_t{5}}) {
    SCOPED_TRACE(i);
    audio.Clear();
    Click(Boss(i));
    EXPECT_EQ(Errors(), 1);
    EXPECT_FALSE(Shown(std::string(kPreview)));
  }
}

TEST_F(副本PanelTest, ALockedOrClearedBossRefusesItsClick) {
  Click("Canvas/底部控制Panel/挑战");
  ASSERT_FALSE(Shown(std::string(kPreview)));
  for (auto [isLock, is通关] :
       {std::pair{false, false}, std::pair{true, true}, std::pair{false, true}}) {
    boss(0).isLock = isLock;
    boss(0).is通关 = is通关;
    audio.Clear();
    Click(Boss(0));
    EXPECT_EQ(Errors(), 1);
    EXPECT_EQ(Chose(), 0);
    EXPECT_FALSE(Shown(std::string(kPreview)));
  }
}

TEST_F(副本PanelTest, ThePreviewShowsEveryRowOfTheBossTable) {
  Click("Canvas/底部控制Panel/挑战");
  for (size_t i = 0; i < kBossCount; ++i) {
    SCOPED_TRACE(kBossTable[i].mode);
    boss(i).isLock = true;
    audio.Clear();
    Click(Boss(i));
    ASSERT_TRUE(Shown(std::string(kPreview)));
    EXPECT_EQ(Chose(), 1);
    const BossRow& row = kBossTable[i];
    const std::vector<std::pair<const char*, int32_t>> values{
        {"生命值/Value", row.Hp},     {"攻击力/Value", row.At},     {"防御力/Value", row.Df},
        {"暴击率/Value", row.暴击率}, {"命中率/Value", row.命中率}, {"破击率/Value", row.破击率},
        {"抗暴率/Value", row.抗暴率}, {"闪避率/Value", row.闪避率}, {"格挡率/Value", row.格挡率}};
    EXPECT_EQ(PreviewText("先机值/Value"), "960");
    for (const auto& [path, value] : values) EXPECT_EQ(PreviewText(path), std::to_string(value));
    EXPECT_EQ(PreviewText("银两奖励"), "银两:" + std::to_string(row.Exp));
    EXPECT_EQ(PreviewText("经验奖励"), "经验:" + std::to_string(row.Exp));
    Click(std::string(kPreview) + "关闭");
    EXPECT_FALSE(Shown(std::string(kPreview)));
  }
  // The first row as the boss table gives it.
  Click(Boss(0));
  EXPECT_EQ(PreviewText("生命值/Value"), "10000");
  EXPECT_EQ(PreviewText("攻击力/Value"), "140");
  EXPECT_EQ(PreviewText("格挡率/Value"), "25");
  EXPECT_EQ(PreviewText("经验奖励"), "经验:3000");
}

TEST_F(副本PanelTest, TheChallengeSetsTheBossModeAndShowsTheWaitingPanel) {
  boss(1).isLock = true;
  game().isGame = false;
  Click("Canvas/底部控制Panel/挑战");
  Click(Boss(1));
  Challenge();
  EXPECT_TRUE(game().isGame);
  EXPECT_EQ(game().current当前模式, "BOSS20");
  Click(std::string(kBosses) + "挑战等待Panel/确定");
  EXPECT_FALSE(Shown(std::string(kBosses) + "挑战等待Panel"));
}

// A preview left open while its boss is cleared (or locked again) sets no mode.
TEST_F(副本PanelTest, AChallengeFromAStalePreviewSetsNoMode) {
  for (auto [isLock, is通关] : {std::pair{true, true}, std::pair{false, false}}) {
    boss(0).isLock = true;
    boss(0).is通关 = false;
    Click("Canvas/底部控制Panel/挑战");
    Click(Boss(0));
    boss(0).isLock = isLock;
    boss(0).is通关 = is通关;
    game().isGame = false;
    Challenge();
    EXPECT_FALSE(game().isGame);
    EXPECT_EQ(game().current当前模式, "历练");
    Click(std::string(kBosses) + "挑战等待Panel/确定");
  }
}

// A choice made while an enemy lives applies to the next enemy: that enemy's
// own mode decides its reward and the boss it clears.
TEST_F(副本PanelTest, AChoiceWhileAnEnemyLivesAppliesToTheNextEnemy) {
  Frame();
  ASSERT_NE(enemy(), nullptr);
  Click("Canvas/底部控制Panel/挑战");
  boss(0).isLock = true;
  Click(Boss(0));
  Click(std::string(kPreview) + "挑战");
  ASSERT_EQ(game().current当前模式, "BOSS10");

  // The ordinary enemy dies: no boss cleared, the mode stays for the next one.
  ASSERT_EQ(enemyStats()->mode, "历练");
  enemyStats()->HpCurrent = 1;
  world().random().Script({100, 100, 100, 1});
  player().AnimatorEvent_Attack("Hit");
  EXPECT_FALSE(boss(0).is通关);
  EXPECT_EQ(game().current当前模式, "BOSS10");
  ASSERT_TRUE(RunUntil([&] { return enemyStats() != nullptr && enemyStats()->mode != ""; }, 4.0));
  EXPECT_EQ(enemyStats()->mode, "BOSS10");
  EXPECT_EQ(enemyStats()->Hp, kBossTable[0].Hp);

  // The boss dies: cleared, back to "历练", and its button refuses now.
  record().命中率 = record().破击率 = 1'000'000;  // the strike is neither dodged nor blocked
  enemyStats()->HpCurrent = 1;
  world().random().Script({100, 100, 100, 1});
  player().AnimatorEvent_Attack("Hit");
  EXPECT_TRUE(boss(0).is通关);
  EXPECT_EQ(game().current当前模式, "历练");
  Click("Canvas/底部控制Panel/副本");
  Click("Canvas/底部控制Panel/挑战");
  EXPECT_TRUE(ClearedShown(0));
  audio.Clear();
  Click(Boss(0));
  EXPECT_EQ(Errors(), 1);
}

}  // namespace
