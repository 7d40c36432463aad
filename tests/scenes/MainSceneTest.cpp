// The main scene's core: root order, the services' scene values, the top bar,
// the home label and the wiring between sections.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "GameFixture.h"
#include "app/HeadlessRunner.h"
#include "battle/GameManager.h"
#include "battle/信息显示Panel.h"
#include "data/DataManager.h"
#include "platform/Animator.h"
#include "platform/Camera.h"
#include "platform/FieldArt.h"
#include "platform/Figure.h"
#include "platform/Ui.h"
#include "scenes/MainScene.h"
#include "scenes/SceneUi.h"

namespace {

// Builds the real main scene for every test but runs no frame, so a test can look at the state
// straight after the load. Tests that need the counters' texts or the first enemy call Tick
// themselves, since both appear in the first frame.
class MainSceneTest : public GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    world().RegisterScene(kMainSceneIndex, &BuildMainScene);
    world().LoadSceneNow(kMainSceneIndex);
  }
};

TEST_F(MainSceneTest, DataManagerIsTheFirstRootAndLiveAfterTheLoad) {
  const auto& roots = world().roots();
  ASSERT_GE(roots.size(), 3u);
  EXPECT_EQ(roots[0]->name, "DataManager");
  EXPECT_EQ(roots[1]->name, "GameManager");
  ASSERT_TRUE(DataManager::Instance);
  // Comparing addresses ties the static instance to the object in this scene, so one left over
  // from an earlier world would not pass.
  EXPECT_EQ(&DataManager::Instance->gameObject(), roots[0].get());
  // The data is already there although no frame has run, so code in the first frame can rely on
  // it.
  EXPECT_EQ(DataManager::Instance->listEquip.size(), 6u);
  ASSERT_TRUE(GameManager::Instance);
  EXPECT_EQ(&GameManager::Instance->gameObject(), roots[1].get());
}

TEST_F(MainSceneTest, GameManagerStartsTheBattleWithTheHomeLabel) {
  // No Tick comes first: the running battle, the mode and the label text must all be in place when
  // the load returns.
  GameManager& game = *GameManager::Instance;
  EXPECT_TRUE(game.isGame);
  EXPECT_EQ(game.current当前模式, "历练");
  ASSERT_TRUE(game.text首页当前副本);
  EXPECT_EQ(game.text首页当前副本->text, "当前副本:历练");
  const eng::GameObject* label = &game.text首页当前副本->gameObject();
  EXPECT_EQ(label->parent(), world().FindPath("Canvas/首页Panel"));
}

TEST_F(MainSceneTest, TopBarCountersSitAtTheTopAndShowTheAccountsAfterTheFirstFrame) {
  const eng::GameObject* canvas = world().Find("Canvas");
  ASSERT_NE(canvas, nullptr);
  const auto* screen = canvas->GetComponent<eng::Canvas>();
  ASSERT_NE(screen, nullptr);
  EXPECT_EQ(screen->width, 1080.f);
  EXPECT_EQ(screen->height, 1920.f);
  EXPECT_NE(canvas->GetComponent<eng::RectTransform>(), nullptr);

  const eng::GameObject* money = world().FindPath("Canvas/顶部控制Panel/银两/Text");
  const eng::GameObject* gem = world().FindPath("Canvas/顶部控制Panel/宝石/Text");
  ASSERT_NE(money, nullptr);
  ASSERT_NE(gem, nullptr);
  ASSERT_NE(money->GetComponent<eng::Text>(), nullptr);
  ASSERT_NE(gem->GetComponent<eng::Text>(), nullptr);

  const auto moneyRect = eng::UiSystem::ScreenRect(*money);
  const auto gemRect = eng::UiSystem::ScreenRect(*gem);
  ASSERT_TRUE(moneyRect && gemRect);
  // The rectangles may touch; the extra unit absorbs rounding.
  EXPECT_LT(moneyRect->x + moneyRect->w, gemRect->x + 1.f);  // side by side, silver first
  EXPECT_GE(moneyRect->x, 0.f);
  EXPECT_LE(gemRect->x + gemRect->w, 1080.f);
  EXPECT_LE(moneyRect->y + moneyRect->h, 1920.f);
  // Screen y grows upwards, so y is the lower edge of a rectangle and y + h its upper edge.
  // Together with the check above, this keeps the counter inside the top bar's strip.
  EXPECT_GE(moneyRect->y, 1920.f - scene_ui::kTopBarHeight);

  // Written after the load, so the 9 can only reach the text if the counter reads the record
  // during a frame. The silver is left alone and shows its starting 500.
  DataManager::Instance->listPlayer[0]->gem = 9;
  world().Tick(1.f / 60.f);
  EXPECT_EQ(money->GetComponent<eng::Text>()->text, "500");
  EXPECT_EQ(gem->GetComponent<eng::Text>()->text, "9");
}

