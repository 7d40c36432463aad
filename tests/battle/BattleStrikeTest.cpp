// One strike through the actors: the draws in order, the reactions and cues,
// the damage on the struck side, the digits and the initiative spent.
#include <string>
#include <utility>
#include <vector>

#include "battle/BattleFixture.h"
#include "startup/AudioManager.h"

namespace {

using Draws = std::vector<std::pair<int, int>>;

// Plays one strike at a time by calling the animation event directly, with scripted rolls and no
// frames run, so triggers, popups and cues stay as the strike left them. The enemy's numbers are
// replaced after the base SetUp, because its second frame is where the enemy takes its own and
// would overwrite them.
class BattleStrikeTest : public BattleFightFixture {
 protected:
  void SetUp() override {
    BattleFightFixture::SetUp();
    // The first-run player against fixed enemy numbers.
    Enemy_Attribute& e = *enemyStats();
    e.Hp = e.HpCurrent = 220;
    e.At = 10;
    e.Df = 2;
    e.暴击率 = 5;
    e.命中率 = 5;
    e.破击率 = 5;
    e.抗暴率 = 4;
    e.闪避率 = 1;
    e.格挡率 = 1;
    // Any cues from the scene's first frames would otherwise show up in Cues() beside the strike's
    // own.
    audio.Clear();
  }

  // The player's test calls this for each case and compares draws() with that case's rolls alone,
  // so turning recording on has to start an empty list.
  void Script(std::vector<int> rolls) {
    world().random().RecordDraws(true);
    world().random().Script(std::move(rolls));
  }

  std::string Clip(const std::shared_ptr<const eng::AudioClip>& clip) {
    return clip ? clip->name : std::string("(none)");
  }

  // The digits of the newest damage popup under an actor's "CanvasDamage".
  static size_t NewestPopupDigits(eng::GameObject& actor) {
    const eng::GameObject* canvas = actor.Find("CanvasDamage");
    if (canvas == nullptr || canvas->childCount() == 0) return 0;
    // A new popup becomes the last child and holds one child per digit, so 12 gives 2.
    return canvas->child(canvas->childCount() - 1)->childCount();
  }
  static size_t Popups(eng::GameObject& actor) { return actor.Find("CanvasDamage")->childCount(); }

  std::string HudText(const char* name) {
    return world()
        .FindPath(std::string("Canvas/战斗显示Panel/先机值Panel/") + name)
        ->GetComponent<eng::Text>()
        ->text;
  }
};

TEST_F(BattleStrikeTest, PlayerStrikeDrawsInOrderAndEndsByItsRolls) {
  const AudioManager& cues = *AudioManager::Instance;
  struct Case {
    std::vector<int> rolls;
    const char* trigger;  // set on the enemy
    int32_t damage;
    std::string cue;
  };
  // With these numbers each roll succeeds up to 20 and fails from 21. The block roll is drawn even
  // after a successful dodge roll and overrides it, while the critical roll is drawn only when
  // both fail. A normal hit does 8 - 2 = 6, a critical twice that.
  const std::vector<Case> cases = {
      {{1, 20}, "Defense", 0, Clip(cues.clipDefense)},  // dodge roll passes, the block wins
      {{20, 21}, "Dodge", 0, Clip(cues.clipDodge)},
      {{21, 21, 21}, "Hit", 6, Clip(cues.clipHit普攻)},  // 8 attack against 2 defence
      {{21, 21, 20}, "Hit", 12, Clip(cues.clipHit暴击)},
  };
  // Carried across the cases, which share one fight: 1000 falls to 992, 984, 976 and 968.
  float initiative = player().player先机值;
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "first roll " << c.rolls[0] << ", " << c.trigger);
    // No frame consumes the triggers between cases, so a "Hit" left by the third case would
    // satisfy the fourth.
    for (const char* t : {"Defense", "Dodge", "Hit"}) enemyAnimator()->ResetTrigger(t);
    audio.Clear();
    const size_t popups = Popups(*game().enemyGo);
    const int32_t hp = enemyStats()->HpCurrent;
    Script(c.rolls);

    player().AnimatorEvent_Attack("Hit");

