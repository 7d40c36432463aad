// Turn order: the decision by initiative, the opening of a first-run fight,
// and the hand-over once per attack visit past 0.65.
#include <cmath>
#include <string>
#include <vector>

#include "battle/BattleFixture.h"
#include "battle/Enemy_Attack_State.h"
#include "battle/Player_Attack_State.h"

namespace {

// Asks for a decision through 比较先机值() or an attack state's update and reads the answer from the
// attack triggers, which stay set until a frame consumes them or ClearAttackTriggers runs. The
// enemy keeps the level 1 numbers it took in SetUp: 960 initiative, 24 spent per strike.
class BattleTurnTest : public BattleFightFixture {
 protected:
  // The decision draws one of four attacks, so without a scripted roll a test can only ask whether
  // some attack was set.
  bool PlayerAttackSet() {
    for (const char* t : {"Attack01", "Attack02", "Attack03", "Attack04"})
      if (playerAnimator().IsTriggerSet(t)) return true;
    return false;
  }
  bool EnemyAttackSet() {
    for (const char* t : {"Attack01", "Attack02", "Attack03", "Attack04"})
      if (enemyAnimator()->IsTriggerSet(t)) return true;
    return false;
  }
  void ClearAttackTriggers() {
    for (const char* t : {"Attack01", "Attack02", "Attack03", "Attack04"}) {
      playerAnimator().ResetTrigger(t);
      enemyAnimator()->ResetTrigger(t);
    }
  }
  static eng::AnimatorStateInfo At(float normalizedTime) {
    eng::AnimatorStateInfo info;
    info.normalizedTime = normalizedTime;
    return info;
  }
};

TEST_F(BattleTurnTest, MoreInitiativeStrikesAndTheTieGoesToThePlayer) {
  struct Case {
    float player, enemy;
    bool playerStrikes;
  };
  // The comparison holds below zero too: -16 beats -20, while -24 loses to it. 959.9 loses to 960,
  // so the values are not rounded first.
  for (const Case c :
       {Case{960.f, 960.f, true}, Case{1000.f, 960.f, true}, Case{959.9f, 960.f, false},
        Case{-16.f, -20.f, true}, Case{-24.f, -20.f, false}}) {
    SCOPED_TRACE(testing::Message() << c.player << " vs " << c.enemy);
    ClearAttackTriggers();
    player().player先机值 = c.player;
    enemy()->先机值 = c.enemy;
    game().比较先机值();
    EXPECT_EQ(player().isCanAttack, c.playerStrikes);
    EXPECT_EQ(enemy()->isCanAttack, !c.playerStrikes);
    EXPECT_EQ(PlayerAttackSet(), c.playerStrikes);
    EXPECT_EQ(EnemyAttackSet(), !c.playerStrikes);
  }
}

TEST_F(BattleTurnTest, TheAttackDrawnNamesTriggerMoveAndTrail) {
  world().random().RecordDraws(true);
  // The draw of 3 picks the attack, and currentAttack carries that choice to the clip events,
  // which is how Slash and SlashClose find the third trail.
  world().random().Script({3});
  game().比较先机值();
  EXPECT_EQ(world().random().draws(), (std::vector<std::pair<int, int>>{{1, 5}}));
  EXPECT_TRUE(playerAnimator().IsTriggerSet("Attack03"));
  EXPECT_EQ(player().currentAttack, "Attack03");

  player().AnimatorEvent_Slash();
  EXPECT_TRUE(player().starAttack03->activeSelf());
  EXPECT_FALSE(player().starAttack01->activeSelf());
  player().AnimatorEvent_SlashClose();
  EXPECT_FALSE(player().starAttack03->activeSelf());
}

TEST_F(BattleTurnTest, NoDecisionWithoutAnEnemy) {
  world().Destroy(game().enemyGo);
  // Cleared first, so that a decision taken without an enemy would show as true.
  player().isCanAttack = false;
  game().比较先机值();
  EXPECT_FALSE(player().isCanAttack);
  EXPECT_FALSE(PlayerAttackSet());
}

TEST_F(BattleTurnTest, FirstRunOpeningIsSixPlayerStrikesThenThreeToOne) {
  // A death would upset the count, since a kill puts the player's initiative back to 1000.
  Endless();
  std::string order;
  std::vector<float> playerValues;
  for (int i = 0; i < 22; ++i) {
    game().比较先机值();
    if (player().isCanAttack) {
      order += 'P';
      player().AnimatorEvent_Attack("Hit");
      playerValues.push_back(player().player先机值);
    } else {
      order += 'E';
      enemy()->AnimatorEvent_Attack("Hit");
    }
  }
  // The player strikes at 1000, 992, 984, 976, 968 and the tie at 960, which leaves 952. The
  // enemy's strike takes it from 960 to 936, and the player strikes again at 952, 944 and 936.
  // From then on one enemy strike at 24 is matched by three player strikes at 8.
  EXPECT_EQ(order, "PPPPPPEPPPEPPPEPPPEPPP");
  EXPECT_EQ(playerValues[5], 952.f);  // the sixth strike was the tie at 960
  EXPECT_EQ(enemy()->先机值, 960.f - 4 * 24.f);
}

// The same opening played by the animators: leaving the run state opens the
// exchange, each attack hands over past 0.65, the clip events spend initiative.
TEST_F(BattleTurnTest, TheSceneOpensTheSameWay) {
  Endless();
  std::string order;
  float p = player().player先机值;
  float e = enemy()->先机值;
  // RunUntil evaluates this before each frame, so a value that changed since the last look marks a
  // strike. Fourteen letters cover the opening six and two rounds of one enemy strike and three
  // player strikes.
  const bool done = RunUntil(
      [&] {
        if (player().player先机值 != p) order += 'P';
        if (enemy()->先机值 != e) order += 'E';
        p = player().player先机值;
        e = enemy()->先机值;
        return order.size() >= 14;
      },
      60.0);
  ASSERT_TRUE(done) << order;
  EXPECT_EQ(order, "PPPPPPEPPPEPPP");
  // The player stopped within 2 units of the enemy before the first strike.
  EXPECT_LE(eng::Vec3::Distance(playerObject().position(), game().enemyGo->position()), 2.f);
}

TEST_F(BattleTurnTest, PlayerAttackHandsOverOncePerVisitPastSixtyFiveHundredths) {
  auto* state = playerAnimator().GetBehaviour<Player_Attack_State>("Attack01");
  ASSERT_NE(state, nullptr);
  state->OnStateEnter(playerAnimator(), At(0.f), 0);
  EXPECT_FALSE(player().isCanMove);
  state->OnStateUpdate(playerAnimator(), At(0.65f), 0);
  EXPECT_FALSE(PlayerAttackSet());
  // The next float above 0.65, because the threshold itself does not hand over yet.
  state->OnStateUpdate(playerAnimator(), At(std::nextafter(0.65f, 1.f)), 0);
  EXPECT_TRUE(PlayerAttackSet());
  ClearAttackTriggers();
  // 1.2 and 1.7 lie in the clip's second loop, and 1.7 is past 0.65 of that loop, yet the visit
  // has already had its hand-over.
  for (float t : {0.9f, 1.2f, 1.7f}) state->OnStateUpdate(playerAnimator(), At(t), 0);  // loops
  EXPECT_FALSE(PlayerAttackSet());
  EXPECT_FALSE(player().isCanMove);

  state->OnStateExit(playerAnimator(), At(1.7f), 0);
  EXPECT_TRUE(player().isCanMove);
  // No OnStateEnter comes before this update, so it is the exit that makes the hand-over available
  // again.
  state->OnStateUpdate(playerAnimator(), At(0.7f), 0);  // the next visit hands over again
  EXPECT_TRUE(PlayerAttackSet());
}

TEST_F(BattleTurnTest, NoHandOverWithoutTheOppositeSideAndTheVisitKeepsItsChance) {
  auto* state = enemyAnimator()->GetBehaviour<Enemy_Attack_State>("Attack02");
  ASSERT_NE(state, nullptr);
  player().player先机值 = 0.f;  // the enemy's turn
  eng::GameObject* playerGo = game().playerGo.get();
  // Clears only the game's handle; player() still works because it looks the object up in the
  // world.
  game().playerGo.reset();
  state->OnStateUpdate(*enemyAnimator(), At(0.8f), 0);
  EXPECT_FALSE(EnemyAttackSet());
  game().playerGo = eng::RefOf(playerGo);
  // No exit lies between the two updates, so the attempt at 0.8 without a player must not have
  // used up the visit.
  state->OnStateUpdate(*enemyAnimator(), At(0.9f), 0);
  EXPECT_TRUE(EnemyAttackSet());
}

}  // namespace