TEST_F(MainSceneTest, GameManagerIsWiredToTheLogAndTheEnemyTemplates) {
  GameManager& game = *GameManager::Instance;
  std::vector<信息显示Panel*> logs;
  // Gathers the log panels of all roots into one list. The manager must refer to the first one
  // found, or to nothing when the scene has none.
  for (const auto& root : world().roots()) root->GetComponentsInChildren(logs);
  if (logs.empty()) {
    EXPECT_FALSE(game.panel信息显示);
  } else {
    EXPECT_EQ(game.panel信息显示.get(), logs.front());
  }
  for (const auto& enemy : game.listEnemyPrefab) {
    ASSERT_TRUE(enemy);
    // The list holds templates to spawn from, not fighters that take part in the battle
    // themselves.
    EXPECT_TRUE(enemy->isTemplate());
  }
  world().Tick(1.f / 60.f);  // first frame: the first enemy when there is a template
  // Checks both directions: with templates an enemy exists after the first frame, and without them
  // the reference stays empty.
  EXPECT_EQ(static_cast<bool>(game.enemyGo), !game.listEnemyPrefab.empty());
}

}  // namespace

namespace {

// The paths the README lists as the scene's main objects, after the first frame.
TEST_F(MainSceneTest, EveryListedMainPathExists) {
  world().Tick(1.f / 60.f);
  for (const char* path : {"DataManager",
                           "GameManager",
                           "AudioManager/UI",
                           "AudioManager/Weapon",
                           "AudioManager/史诗音效",
                           "Canvas/顶部控制Panel/银两/Text",
                           "Canvas/顶部控制Panel/宝石/Text",
                           "Canvas/首页Panel/当前副本",
                           "Canvas/首页Panel/音量设置/Slider",
                           "Canvas/首页Panel/信息显示Panel/Layout",
                           "Canvas/首页Panel/信息显示Panel/清空",
                           "Canvas/战斗显示Panel/先机值Panel/Player先机值",
                           "Canvas/战斗显示Panel/先机值Panel/Enemy先机值",
                           "Canvas/战斗显示Panel/PlayerHealth/Bar",
                           "Canvas/战斗显示Panel/EnemyHealth/Bar",
                           "Main Camera",
                           "Ground/-6",
                           "Ground/8",
                           "Player/CanvasDamage",
                           "Player/格挡特效",
                           "Player/喷血特效",
                           "Player/StarAttack01",
                           "Player/StarAttack04"})
    EXPECT_NE(world().FindPath(path), nullptr) << path;
  // Must hold before the next line reads the enemy's name through the reference.
  ASSERT_TRUE(GameManager::Instance->enemyGo);
  // The spawned enemy may be either of two kinds, so the paths of its children are built from its
  // actual name.
  const std::string enemy = GameManager::Instance->enemyGo->name;
  EXPECT_TRUE(enemy == "山贼" || enemy == "刀客") << enemy;
  for (const char* child : {"CanvasDamage", "格挡特效", "喷血特效", "StarAttack01", "StarAttack04"})
    EXPECT_NE(world().FindPath(enemy + "/" + child), nullptr) << child;

  // The listed controls take a script click at their centre.
  for (const char* path :
       {"Canvas/首页Panel/信息显示Panel/清空", "Canvas/首页Panel/音量设置/Slider"}) {
    std::string error;
    EXPECT_TRUE(app::QueueClick(world(), path, &error)) << path << ": " << error;
    // Runs a frame after each click, so that one click is not left waiting in the queue when the
    // next is added.
    world().Tick(1.f / 60.f);
  }
}

}  // namespace

namespace {

// The home screen keeps to the middle area: nothing of it reaches into the top
// bar or the tab band, and the battle HUD stays out of the tab band too.
TEST_F(MainSceneTest, HomeScreenAndHudStayBetweenTheTopBarAndTheTabBand) {
  world().Tick(1.f / 60.f);
  const eng::Rect mid = scene_ui::kMiddlePanelRect;
  const auto home = eng::UiSystem::ScreenRect(*world().FindPath("Canvas/首页Panel"));
  ASSERT_TRUE(home);
  // The home panel must fill the middle area exactly; its descendants, checked below, only have to
  // stay inside it.
  EXPECT_FLOAT_EQ(home->x, mid.x);
  EXPECT_FLOAT_EQ(home->y, mid.y);
  EXPECT_FLOAT_EQ(home->w, mid.w);
  EXPECT_FLOAT_EQ(home->h, mid.h);
  for (const char* root : {"Canvas/首页Panel", "Canvas/战斗显示Panel"}) {
    std::vector<eng::RectTransform*> rects;
    world().FindPath(root)->GetComponentsInChildren(rects);
    for (const eng::RectTransform* rt : rects) {
      const eng::GameObject& o = rt->gameObject();
      // Only the holder itself is skipped. Its descendants are still measured, so a HUD element
      // that strays into the tab band fails.
      if (&o == world().FindPath("Canvas/战斗显示Panel")) continue;  // a full-screen holder
      const auto r = eng::UiSystem::ScreenRect(o);
      ASSERT_TRUE(r) << o.name;
      // Half a unit of tolerance on each side lets elements sit flush with the edge despite float
      // rounding.
      EXPECT_GE(r->y, mid.y - 0.5f) << o.name;
      EXPECT_LE(r->y + r->h, mid.y + mid.h + 0.5f) << o.name;
      EXPECT_GE(r->x, -0.5f) << o.name;
      EXPECT_LE(r->x + r->w, mid.x + mid.w + 0.5f) << o.name;
    }
  }
}

}  // namespace

