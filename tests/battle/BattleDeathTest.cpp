// The player's death and return, and the reaction states with their effects.
#include <string>
#include <vector>

#include "battle/BattleFixture.h"
#include "battle/Enemy_Defense_State.h"
#include "battle/Enemy_Hit_State.h"
#include "battle/Player_Defense_State.h"
#include "battle/Player_Hit_State.h"

namespace {

using BattleDeathTest = BattleFightFixture;

TEST_F(BattleDeathTest, DeathHoldsTheBattleAndTheReturnBringsANewEnemyInTheDefaultMode) {
  DataManager& data = *DataManager::Instance;
  game().current当前模式 = "BOSS30";
  game().text首页当前副本->text = "当前副本:BOSS30";
  const int32_t exp = record().Exp;
  const int32_t money = record().money;
  // The reference turns false once its object is destroyed, which is how the removal of the old
  // enemy is seen below.
  eng::Ref<eng::GameObject> winner = game().enemyGo;
  // One health point against an attack of 100 makes the next hit deadly, and the scripted draws
  // keep chance out of it.
  record().HpCurrent = 1;
  enemyStats()->At = 100;
  world().random().Script({100, 100, 100});
  // The animation event is called directly, so the hit lands without waiting for the enemy to run
  // up and swing. The trigger is set at once, but the state changes only in later frames.
  enemy()->AnimatorEvent_Attack("Hit");
  ASSERT_TRUE(playerAnimator().IsTriggerSet("Death"));
  playerAnimator().SetTrigger("Attack02");  // a turn handed over in the same long frame

  ASSERT_TRUE(RunUntil([&] { return playerAnimator().currentState() == "Death"; }, 1.0));
  EXPECT_FALSE(game().isGame);
  EXPECT_FALSE(player().isCanMove);
  EXPECT_FALSE(winner);  // removed at once
  // The stray attack must be dropped with the death; left set, it could still fire after the
  // return.
  EXPECT_FALSE(playerAnimator().IsTriggerSet("Attack02"));
  game().isGame = true;  // a mode chosen meanwhile does not restart the battle
  Frame();
  EXPECT_FALSE(game().isGame);

  ASSERT_TRUE(RunUntil([&] { return playerAnimator().currentState() != "Death"; }, 5.0));
  EXPECT_TRUE(game().isGame);
  EXPECT_TRUE(player().isCanMove);
  // The mode and its label are separate values, so both must leave BOSS30.
  EXPECT_EQ(game().current当前模式, "历练");
  EXPECT_EQ(game().text首页当前副本->text, "当前副本:历练");
  EXPECT_EQ(record().HpCurrent, record().HpAmount);
  EXPECT_EQ(player().player先机值, 1000.f);
  ASSERT_TRUE(game().enemyGo);
  EXPECT_EQ(game().enemyGo->position().x - playerObject().position().x, 10.f);
  // Death costs nothing and the winner pays nothing.
  EXPECT_EQ(record().Exp, exp);
  EXPECT_EQ(record().money, money);
  for (const auto& boss : data.listBoss) EXPECT_FALSE(boss->is通关);

  // The battle goes on: the player runs to the new enemy and strikes again.
  const float before = enemy()->先机值;
  ASSERT_TRUE(RunUntil([&] { return player().player先机值 < 1000.f; }, 10.0));
  EXPECT_EQ(enemy()->先机值, before);
}

TEST_F(BattleDeathTest, ReactionStatesSwitchTheirEffects) {
  const eng::AnimatorStateInfo info;
  eng::Animator& foe = *enemyAnimator();
  struct Case {
    eng::StateMachineBehaviour* state;
    eng::Animator* animator;
    eng::GameObject* effect;
  };
  world().random().Script({0});  // no skill effect matters here
  for (const Case c : {
           Case{playerAnimator().GetBehaviour<Player_Defense_State>("Defense"), &playerAnimator(),
                player().defenseEffect.get()},
           Case{playerAnimator().GetBehaviour<Player_Hit_State>("Hit"), &playerAnimator(),
                player().bloodEffect.get()},
           Case{foe.GetBehaviour<Enemy_Defense_State>("Defense"), &foe,
                enemy()->defenseEffect.get()},
           Case{foe.GetBehaviour<Enemy_Hit_State>("Hit"), &foe, enemy()->bloodEffect.get()},
       }) {
    // Both pointers are checked before the trace below uses the effect. Enter and exit are then
    // called by hand, so no transition or clip length plays a part.
    ASSERT_NE(c.state, nullptr);
    ASSERT_NE(c.effect, nullptr);
    SCOPED_TRACE(c.effect->Path());
    EXPECT_FALSE(c.effect->activeSelf());
    c.state->OnStateEnter(*c.animator, info, 0);
    EXPECT_TRUE(c.effect->activeSelf());
    c.state->OnStateExit(*c.animator, info, 0);
    EXPECT_FALSE(c.effect->activeSelf());
  }
}

TEST_F(BattleDeathTest, TheEnemysHitShowsTheEffectOfThePlayersMoveForItsTime) {
  struct Case {
    const char* attack;
    // The list is both the scripted result and the expected number of draws: Attack04 draws once,
    // 1 giving 特效4 and 0 giving 特效1, while the other moves draw nothing.
    std::vector<int> rolls;
    const char* effect;  // nullptr: none
    double lifetime;
  };
  const std::vector<Case> cases = {
      {"Attack01", {}, "特效2", 0.5},  {"Attack03", {}, "特效2", 0.5},
      {"Attack04", {1}, "特效4", 1.5}, {"Attack04", {0}, "特效1", 1.5},
      {"", {}, nullptr, 0.0},
  };
  auto* state = enemyAnimator()->GetBehaviour<Enemy_Hit_State>("Hit");
  ASSERT_NE(state, nullptr);
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "'" << c.attack << "'");
    // A new effect is appended as the last child, so the old count is also its index. Each case
    // waits for its effect to go, which keeps the count right for the next.
    const size_t children = game().enemyGo->childCount();
    player().currentAttack = c.attack;
    // Recording is switched on again for each case because the size check below expects this
    // case's draws alone.
    world().random().RecordDraws(true);
    world().random().Script(c.rolls);
    state->OnStateEnter(*enemyAnimator(), eng::AnimatorStateInfo{}, 0);
    EXPECT_EQ(world().random().draws().size(), c.rolls.size());
    if (c.effect == nullptr) {
      EXPECT_EQ(game().enemyGo->childCount(), children);
      continue;
    }
    ASSERT_EQ(game().enemyGo->childCount(), children + 1);
    eng::Ref<eng::GameObject> shown = game().enemyGo->child(children)->ref();
    EXPECT_EQ(shown->name, c.effect);
    // All the effects take their place from 特效1, whichever one is shown.
    EXPECT_EQ(shown->localPosition, player().prefab特效1->localPosition);
    const double start = world().time();
    ASSERT_TRUE(RunUntil([&] { return !shown; }, 3.0));
    // The removal is noticed only at a frame's end, so it may be seen up to one frame late. A
    // frame advances world time by kFrame * timeScale; 1e-6 covers rounding.
    EXPECT_NEAR(world().time() - start, c.lifetime, kFrame * world().timeScale + 1e-6);
  }
}

}  // namespace
