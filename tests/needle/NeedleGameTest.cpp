// The needle mini-game on its own scene section: the start screen, a needle's
// life, competitive and practice games.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "GameFixture.h"
#include "app/HeadlessRunner.h"
#include "needle/Needle_Circle_Ctr.h"
#include "needle/Needle_Ctr.h"
#include "needle/Needle_Game_Ctr.h"
#include "needle/Needle_Start_Ctr.h"
#include "platform/Settings.h"
#include "scenes/MainScene.h"
#include "scenes/SectionUnderCanvas.h"

namespace {

constexpr float kFrame = 1.f / 60.f;
constexpr const char* kBest = "见缝插针历史最高分";

class NeedleGameTest : public GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    LoadSectionUnderBareCanvas(world(), &BuildNeedleSection);
  }

  eng::GameObject& At(const std::string& path) {
    eng::GameObject* o = world().FindPath("Canvas/NeedlePanel" + (path.empty() ? "" : "/" + path));
    if (o == nullptr) throw std::runtime_error("no object " + path);
    return *o;
  }
  Needle_Game_Ctr& Game() { return *At("GamePanel").GetComponent<Needle_Game_Ctr>(); }
  std::string Text(const std::string& path) { return At(path).GetComponent<eng::Text>()->text; }

  void Open() { At("").SetActive(true); }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) world().Tick(kFrame);
  }
  // A click through the pointer path: the press frame, then the release frame.
  void Click(const std::string& path) {
    std::string error;
    ASSERT_TRUE(app::QueueClick(world(), "Canvas/NeedlePanel/" + path, &error)) << error;
    Frames(2);
  }
  // A press (its release comes with the next frame) away from every button; one frame.
  void Tap() {
    world().input().QueuePointer({eng::PointerEvent::Kind::Down, {540.f, 1400.f}});
    world().input().QueuePointer({eng::PointerEvent::Kind::Up, {540.f, 1400.f}});
    Frames(1);
  }
  // `spaced` needles a quarter second apart, then two in consecutive frames:
  // the second's head runs into the first's, stuck a moment before, so a
  // competitive game ends with spaced + 1.
  void PlayUntilContact(int spaced) {
    for (int i = 0; i < spaced; ++i) {
      Tap();
      Frames(15);
    }
    Tap();
    Tap();
    for (int i = 0; i < 60 && At("GamePanel").activeSelf(); ++i) Frames(1);
  }
  eng::GameObject& Circle() { return At("GamePanel/Circle/Circle"); }
  size_t StuckNeedles() { return Circle().childCount(); }
  bool SettingsFileHolds(int best) {
    eng::SettingsStore disk(dataDir() / "settings.json");
    disk.Load();
    return disk.HasKey(kBest) && disk.GetInt(kBest) == best;
  }
};

}  // namespace

TEST_F(NeedleGameTest, TheStartScreenShowsTheBestAndQuitsAndReopens) {
  Open();
  EXPECT_TRUE(At("StartPanel").activeInHierarchy());
  EXPECT_FALSE(At("GamePanel").activeSelf());
  EXPECT_EQ(Text("StartPanel/Text历史最高分"), "历史最高分:0");

  Click("StartPanel/Button退出游戏");
  EXPECT_FALSE(At("").activeSelf());
  settings().SetInt(kBest, 12);
  Open();
  EXPECT_TRUE(At("StartPanel").activeSelf());
  // The text is refreshed when a game is left; the first opening showed the best then.
  Click("StartPanel/Button练习模式");
  EXPECT_TRUE(At("GamePanel/Button退出练习").activeSelf());
  Click("GamePanel/Button退出练习");
  EXPECT_EQ(Text("StartPanel/Text历史最高分"), "历史最高分:12");
  Click("StartPanel/Button竞技模式");
  EXPECT_EQ(Game().modeCurrent, "竞技模式");
  EXPECT_FALSE(At("GamePanel/Button退出练习").activeSelf());
}