namespace {

// Every fighter the scene has (the player and the enemy templates) is drawn as
// a figure whose every animator state has its own listed pose.
TEST_F(MainSceneTest, FightersAreFiguresWithAPoseForEveryState) {
  world().Tick(1.f / 60.f);
  // The player is the live object, while the enemies are checked as templates, which covers the
  // kinds that were not spawned in this run.
  std::vector<const eng::GameObject*> fighters = {world().Find("Player")};
  for (const auto& enemy : GameManager::Instance->listEnemyPrefab) fighters.push_back(enemy.get());
  for (const eng::GameObject* o : fighters) {
    ASSERT_NE(o, nullptr);
    const auto* figure = o->GetComponent<eng::Figure>();
    const auto* animator = o->GetComponent<eng::Animator>();
    ASSERT_NE(figure, nullptr) << o->name;
    ASSERT_NE(animator, nullptr) << o->name;
    for (const auto& state : animator->controller->states) {
      // Searches the pose list itself because PoseOf answers Idle for a name it does not know.
      // Through PoseOf, a state that was never listed would look like a valid idle pose.
      const bool listed = std::any_of(figure->poses.begin(), figure->poses.end(),
                                      [&](const auto& p) { return p.first == state.name; });
      EXPECT_TRUE(listed) << o->name << " state " << state.name;
    }
    EXPECT_EQ(figure->PoseOf("Idle"), eng::Pose::Idle);
    EXPECT_EQ(figure->PoseOf("Attack03"), eng::Pose::Attacking);
    EXPECT_EQ(figure->PoseOf("Hit"), eng::Pose::Struck);
    // Pins that fallback: an unknown state gives Idle.
    EXPECT_EQ(figure->PoseOf("no such state"), eng::Pose::Idle);
  }
  // The trails and effects are art the front end draws.
  for (const char* path : {"Player/StarAttack01", "Player/StarAttack04", "Player/格挡特效",
                           "Player/喷血特效", "Ground/0"})
    EXPECT_NE(world().FindPath(path)->GetComponent<eng::FieldArt>(), nullptr) << path;
}

}  // namespace

namespace {

// A damage popup starts at its fighter's world canvas and rises 300 canvas
// units a second for two seconds: all the way it stays above the log's
// panel and below the health bars and initiative texts.
TEST_F(MainSceneTest, DamageDigitsRiseClearOfTheLogAndTheHud) {
  world().Tick(1.f / 60.f);
  const eng::Camera* camera = world().mainCamera;
  ASSERT_NE(camera, nullptr);
  const auto log = eng::UiSystem::ScreenRect(*world().FindPath("Canvas/首页Panel/信息显示Panel"));
  const auto bars =
      eng::UiSystem::ScreenRect(*world().FindPath("Canvas/战斗显示Panel/PlayerHealth"));
  ASSERT_TRUE(log && bars);
  // The orthographic size is half the visible height in world units. With a size of 5 and a screen
  // 1920 high, one world unit would cover 1920 / 10 = 192 screen units.
  const float screenPerWorld = eng::kReferenceHeight / (2.f * camera->orthographicSize);
  ASSERT_TRUE(GameManager::Instance->enemyGo);
  for (const eng::GameObject* fighter :
       {world().Find("Player"), GameManager::Instance->enemyGo.get()}) {
    const eng::GameObject* canvas = fighter->Find("CanvasDamage");
    ASSERT_NE(canvas, nullptr);
    // Screen units per canvas unit: the canvas scale turns canvas units into world units, and the
    // camera scale turns those into screen units. A canvas scale of 0.01 at 192 per world unit
    // would give 1.92.
    const float perUnit = canvas->GetComponent<eng::Canvas>()->unitsPerPixel * screenPerWorld;
    // Half of a digit's 72 canvas units. The popup's position is taken as its middle, so its edges
    // lie this far above and below.
    const float halfDigit = 72.f / 2.f * perUnit;
    // The viewport y runs from 0 at the bottom to 1 at the top, so multiplying by the height gives
    // the same coordinates as ScreenRect.
    const float start = camera->WorldToViewportPoint(canvas->position()).y * eng::kReferenceHeight;
    // 300 units a second for two seconds makes 600 canvas units. The rise only goes up, so testing
    // the lower edge at the start and the upper edge at the end covers the whole path.
    const float end = start + 600.f * perUnit;
    EXPECT_GT(start - halfDigit, log->y + log->h) << fighter->name;
    EXPECT_LT(end + halfDigit, bars->y) << fighter->name;
  }
}

}  // namespace
