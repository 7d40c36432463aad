/*
 * Builds the state machines behind the player's and the enemies' battle animation, and the tables
 * giving a pose to each of their states. The helpers make single states and transitions;
 * AddReactions and AddAttackTransitions append what both machines share. The order of adding
 * matters: deaths go in first, then reactions, then attacks. Names hold it together, since a
 * trigger, its target state and its pose entry use the same string, so a state must be renamed in
 * all of these places at once.
 */
#include "scenes/BattleControllers.h"

#include <string>
#include <utility>
#include <vector>

#include "battle/Enemy_Attack_State.h"
#include "battle/Enemy_Defense_State.h"
#include "battle/Enemy_Dodge_State.h"
#include "battle/Enemy_Hit_State.h"
#include "battle/Player_Attack_State.h"
#include "battle/Player_Death_State.h"
#include "battle/Player_Defense_State.h"
#include "battle/Player_Dodge_State.h"
#include "battle/Player_Hit_State.h"
#include "battle/Player_Run_State.h"

namespace {

using eng::AnimatorCondition;
using eng::AnimatorController;
using eng::AnimatorParameter;
using eng::AnimatorStateDef;
using eng::AnimatorTransitionDef;
using eng::ConditionKind;
using eng::ParamKind;

constexpr float kReactionClipLength = 0.5f;
// At 1.5 an attack clip of length 1 plays out in about 0.67. The player's attacks start from the
// same figure, but through a parameter.
constexpr float kEnemyAttackSpeed = 1.5f;
constexpr float kPlayerDeathClipLength = 2.f;
constexpr float kEnemyDeathClipLength = 1.2f;

template <class T>
eng::BehaviourFactory Behaviour() {
  // Each call makes a new behaviour object, so the controller holds only the recipe and no
  // behaviour state of its own.
  return [] { return std::make_unique<T>(); };
}

std::string AttackName(int k) { return "Attack0" + std::to_string(k); }

AnimatorStateDef State(std::string name, float length, bool loop,
                       std::vector<eng::BehaviourFactory> behaviours = {}) {
  AnimatorStateDef s;
  s.name = std::move(name);
  s.clipLength = length;
  s.loop = loop;
  s.behaviours = std::move(behaviours);
  return s;
}

AnimatorStateDef AttackState(int k, eng::BehaviourFactory behaviour) {
  AnimatorStateDef s = State(AttackName(k), kAttackClipLength, false, {std::move(behaviour)});
  // The three times rise and lie inside the clip length of 1. Only the strike passes an argument,
  // the name of the trigger for the struck side.
  s.events = {{kAttackSlashTime, "AnimatorEvent_Slash", ""},
              {kAttackStrikeTime, "AnimatorEvent_Attack", kHitTrigger},
              {kAttackSlashCloseTime, "AnimatorEvent_SlashClose", ""}};
  return s;
}

// From any state but `except`, on a trigger of the same name as the target state.
AnimatorTransitionDef OnTrigger(const std::string& trigger, std::string to,
                                std::vector<std::string> except) {
  // The empty source stands for any state, and no exit time is set, so the change does not wait
  // for the running clip to end.
  return {"", std::move(except), std::move(to), {{trigger, ConditionKind::Trigger}}, std::nullopt};
}

AnimatorTransitionDef AfterClip(std::string from, std::string to) {
  // No condition, only exit time 1, the end of the clip: the state leaves by itself once it has
  // played through.
  return {std::move(from), {}, std::move(to), {}, 1.f};
}

AnimatorParameter Trigger(std::string name) { return {std::move(name), ParamKind::Trigger, 0.f}; }

// Reactions come before attacks: a reaction trigger is consumed at once, so it
// can never cut an attack before its strike has landed.
void AddReactions(AnimatorController& c, const std::vector<std::string>& except) {
  // Each name serves as parameter, trigger and target state, so a controller calling this must
  // also add states called Defense, Dodge and Hit.
  for (const char* reaction : {"Defense", "Dodge", kHitTrigger}) {
    c.parameters.push_back(Trigger(reaction));
    c.transitions.push_back(OnTrigger(reaction, reaction, except));
    c.transitions.push_back(AfterClip(reaction, "Idle"));
  }
}

void AddAttackTransitions(AnimatorController& c, const std::vector<std::string>& except) {
  for (int k = 1; k <= 4; ++k) {
    // Only the states in `except` are shut out, so an attack can cut into another: Attack02 raised
    // during Attack01 takes over without passing through Idle.
    c.transitions.push_back(OnTrigger(AttackName(k), AttackName(k), except));
    c.transitions.push_back(AfterClip(AttackName(k), "Idle"));
  }
}

}  // namespace

