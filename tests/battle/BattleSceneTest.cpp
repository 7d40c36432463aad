// The battle's scene contract: the player and its parts, the enemy
// templates, the controllers' parameters, and what the player's creation and
// restore set.
#include <cmath>
#include <string>

#include "battle/BattleFixture.h"

namespace {

using BattleSceneTest = BattleFixture;

TEST_F(BattleSceneTest, ThePlayerFacesAlongWorldXWithItsParts) {
  eng::GameObject& p = playerObject();
  EXPECT_EQ(p.forward(), (eng::Vec3{1.f, 0.f, 0.f}));  // exactly: steps add up without drift
  for (const char* child : {"CanvasDamage", "格挡特效", "喷血特效", "StarAttack01", "StarAttack04"})
    EXPECT_NE(p.Find(child), nullptr) << child;
  EXPECT_TRUE(p.Find("CanvasDamage")->GetComponent<eng::Canvas>()->worldSpace);
  EXPECT_FALSE(player().bloodEffect->activeSelf());
  EXPECT_FALSE(player().defenseEffect->activeSelf());
  EXPECT_EQ(player().imageBar.get(),
            world().FindPath("Canvas/战斗显示Panel/PlayerHealth/Bar")->GetComponent<eng::Image>());
  // The creation step leaves the first slash variant of each attack shown.
  for (const auto* slashes : {&player().arraySlash01, &player().arraySlash02,
                              &player().arraySlash03, &player().arraySlash04}) {
    ASSERT_EQ(slashes->size(), 3u);
    EXPECT_TRUE((*slashes)[0]->activeSelf());
    EXPECT_FALSE((*slashes)[1]->activeSelf());
    EXPECT_FALSE((*slashes)[2]->activeSelf());
  }
  EXPECT_FLOAT_EQ(world().timeScale, 1.2f);
  EXPECT_TRUE(player().isCanMove);
}

TEST_F(BattleSceneTest, EveryEnemyTemplateCarriesItsScriptsAndParts) {
  ASSERT_GE(game().listEnemyPrefab.size(), 2u);
  for (const auto& prefab : game().listEnemyPrefab) {
    SCOPED_TRACE(prefab->name);
    EXPECT_NE(prefab->GetComponent<Enemy_Ctr>(), nullptr);
    EXPECT_NE(prefab->GetComponent<Enemy_Attribute>(), nullptr);
    ASSERT_NE(prefab->GetComponent<eng::Animator>(), nullptr);
    EXPECT_LT(prefab->rotation().Rotate({0.f, 0.f, 1.f}).x, -0.99f);  // faces the player
    for (const char* child : {"CanvasDamage", "格挡特效", "喷血特效", "StarAttack01"})
      EXPECT_NE(prefab->Find(child), nullptr) << child;
    // A copy's trails are its own children, not the template's.
    eng::GameObject* copy = world().Instantiate(*prefab, {100.f, 0.f, 0.f}, {});
    auto* ctr = copy->GetComponent<Enemy_Ctr>();
    EXPECT_EQ(ctr->starAttack02.get(), copy->Find("StarAttack02"));
    EXPECT_EQ(ctr->先机值, 960.f);
    world().Destroy(copy);
  }
}

TEST_F(BattleSceneTest, AttackSpeedsAreOneAndAHalfUntilTheRestoreReadsTheSwordMoves) {
  eng::Animator& ani = playerAnimator();
  for (const char* speed : {"Attack01_Speed", "Attack04_Speed"})
    EXPECT_EQ(ani.GetFloat(speed), 1.5f);
  Frame();  // first frame: totals and restore
  DataManager::Instance->list招式[3]->skillSpeed = 2.25f;
  EXPECT_EQ(ani.GetFloat("Attack04_Speed"), 1.5f);  // an upgrade waits for the next restore
  player().InitAttribute();
  EXPECT_EQ(ani.GetFloat("Attack04_Speed"), 2.25f);
  EXPECT_EQ(record().HpCurrent, record().HpAmount);
  EXPECT_EQ(player().imageBar->fillAmount(), 1.f);
}

TEST_F(BattleSceneTest, ThePlayerStopsWithinTwoUnitsAndRunsOneFrameLate) {
  const float startX = playerObject().position().x;
  Frame();
  ASSERT_TRUE(game().enemyGo);
  EXPECT_GT(playerObject().position().x, startX);  // moving already
  EXPECT_FALSE(playerAnimator().GetBool("Run"));   // "Run" follows a frame later
  Frame();
  EXPECT_TRUE(playerAnimator().GetBool("Run"));
  ASSERT_TRUE(RunUntil([&] { return !playerAnimator().GetBool("Run"); }, 10.0));
  const float d = eng::Vec3::Distance(playerObject().position(), game().enemyGo->position());
  EXPECT_LE(d, 2.f);
  EXPECT_GT(d, 2.f - 2.f * kFrame * 1.2f - 1e-4f);
  EXPECT_GT(playerObject().position().x, startX + 7.f);
}

TEST_F(BattleSceneTest, ADistanceOfExactlyTwoStopsThePlayer) {
  Frame();
  ASSERT_TRUE(game().enemyGo);
  for (const float gap : {2.f, std::nextafter(2.f, 3.f)}) {
    SCOPED_TRACE(gap);
    player().isCanMove = true;
    const eng::Vec3 at{0.f, 0.f, 0.f};
    playerObject().SetPosition(at);
    game().enemyGo->SetPosition({gap, 0.f, 0.f});
    Frame();
    EXPECT_EQ(playerObject().position().x > 0.f, gap > 2.f);
  }
}

// Steps of exactly 0.5 units from 0 towards an enemy at 10 reach 8 after 16
// frames and stop there, at a distance of exactly 2, not one step later.
TEST_F(BattleSceneTest, TheRunStopsExactlyTwoUnitsShortOfTheEnemy) {
  Frame();
  ASSERT_TRUE(game().enemyGo);
  world().timeScale = 1.f;
  playerObject().SetPosition({0.f, 0.f, 0.f});
  game().enemyGo->SetPosition({10.f, 0.f, 0.f});
  for (int i = 0; i < 20; ++i) world().Tick(0.25f);
  EXPECT_EQ(playerObject().position(), (eng::Vec3{8.f, 0.f, 0.f}));
}

}  // namespace