    EXPECT_EQ(world().random().draws(), Draws(c.rolls.size(), {1, 101}));
    EXPECT_EQ(world().random().scriptedLeft(), 0u);
    EXPECT_TRUE(enemyAnimator()->IsTriggerSet(c.trigger));
    EXPECT_EQ(enemyStats()->HpCurrent, hp - c.damage);
    EXPECT_EQ(Cues(), std::vector<std::string>{c.cue});
    initiative -= 8.f;  // spent whatever the outcome
    EXPECT_EQ(player().player先机值, initiative);
    EXPECT_EQ(HudText("Player先机值"), std::to_string(static_cast<int>(initiative)));
    EXPECT_EQ(Popups(*game().enemyGo), popups + (c.damage > 0 ? 1 : 0));
    if (c.damage > 0) {
      EXPECT_EQ(NewestPopupDigits(*game().enemyGo), std::to_string(c.damage).size());
    }
  }
}

TEST_F(BattleStrikeTest, EnemyStrikeMirrorsItOnThePlayer) {
  record().HpCurrent = 7;  // 10 attack against 4 defence leaves 1
  // Rolls of 100 miss dodge, block and critical, so the strike lands for 10 - 4 = 6.
  Script({100, 100, 100});
  enemy()->AnimatorEvent_Attack("Hit");
  EXPECT_EQ(world().random().draws(), Draws(3, {1, 101}));
  EXPECT_EQ(record().HpCurrent, 1);
  EXPECT_TRUE(playerAnimator().IsTriggerSet("Hit"));
  EXPECT_FALSE(playerAnimator().IsTriggerSet("Death"));
  EXPECT_EQ(enemy()->先机值, 936.f);
  EXPECT_EQ(HudText("Enemy先机值"), "936");
  EXPECT_FLOAT_EQ(player().imageBar->fillAmount(), 1.f / 40.f);
  EXPECT_EQ(NewestPopupDigits(playerObject()), 1u);

  playerAnimator().ResetTrigger("Hit");
  Script({100, 100, 100});
  enemy()->AnimatorEvent_Attack("Hit");  // below nothing
  // 1 - 6 = -5: the health is not held at zero, only the bar is.
  EXPECT_EQ(record().HpCurrent, -5);
  EXPECT_TRUE(playerAnimator().IsTriggerSet("Death"));
  EXPECT_FALSE(playerAnimator().IsTriggerSet("Hit"));
  EXPECT_EQ(player().imageBar->fillAmount(), 0.f);
}

TEST_F(BattleStrikeTest, AStrikeThatLeavesExactlyNothingKillsThePlayer) {
  record().HpCurrent = 6;
  Script({100, 100, 100});
  enemy()->AnimatorEvent_Attack("Hit");
  EXPECT_EQ(record().HpCurrent, 0);
  EXPECT_TRUE(playerAnimator().IsTriggerSet("Death"));
}

TEST_F(BattleStrikeTest, AStrikeWithoutItsOppositeSideDrawsAndSpendsNothing) {
  eng::GameObject* playerGo = game().playerGo.get();
  world().Destroy(game().enemyGo);
  // Recording is on with no rolls scripted, so a draw made by the strike would still be listed.
  Script({});
  player().AnimatorEvent_Attack("Hit");
  EXPECT_TRUE(world().random().draws().empty());
  EXPECT_EQ(player().player先机值, 1000.f);

  // Only the game's handle is cleared. The player object stays in the world, so the raw pointer
  // can restore the handle at the end.
  game().playerGo.reset();
  const float before = 960.f;
  auto* other = world().Instantiate(*game().listEnemyPrefab[0], {50.f, 0.f, 0.f}, {});
  auto* otherCtr = other->GetComponent<Enemy_Ctr>();
  otherCtr->AnimatorEvent_Attack("Hit");
  EXPECT_TRUE(world().random().draws().empty());
  EXPECT_EQ(otherCtr->先机值, before);
  game().playerGo = eng::RefOf(playerGo);
}

TEST_F(BattleStrikeTest, RatesOfZeroGiveNoChance) {
  record().命中率 = 0;
  record().破击率 = 0;
  record().暴击率 = 0;
  // A roll of 1 succeeds at the usual rates, so a normal hit here shows that zero rates on the
  // attacker's side rule out dodge, block and critical alike, although the enemy still has dodge
  // and block rates of 1.
  Script({1, 1, 1});
  player().AnimatorEvent_Attack("Hit");
  EXPECT_TRUE(enemyAnimator()->IsTriggerSet("Hit"));
  EXPECT_EQ(enemyStats()->HpCurrent, 220 - 6);
  EXPECT_EQ(Cues(), std::vector<std::string>{Clip(AudioManager::Instance->clipHit普攻)});
}

}  // namespace
