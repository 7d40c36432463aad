#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <set>
#include <string>
#include <vector>

#include "battle/Ground_Ctr.h"
#include "battle/Item_Ground_Ctr.h"
#include "platform/Camera.h"
#include "platform/Log.h"
#include "platform/World.h"
#include "scenes/MainScene.h"

namespace {

constexpr float kNoCamera = std::numeric_limits<float>::quiet_NaN();

// A player at x = px, a main camera as the scene's (size 8, aspect 0.5625)
// at (cameraX, 3, -10) unless cameraX is NaN, and a ground "Ground" whose
// template tile carries Item_Ground_Ctr.
class Field {
 public:
  Field(float px, float cameraX, bool withPlayer = true) {
    eng::Debug::SetMuted(true);
    if (withPlayer) world.CreateObject("Player").localPosition = {px, 0.f, 0.f};
    if (!std::isnan(cameraX)) {
      eng::GameObject& cam = world.CreateObject("Main Camera");
      cam.localPosition = {cameraX, 3.f, -10.f};
      auto& c = cam.AddComponent<eng::Camera>();
      c.orthographicSize = 8.f;
      c.aspect = 0.5625f;
      c.isMain = true;
      c.Awake();
    }
    tile = &world.CreateTemplate("ItemGround");
    tile->AddComponent<Item_Ground_Ctr>();
    ground = &world.CreateObject("Ground");
  }
  ~Field() { eng::Debug::SetMuted(false); }

  void AddTile(float x) {
    eng::GameObject* t = world.Instantiate(*tile, ground);
    t->SetPosition({x, -0.5f, 0.f});
  }
  // The tiles' x, in child order.
  std::vector<float> Xs() const {
    std::vector<float> xs;
    for (const auto& t : ground->children())
      if (t->alive()) xs.push_back(t->position().x);
    return xs;
  }

