/*
 * Holds the state that the player's script shares with the animator states and GameManager. The
 * states write isCanMove and isCanAttack and switch the two effects, while the script itself
 * decides isMove. An attack's choice is kept in currentAttack and currentIndexFor招式 between its
 * trigger and the clip events that use it.
 */
#pragma once
// The swordsman: runs toward the current enemy, strikes when the turn
// decision gives it the turn, and reacts to the enemy's landed strikes.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "battle/战斗显示Panel.h"
#include "platform/Animator.h"
#include "platform/Object.h"
#include "platform/Ui.h"

class Player_Ctr : public eng::Script<Player_Ctr> {
 public:
  eng::Ref<战斗显示Panel> panel战斗显示;
  eng::Ref<eng::Animator> ani;
  eng::Ref<eng::GameObject> defenseEffect;
  eng::Ref<eng::GameObject> bloodEffect;
  // Starts at 1000 in InitAttribute and drops by the move's own 先机值 with each resolved strike.
  float player先机值 = 0.f;

 private:
  // Zero-based, so one less than the number in currentAttack.
  int32_t currentIndexFor招式 = 0;

 public:
  // PlayerAutoAttack does nothing while this is false; the run state keeps clearing it.
  bool isCanAttack = false;
  // Stops the movement only; isMove and the "Run" flag are still updated.
  bool isCanMove = false;

 private:
  bool isMove = false;
  eng::Ref<eng::GameObject> tfCanvasDamage;

 public:
  eng::Ref<eng::GameObject> prefabItemPlayerDamagePos;  // scene template
  // Trigger name of the last attack chosen; while empty, the slash events touch no trail.
  std::string currentAttack;
  eng::Ref<eng::GameObject> starAttack01;  // scene
  eng::Ref<eng::GameObject> starAttack02;
  eng::Ref<eng::GameObject> starAttack03;
  eng::Ref<eng::GameObject> starAttack04;
  std::vector<eng::Ref<eng::GameObject>> arraySlash01;  // scene
  std::vector<eng::Ref<eng::GameObject>> arraySlash02;
  std::vector<eng::Ref<eng::GameObject>> arraySlash03;
  std::vector<eng::Ref<eng::GameObject>> arraySlash04;
  eng::Ref<eng::GameObject> prefab特效1;  // scene templates
  eng::Ref<eng::GameObject> prefab特效2;
  eng::Ref<eng::GameObject> prefab特效3;
  eng::Ref<eng::GameObject> prefab特效4;
  eng::Ref<eng::Image> imageBar;  // scene

  void Awake() override;
  void Start() override;
  void Update() override;

  void InitAttribute();
  void PlayerAutoAttack();
  void AnimatorEvent_Slash();
  void AnimatorEvent_SlashClose();
  void AnimatorEvent_Attack(const std::string& typeHit);
  void Hit(const std::string& typeHit, const std::string& type普攻还是暴击,
           const std::string& tempDamage);
  void 释放技能(const eng::Ref<eng::GameObject>& tempSkill, float tempTime);

  bool CallMethod(std::string_view name, std::string_view arg) override;

 private:
  void PlayerMove();
  void Player属性测试();
};
