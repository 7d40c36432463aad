/*
 * Runs one enemy's side of the fight. GameManager grants the turn through isCanAttack and calls
 * EnemyAutoAttack, which picks a move; animation events then switch its trail and land the strike,
 * and the initiative is paid at that point. currentAttack carries the chosen move from the pick to
 * the trail events. Hit plays a reaction while health is left; otherwise the death sequence pays
 * the rewards, settles the mode and schedules both the next enemy and the removal of this body.
 */
#include "battle/Enemy_Ctr.h"

#include <algorithm>
#include <array>

#include "battle/Enemy_Attribute.h"
#include "battle/GameManager.h"
#include "battle/HitResolution.h"
#include "battle/Player_Ctr.h"
#include "battle/信息显示Panel.h"
#include "battle/战斗显示Panel.h"
#include "data/DataManager.h"
#include "platform/World.h"

namespace {

constexpr float k初始先机值 = 960.f;
constexpr float k补位延迟 = 2.f;  // the next enemy comes 2 s after a kill
constexpr float k移除延迟 = 5.f;  // the dead body stays 5 s
// The order must match DataManager's listBoss, because a position found here is used as an index
// there.
constexpr std::array<const char*, 6> kBossModes = {"BOSS10", "BOSS20", "BOSS30",
                                                   "BOSS40", "BOSS50", "BOSS60"};

GameManager* Game() { return GameManager::Instance.get(); }

}  // namespace

void Enemy_Ctr::Awake() {
  enemyAttribute = gameObject().GetRef<Enemy_Attribute>();
  ani = gameObject().GetRef<eng::Animator>();
  defenseEffect = eng::RefOf(gameObject().Find("格挡特效"));
  bloodEffect = eng::RefOf(gameObject().Find("喷血特效"));
  if (eng::GameObject* hud = world().FindPath("Canvas/战斗显示Panel"))
    panel战斗显示 = hud->GetRef<战斗显示Panel>();
  tfCanvasDamage = eng::RefOf(gameObject().Find("CanvasDamage"));
  if (eng::GameObject* bar = world().FindPath("Canvas/战斗显示Panel/EnemyHealth/Bar"))
    imageBar = bar->GetRef<eng::Image>();
  先机值 = k初始先机值;
}

void Enemy_Ctr::Start() {
  if (panel战斗显示) panel战斗显示->UpdateEnemy先机值(先机值);
  if (imageBar) imageBar->SetFillAmount(1.f);
}

void Enemy_Ctr::EnemyAutoAttack() {
  GameManager* game = Game();
  if (game == nullptr || !game->playerGo || !isCanAttack) return;
  // Range leaves out its upper bound, so the draw is 1 to 4, one for each trail object; the clamp
  // holds it to that range.
  const int k = std::clamp(world().random().Range(1, 5), 1, 4);
  if (ani) ani->SetTrigger(AttackTrigger(k));
  currentAttack = AttackTrigger(k);
}

void Enemy_Ctr::AnimatorEvent_Slash() {
  ShowTrail(currentAttack, {&starAttack01, &starAttack02, &starAttack03, &starAttack04}, true);
}

void Enemy_Ctr::AnimatorEvent_SlashClose() {
  ShowTrail(currentAttack, {&starAttack01, &starAttack02, &starAttack03, &starAttack04}, false);
}

void Enemy_Ctr::AnimatorEvent_Attack(const std::string& typeHit) {
  GameManager* game = Game();
  if (game == nullptr || !game->playerGo) return;
  DataPlayer* struck = PlayerRecord();
  auto* player = game->playerGo->GetComponent<Player_Ctr>();
  if (!enemyAttribute || struck == nullptr || player == nullptr) return;

  // The cost is paid when the blow lands, before the strike is resolved and whatever its outcome.
  // In 历练 the first strike takes 960 to 960 - 24 = 936.
  先机值 -= static_cast<float>(enemyAttribute->先机值消耗);
  if (panel战斗显示) panel战斗显示->UpdateEnemy先机值(先机值);

  ResolveStrikeOn(world().random(), StatsOf(*enemyAttribute), StatsOf(*struck), struck->HpCurrent,
                  *game->playerGo, *player, typeHit);
}