std::shared_ptr<const AnimatorController> MakePlayerController() {
  auto c = std::make_shared<AnimatorController>();
  c->name = "Player";
  c->defaultState = "Idle";
  c->parameters = {{"Run", ParamKind::Bool, 0.f}, Trigger("Death")};
  for (int k = 1; k <= 4; ++k) {
    c->parameters.push_back(Trigger(AttackName(k)));
    // Gives each attack its own pace, for example Attack01_Speed, which can be changed while the
    // game runs; 1.5 holds until then.
    c->parameters.push_back({AttackName(k) + "_Speed", ParamKind::Float, 1.5f});
  }

  c->states.push_back(State("Idle", 1.f, true));
  c->states.push_back(State("Run", 0.6f, true, {Behaviour<Player_Run_State>()}));
  for (int k = 1; k <= 4; ++k) {
    AnimatorStateDef attack = AttackState(k, Behaviour<Player_Attack_State>());
    attack.speedParameter = AttackName(k) + "_Speed";
    c->states.push_back(std::move(attack));
  }
  c->states.push_back(
      State("Defense", kReactionClipLength, false, {Behaviour<Player_Defense_State>()}));
  c->states.push_back(
      State("Dodge", kReactionClipLength, false, {Behaviour<Player_Dodge_State>()}));
  c->states.push_back(
      State(kHitTrigger, kReactionClipLength, false, {Behaviour<Player_Hit_State>()}));
  c->states.push_back(
      State("Death", kPlayerDeathClipLength, false, {Behaviour<Player_Death_State>()}));

  // Keeps every any-state trigger, a second Death included, from interrupting the death clip; the
  // one way out is the AfterClip transition at the end.
  const std::vector<std::string> alive = {"Death"};
  c->transitions.push_back(OnTrigger("Death", "Death", alive));
  AddReactions(*c, alive);
  AddAttackTransitions(*c, alive);
  // Run is entered from Idle only. An attack or reaction that breaks into a run ends in Idle, and
  // goes on to Run from there if the bool is still true.
  c->transitions.push_back({"Idle", {}, "Run", {{"Run", ConditionKind::BoolTrue}}, std::nullopt});
  c->transitions.push_back({"Run", {}, "Idle", {{"Run", ConditionKind::BoolFalse}}, std::nullopt});
  // Leaving the death after its clip is the return from death.
  c->transitions.push_back(AfterClip("Death", "Idle"));
  return c;
}

std::shared_ptr<const AnimatorController> MakeEnemyController() {
  auto c = std::make_shared<AnimatorController>();
  c->name = "Enemy";
  c->defaultState = "Idle";
  const std::vector<std::string> deaths = {"Death01", "Death02", "Death03"};
  for (const std::string& death : deaths) c->parameters.push_back(Trigger(death));
  for (int k = 1; k <= 4; ++k) c->parameters.push_back(Trigger(AttackName(k)));

  c->states.push_back(State("Idle", 1.f, true));
  for (int k = 1; k <= 4; ++k) {
    AnimatorStateDef attack = AttackState(k, Behaviour<Enemy_Attack_State>());
    attack.speed = kEnemyAttackSpeed;
    c->states.push_back(std::move(attack));
  }
  c->states.push_back(
      State("Defense", kReactionClipLength, false, {Behaviour<Enemy_Defense_State>()}));
  c->states.push_back(State("Dodge", kReactionClipLength, false, {Behaviour<Enemy_Dodge_State>()}));
  c->states.push_back(
      State(kHitTrigger, kReactionClipLength, false, {Behaviour<Enemy_Hit_State>()}));
  for (const std::string& death : deaths)
    c->states.push_back(State(death, kEnemyDeathClipLength, false));

  // Each death excludes all three, so the first one raised stands. Unlike the player's Death they
  // get no AfterClip, so no transition leaves them and a dead enemy stays in that state.
  for (const std::string& death : deaths) c->transitions.push_back(OnTrigger(death, death, deaths));
  AddReactions(*c, deaths);
  AddAttackTransitions(*c, deaths);
  return c;
}

namespace {

// The poses both controllers share: idle, the four attacks and the reactions.
std::vector<std::pair<std::string, eng::Pose>> CommonPoses() {
  std::vector<std::pair<std::string, eng::Pose>> poses = {{"Idle", eng::Pose::Idle},
                                                          {"Defense", eng::Pose::Blocking},
                                                          {"Dodge", eng::Pose::Dodging},
                                                          {kHitTrigger, eng::Pose::Struck}};
  for (int k = 1; k <= 4; ++k) poses.emplace_back(AttackName(k), eng::Pose::Attacking);
  return poses;
}

}  // namespace

std::vector<std::pair<std::string, eng::Pose>> PlayerPoses() {
  // The eight common entries and the two below match the ten states of MakePlayerController; a
  // state added there needs its entry here too.
  auto poses = CommonPoses();
  poses.emplace_back("Run", eng::Pose::Running);
  poses.emplace_back("Death", eng::Pose::Dying);
  return poses;
}

std::vector<std::pair<std::string, eng::Pose>> EnemyPoses() {
  auto poses = CommonPoses();
  for (const char* death : {"Death01", "Death02", "Death03"})
    poses.emplace_back(death, eng::Pose::Dying);
  return poses;
}