TEST_F(NeedleGameTest, AStoredBestShowsAtTheFirstOpening) {
  settings().SetInt(kBest, 7);
  Open();
  EXPECT_EQ(Text("StartPanel/Text历史最高分"), "历史最高分:7");
}

TEST_F(NeedleGameTest, ANeedleShotBeforeItIsReadyLandsExactlyAndTurnsWithTheCircle) {
  Open();
  Click("StartPanel/Button练习模式");
  ASSERT_EQ(Game().listGo.size(), 1u);
  eng::GameObject& first = *Game().neddleCurrent;
  // Created at the spawn point in the click's frame, where it made its first step.
  EXPECT_EQ(first.parent(), &At("GamePanel/NeedlePosition/SpawnPoint"));
  EXPECT_NEAR(first.position().x, 0.f, 1e-6f);
  EXPECT_NEAR(first.position().y, -600.f + 2000.f * kFrame, 1e-3f);
  Needle_Ctr& needle = *first.GetComponent<Needle_Ctr>();
  EXPECT_FALSE(needle.isReady);

  Tap();  // shot on its way; the next needle is created at once
  EXPECT_TRUE(needle.isShoot);
  ASSERT_EQ(Game().listGo.size(), 2u);
  EXPECT_NE(Game().neddleCurrent.get(), &first);
  EXPECT_EQ(Game().neddleCurrent->parent(), &At("GamePanel/NeedlePosition/SpawnPoint"));

  int frames = 0;
  while (needle.isShoot && frames++ < 60) Frames(1);
  ASSERT_FALSE(needle.isShoot);
  EXPECT_EQ(first.parent(), &Circle());
  // 230 below the circle's centre (0, 200); the circle turned in this frame
  // before the needle landed, so only the needle's world point counts.
  const eng::Vec3 landed = first.position();
  EXPECT_NEAR(landed.x, 0.f, 1e-3f);
  EXPECT_NEAR(landed.y, -30.f, 1e-3f);
  EXPECT_EQ(Game().score, 1);
  EXPECT_EQ(Game().score历史最高分, 1);
  EXPECT_EQ(Text("GamePanel/TextScore"), "1");

  Frames(30);  // half a second at 80 degrees per second: clockwise, to the left
  const eng::Vec3 later = first.position();
  EXPECT_LT(later.x, -100.f);
  EXPECT_NEAR(eng::Vec3::Distance(later, Circle().position()), 230.f, 1e-2f);
}

TEST_F(NeedleGameTest, TapsWithoutAModeAreIgnored) {
  Open();
  At("StartPanel").SetActive(false);
  At("GamePanel").SetActive(true);  // shown without a mode chosen
  Frames(1);
  Tap();
  Frames(2);
  EXPECT_TRUE(Game().listGo.empty());
  EXPECT_EQ(Game().modeCurrent, "模式未选");
}

TEST_F(NeedleGameTest, NeedleAndCircleSpeedsFollowTheTimeScale) {
  Open();
  Click("StartPanel/Button练习模式");
  eng::GameObject& needle = *Game().neddleCurrent;
  const eng::Quat before = Circle().localRotation;
  const float y = needle.position().y;
  world().timeScale = 2.f;
  Frames(1);
  EXPECT_NEAR(needle.position().y - y, 2000.f * 2.f * kFrame, 1e-3f);
  const eng::Quat turn = before.Inverse() * Circle().localRotation;
  const float degrees = 2.f * std::atan2(turn.z, turn.w) * 180.f / 3.14159265f;
  EXPECT_NEAR(degrees, -80.f * 2.f * kFrame, 1e-3f);
}