void Enemy_Ctr::Hit(const std::string& typeHit, const std::string& type普攻还是暴击,
                    const std::string& tempDamage) {
  if (!enemyAttribute) return;
  // Hit takes no health away itself; it reads HpCurrent as it stands and uses tempDamage only for
  // the display.
  if (enemyAttribute->HpCurrent > 0) {
    if (ani) ani->SetTrigger(typeHit);
  } else {
    死亡序列();
  }
  ShowLandedHit(panel战斗显示, tfCanvasDamage, prefabItemEnemyDamagePos, type普攻还是暴击,
                tempDamage);
  FillBar(imageBar, enemyAttribute->HpCurrent, enemyAttribute->Hp);
}

void Enemy_Ctr::死亡序列() {
  GameManager* game = Game();
  if (game != nullptr && game->playerGo)
    if (auto* player = game->playerGo->GetComponent<Player_Ctr>()) player->InitAttribute();
  const int r = std::clamp(world().random().Range(1, 4), 1, 3);
  if (ani) ani->SetTrigger("Death0" + std::to_string(r));
  死亡后掉落奖励逻辑();
  BOSS死亡后逻辑();
  // With enemyGo empty, 比较先机值 returns early, so no turn is given until the next enemy has been
  // created.
  if (game != nullptr) game->enemyGo.reset();
  // The delayed call comes back by name through CallMethod on this object, so the 2 s must stay
  // shorter than the 5 s before removal.
  Invoke("EnemyCreate", k补位延迟);
  world().Destroy(&gameObject(), k移除延迟);
}

// Relies on Hit having checked enemyAttribute. Experience goes straight to the player's record,
// while silver goes through GameManager so that the shown balance follows.
void Enemy_Ctr::死亡后掉落奖励逻辑() {
  GameManager* game = Game();
  if (DataPlayer* player = PlayerRecord()) AddExpSaturating(*player, enemyAttribute->Exp);
  if (game == nullptr) return;
  game->银两消耗与增加逻辑(enemyAttribute->money, "增加");
  if (game->panel信息显示) {
    game->panel信息显示->RefreshUI(std::to_string(enemyAttribute->Exp), "经验");
    game->panel信息显示->RefreshUI(std::to_string(enemyAttribute->money), "银两");
  }
  // The drop is the one of the mode this enemy's numbers came from.
  if (enemyAttribute->mode == "卫道") {
    game->掉落装备逻辑();
  } else if (enemyAttribute->mode == "魔塔") {
    game->掉落宝石逻辑();
  }
}

void Enemy_Ctr::BOSS死亡后逻辑() {
  const std::string& mode = enemyAttribute->mode;
  const auto boss = std::find(kBossModes.begin(), kBossModes.end(), mode);
  DataManager* data = DataManager::Instance.get();
  if (boss != kBossModes.end() && data != nullptr) {
    // For example, BOSS30 is found at position 2 and marks listBoss[2] as cleared.
    const auto index = static_cast<size_t>(boss - kBossModes.begin());
    if (index < data->listBoss.size() && data->listBoss[index])
      data->listBoss[index]->is通关 = true;
  }
  // A mode chosen while this enemy lived stays for the next enemy.
  GameManager* game = Game();
  // This runs for other modes too, so a mode such as 卫道 also falls back to 历练 after one kill. It
  // must happen before the next enemy's Start, which reads the current mode to build its numbers.
  if (game == nullptr || game->current当前模式 != mode) return;
  game->current当前模式 = "历练";
  if (game->text首页当前副本) game->text首页当前副本->text = "当前副本:历练";
}

void Enemy_Ctr::EnemyCreate() {
  if (GameManager* game = Game()) game->EnemyCreate();
}

// Entry point for calls by name: the delayed spawn is handled here and other names go on to the
// shared attack events.
bool Enemy_Ctr::CallMethod(std::string_view name, std::string_view arg) {
  if (name == "EnemyCreate") {
    EnemyCreate();
    return true;
  }
  return CallAttackEvent(*this, name, arg);
}