  eng::World world;
  eng::GameObject* tile = nullptr;
  eng::GameObject* ground = nullptr;
};

TEST(Ground_CtrTest, InitMapLaysFifteenNamedTilesAtWholeXWithoutRotation) {
  eng::World world;
  world.CreateObject("Player");
  eng::GameObject& tmpl = world.CreateTemplate("ItemGround");
  tmpl.AddComponent<Item_Ground_Ctr>();
  tmpl.localRotation = eng::Quat::AxisAngle({0.f, 0.f, 1.f}, 30.f);
  eng::GameObject& groundObject = world.CreateObject("Ground");
  groundObject.localPosition = {5.f, 2.f, 1.f};  // the tiles' world positions stay fixed
  groundObject.localRotation = eng::Quat::AxisAngle({0.f, 0.f, 1.f}, 45.f);
  groundObject.SetActive(false);  // its creation step waits for the scene value
  groundObject.AddComponent<Ground_Ctr>().itemGround = tmpl.ref();
  groundObject.SetActive(true);

  ASSERT_EQ(groundObject.childCount(), 15u);
  for (int i = -6; i <= 8; ++i) {
    const eng::GameObject& t = *groundObject.child(static_cast<size_t>(i + 6));
    EXPECT_EQ(t.name, std::to_string(i));
    EXPECT_NEAR(t.position().x, static_cast<float>(i), 1e-5f);
    EXPECT_NEAR(t.position().y, -0.5f, 1e-5f);
    EXPECT_NEAR(t.position().z, 0.f, 1e-5f);
    const eng::Quat r = t.rotation();
    EXPECT_NEAR(std::fabs(r.w), 1.f, 1e-5f) << t.name;
    EXPECT_NE(t.GetComponent<Item_Ground_Ctr>(), nullptr);
  }
}

TEST(Ground_CtrTest, ATileIsReplacedAheadOnlyWhenOutOfViewAndMoreThanSixBehind) {
  struct Case {
    const char* what;
    float px;
    float tx;
    float cameraX;
    float expectedX;  // where the one tile stands after a frame
  };
  const Case cases[] = {
      {"in view, far behind", 20.f, 0.f, 0.f, 0.f},
      {"exactly 6 behind", 10.f, 4.f, 100.f, 4.f},
      {"6.01 behind", 10.01f, 4.f, 100.f, 17.f},
      {"player at 3.9", 3.9f, -3.f, 100.f, 10.f},
      {"player at -7.5: truncated toward zero", -7.5f, -14.f, 100.f, 0.f},
      {"level with the player", 5.f, 5.f, 100.f, 5.f},
      {"ahead of the player", 5.f, 9.f, 100.f, 9.f},
      {"no main camera: nothing is in view", 10.f, 2.f, kNoCamera, 17.f},
      {"in view near the left edge", 10.f, -4.4f, 0.f, -4.4f},
      {"just past the left edge", 10.f, -4.6f, 0.f, 17.f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Field f(c.px, c.cameraX);
    f.AddTile(c.tx);
    f.world.Tick(1.f / 60);
    f.world.Tick(0.f);  // the replaced tile is freed at the end of its frame
    ASSERT_EQ(f.Xs().size(), 1u);
    EXPECT_EQ(f.Xs()[0], c.expectedX);
    const eng::GameObject& t = *f.ground->child(0);
    EXPECT_EQ(t.position().y, -0.5f);
    EXPECT_EQ(t.position().z, 0.f);
  }
}

TEST(Ground_CtrTest, WithoutAPlayerATileNeverMoves) {
  Field f(0.f, 100.f, /*withPlayer=*/false);
  f.AddTile(-50.f);
  for (int i = 0; i < 3; ++i) f.world.Tick(0.25f);
  EXPECT_EQ(f.Xs(), std::vector<float>{-50.f});
}

TEST(Ground_CtrTest, TilesReplacedInOneFrameLandOnTheSameX) {
  Field f(20.f, 100.f);
  for (float x : {0.f, 1.f, 2.f, 13.f}) f.AddTile(x);  // 27 = 20 + 7; 13 is 7 behind
  f.world.Tick(1.f / 60);
  f.world.Tick(0.f);
  std::vector<float> xs = f.Xs();
  std::sort(xs.begin(), xs.end());
  EXPECT_EQ(xs, (std::vector<float>{27.f, 27.f, 27.f, 27.f}));
}

// The scene's camera and ground with a player running right at 2 units/s, at
// the capped frame time and the top game speed (0.25 s x 1.8 per frame).
class Runner : public eng::Script<Runner> {
 public:
  void Update() override { gameObject().localPosition.x += 2.f * world().deltaTime(); }
};

TEST(Ground_CtrTest, AtTheLongestFrameTheTilesAlwaysCoverTheViewAndThePlayer) {
  eng::World world;
  eng::Debug::SetMuted(true);
  world.RegisterScene(1, [](eng::World& w) {
    MainSceneContext ctx;
    BuildGroundSection(w, ctx);
    w.CreateObject("Player").AddComponent<Runner>();  // created last, as in the scene
  });
  world.LoadSceneNow(1);
  world.timeScale = 1.8f;
  const eng::GameObject* ground = world.Find("Ground");
  const eng::GameObject* player = world.Find("Player");
  const eng::Camera* camera = world.mainCamera;
  ASSERT_NE(camera, nullptr);
  const float halfWidth = camera->orthographicSize * camera->aspect;
  ASSERT_GE(2.f * halfWidth, 9.f);

  for (int frame = 0; frame < 400; ++frame) {
    world.Tick(0.25f);
    std::set<long> covered;
    for (const auto& t : ground->children())
      if (t->alive()) covered.insert(std::lround(t->position().x));
    ASSERT_EQ(ground->childCount(), 15u);
    const float cx = camera->gameObject().position().x;
    const float px = player->position().x;
    // Every tile cell the view or the player's surroundings touch.
    const long from = std::lround(std::min(cx - halfWidth, px - 2.f));
    const long to = std::lround(std::max(cx + halfWidth, px + 2.f));
    for (long x = from; x <= to; ++x)
      ASSERT_TRUE(covered.count(x))
          << "hole at x = " << x << " in frame " << frame << ", player at " << px;
  }
  EXPECT_GT(player->position().x, 300.f);
  eng::Debug::SetMuted(false);
}

}  // namespace