TEST_F(NeedleGameTest, ACompetitiveContactEndsTheGameOnceAndStoresABetterCount) {
  struct Case {
    const char* name;
    int stored;  // -1: none
    int spaced;
    bool writes;
  };
  const Case cases[] = {
      {"no best yet", -1, 5, true},
      {"beaten", 5, 5, true},
      {"equalled", 6, 5, false},
      {"not reached", 9, 5, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::filesystem::remove(dataDir() / "settings.json");
    settings().DeleteAll();
    // A best set in memory only: a save would put it on disk.
    if (c.stored >= 0) settings().SetInt(kBest, c.stored);
    Open();
    Click("StartPanel/Button竞技模式");
    PlayUntilContact(c.spaced);

    const int count = c.spaced + 1;
    EXPECT_TRUE(Game().isGameOver);
    EXPECT_TRUE(At("StartPanel").activeSelf());
    EXPECT_FALSE(At("GamePanel").activeSelf());
    EXPECT_TRUE(Game().listGo.empty());
    Frames(1);  // removed needles are freed at the end of a frame
    EXPECT_EQ(StuckNeedles(), 0u);
    EXPECT_EQ(Text("GamePanel/TextScore"), "0");
    EXPECT_EQ(Game().score, 0);
    const int best = c.writes ? count : c.stored;
    EXPECT_EQ(settings().GetInt(kBest), best);
    EXPECT_EQ(Text("StartPanel/Text历史最高分"), "历史最高分:" + std::to_string(best));
    if (c.writes) {
      EXPECT_TRUE(SettingsFileHolds(count));
    } else {
      EXPECT_FALSE(std::filesystem::exists(dataDir() / "settings.json"));
    }
    // The next game starts afresh and can end too.
    Click("StartPanel/Button竞技模式");
    EXPECT_FALSE(Game().isGameOver);
    PlayUntilContact(0);
    EXPECT_TRUE(At("StartPanel").activeSelf());
    Click("StartPanel/Button退出游戏");
  }
}

TEST_F(NeedleGameTest, PracticeContactsDoNothingAndItsExitStoresNothing) {
  Open();
  Click("StartPanel/Button练习模式");
  PlayUntilContact(2);
  EXPECT_TRUE(At("GamePanel").activeSelf());
  EXPECT_FALSE(Game().isGameOver);
  EXPECT_EQ(Game().score, 4);
  EXPECT_EQ(StuckNeedles(), 4u);

  Click("GamePanel/Button退出练习");
  EXPECT_TRUE(At("StartPanel").activeSelf());
  EXPECT_FALSE(At("GamePanel").activeSelf());
  EXPECT_FALSE(settings().HasKey(kBest));
  EXPECT_FALSE(std::filesystem::exists(dataDir() / "settings.json"));
  EXPECT_EQ(Text("GamePanel/TextScore"), "0");
  Frames(1);
  EXPECT_EQ(StuckNeedles(), 0u);
}

namespace {

class NeedleInMainScene : public GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    world().RegisterScene(kMainSceneIndex, &BuildMainScene);
    world().LoadSceneNow(kMainSceneIndex);
    world().Tick(kFrame);
  }
};

}  // namespace

TEST_F(NeedleInMainScene, ThePanelIsTheCanvasLastChildOpenedByTheDungeonButtonAndCoversAll) {
  eng::GameObject* canvas = world().Find("Canvas");
  ASSERT_NE(canvas, nullptr);
  eng::GameObject* panel = canvas->child(canvas->childCount() - 1);
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(panel->name, "NeedlePanel");
  EXPECT_FALSE(panel->activeSelf());

  const auto click = [&](const std::string& path) {
    std::string error;
    const bool ok = app::QueueClick(world(), path, &error);
    world().Tick(kFrame);
    world().Tick(kFrame);
    return ok ? std::string() : error;
  };
  ASSERT_EQ(click("Canvas/底部控制Panel/副本"), "");
  ASSERT_EQ(click("Canvas/中部显示Panel/副本Panel/见缝插针"), "");
  EXPECT_TRUE(panel->activeSelf());
  // Nothing under the open mini-game takes a click.
  EXPECT_NE(click("Canvas/底部控制Panel/首页"), "");
  EXPECT_EQ(click("Canvas/NeedlePanel/StartPanel/Button竞技模式"), "");
  EXPECT_TRUE(world().FindPath("Canvas/NeedlePanel/GamePanel")->activeSelf());
}
