#pragma once
// One enemy: strikes when the turn decision gives it the turn, reacts to the
// player's landed strikes, and on its death pays the kill and hands the field
// to the next enemy.
#include <string>
#include <string_view>

#include "battle/Enemy_Attribute.h"
#include "battle/战斗显示Panel.h"
#include "platform/Animator.h"
#include "platform/Object.h"
#include "platform/Ui.h"

class Enemy_Ctr : public eng::Script<Enemy_Ctr> {
 private:
  eng::Ref<Enemy_Attribute> enemyAttribute;

 public:
  eng::Ref<eng::GameObject> defenseEffect;
  eng::Ref<eng::GameObject> bloodEffect;

 private:
  eng::Ref<eng::Animator> ani;

 public:
  float 先机值 = 0.f;
  bool isCanAttack = false;
  std::string currentAttack;
  eng::Ref<eng::GameObject> starAttack01;  // scene
  eng::Ref<eng::GameObject> starAttack02;
  eng::Ref<eng::GameObject> starAttack03;
  eng::Ref<eng::GameObject> starAttack04;

 private:
  eng::Ref<战斗显示Panel> panel战斗显示;
  eng::Ref<eng::GameObject> tfCanvasDamage;

 public:
  eng::Ref<eng::GameObject> prefabItemEnemyDamagePos;  // scene template

 private:
  eng::Ref<eng::Image> imageBar;

 public:
  void Awake() override;
  void Start() override;

  void EnemyAutoAttack();
  void AnimatorEvent_Slash();
  void AnimatorEvent_SlashClose();
  void AnimatorEvent_Attack(const std::string& typeHit);
  void Hit(const std::string& typeHit, const std::string& type普攻还是暴击,
           const std::string& tempDamage);

  bool CallMethod(std::string_view name, std::string_view arg) override;

 private:
  // The branch of Hit for a strike that leaves no health.
  void 死亡序列();
  void 死亡后掉落奖励逻辑();
  void BOSS死亡后逻辑();
  void EnemyCreate();
};
