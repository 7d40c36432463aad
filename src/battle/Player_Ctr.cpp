/*
 * Drives the player from setup through running to striking and being struck. Awake collects the
 * references, Start fills health and 先机值, and Update moves him until an enemy is within reach.
 * PlayerAutoAttack picks an attack and fires its trigger; the clip's events then come back through
 * CallMethod to show the trail, resolve the strike and hide the trail. Health lives in the shared
 * player record, not here, so Hit reads the value its caller has already lowered.
 */
#include "battle/Player_Ctr.h"

#include <algorithm>
#include <array>

#include "battle/Enemy_Attribute.h"
#include "battle/Enemy_Ctr.h"
#include "battle/GameManager.h"
#include "battle/HitResolution.h"
#include "battle/战斗显示Panel.h"
#include "data/DataPlayer.h"
#include "data/Data招式.h"
#include "platform/World.h"

namespace {

constexpr float k满先机值 = 1000.f;
constexpr float k初始攻击速度 = 1.5f;
constexpr float k开局时间流速 = 1.2f;
constexpr float k移动速度 = 2.f;  // units per second of game time
constexpr float k停步距离 = 2.f;
constexpr std::array<const char*, 4> kAttackSpeeds = {"Attack01_Speed", "Attack02_Speed",
                                                      "Attack03_Speed", "Attack04_Speed"};

GameManager* Game() { return GameManager::Instance.get(); }

}  // namespace

void Player_Ctr::Awake() {
  if (eng::GameObject* hud = world().FindPath("Canvas/战斗显示Panel"))
    panel战斗显示 = hud->GetRef<战斗显示Panel>();
  ani = gameObject().GetRef<eng::Animator>();
  tfCanvasDamage = eng::RefOf(gameObject().Find("CanvasDamage"));
  defenseEffect = eng::RefOf(gameObject().Find("格挡特效"));
  bloodEffect = eng::RefOf(gameObject().Find("喷血特效"));
  isCanMove = true;
  // Of each slash array element 0 ends shown, elements 1 and 2 hidden.
  for (size_t i = 0; i < 3; ++i) {
    for (auto* slashes : {&arraySlash01, &arraySlash02, &arraySlash03, &arraySlash04}) {
      if (i >= slashes->size() || !(*slashes)[i]) continue;
      (*slashes)[i]->SetActive(false);
      if (i == 0) (*slashes)[i]->SetActive(true);
    }
  }
  if (ani)
    for (const char* speed : kAttackSpeeds) ani->SetFloat(speed, k初始攻击速度);
  world().timeScale = k开局时间流速;
}

void Player_Ctr::Start() {
  // This comes before InitAttribute, which copies HpAmount into HpCurrent; a total changed
  // afterwards would leave the current health behind.
  if (GameManager* game = Game()) game->AttributeUpdate();
  InitAttribute();
}

void Player_Ctr::Update() {
  GameManager* game = Game();
  if (game == nullptr || !game->isGame) return;
  if (ani) ani->SetBool("Run", isMove);
  PlayerMove();
}

// Also runs when Player_Death_State exits, so it must restore a fighter who has already fought,
// not just a new one. A move missing from the list leaves its animation speed as it was, at first
// the 1.5 set in Awake.
void Player_Ctr::InitAttribute() {
  player先机值 = k满先机值;
  if (panel战斗显示) panel战斗显示->UpdatePlayer先机值(k满先机值);
  if (DataPlayer* player = PlayerRecord()) {
    player->HpCurrent = player->HpAmount;
    FillBar(imageBar, player->HpCurrent, player->HpAmount);
  }
  if (!ani) return;
  for (int32_t k = 0; k < 4; ++k)
    if (const Data招式* move = MoveRecord(k))
      ani->SetFloat(kAttackSpeeds[static_cast<size_t>(k)], move->skillSpeed);
}

// isMove says he wants to run and feeds the "Run" flag; isCanMove says whether he may change
// position. Update sends the flag before calling this, so a change made here reaches the animator
// on the next frame. Without an enemy he keeps running.
void Player_Ctr::PlayerMove() {
  GameManager* game = Game();
  if (game != nullptr && game->enemyGo) {
    const float d = eng::Vec3::Distance(gameObject().position(), game->enemyGo->position());
    if (d <= k停步距离) {
      isMove = false;
      return;
    }
  }
  isMove = true;
  if (isCanMove) gameObject().Translate({0.f, 0.f, k移动速度 * world().deltaTime()});
}

void Player_Ctr::PlayerAutoAttack() {
  GameManager* game = Game();
  if (game == nullptr || !game->enemyGo || !isCanAttack) return;
  // Range leaves out its upper bound, giving 1 to 4. The trigger, currentAttack and
  // currentIndexFor招式 must come from the same k, since the trail and the move's cost are looked up
  // from them later: k = 3 means "Attack03" and index 2.
  const int k = std::clamp(world().random().Range(1, 5), 1, 4);
  if (ani) ani->SetTrigger(AttackTrigger(k));
  currentAttack = AttackTrigger(k);
  currentIndexFor招式 = k - 1;
}

void Player_Ctr::AnimatorEvent_Slash() {
  ShowTrail(currentAttack, {&starAttack01, &starAttack02, &starAttack03, &starAttack04}, true);
}

void Player_Ctr::AnimatorEvent_SlashClose() {
  ShowTrail(currentAttack, {&starAttack01, &starAttack02, &starAttack03, &starAttack04}, false);
}

void Player_Ctr::AnimatorEvent_Attack(const std::string& typeHit) {
  GameManager* game = Game();
  if (game == nullptr || !game->enemyGo) return;
  DataPlayer* attacker = PlayerRecord();
  const Data招式* move = MoveRecord(currentIndexFor招式);
  auto* struck = game->enemyGo->GetComponent<Enemy_Attribute>();
  auto* enemy = game->enemyGo->GetComponent<Enemy_Ctr>();
  // Every lookup is checked before anything changes, so an incomplete setup costs no 先机值.
  if (attacker == nullptr || move == nullptr || struck == nullptr || enemy == nullptr) return;

  // The cost is paid before the rolls, so a blocked or dodged strike pays it too.
  player先机值 -= move->先机值;
  if (panel战斗显示) panel战斗显示->UpdatePlayer先机值(player先机值);

  // HpCurrent is passed by reference and lowered before the enemy's Hit is called.
  ResolveStrikeOn(world().random(), StatsOf(*attacker), StatsOf(*struck), struck->HpCurrent,
                  *game->enemyGo, *enemy, typeHit);
}

void Player_Ctr::Hit(const std::string& typeHit, const std::string& type普攻还是暴击,
                     const std::string& tempDamage) {
  const DataPlayer* player = PlayerRecord();
  if (player == nullptr) return;
  // At zero health or below, "Death" replaces the requested reaction; digits, sound and bar still
  // follow.
  if (ani) ani->SetTrigger(player->HpCurrent <= 0 ? std::string("Death") : typeHit);
  ShowLandedHit(panel战斗显示, tfCanvasDamage, prefabItemPlayerDamagePos, type普攻还是暴击,
                tempDamage);
  FillBar(imageBar, player->HpCurrent, player->HpAmount);
}

void Player_Ctr::释放技能(const eng::Ref<eng::GameObject>& tempSkill, float tempTime) {
  GameManager* game = Game();
  if (game == nullptr || !game->enemyGo || !tempSkill) return;
  // The effect is made a child of the enemy and is removed after tempTime.
  if (eng::GameObject* effect = world().Instantiate(*tempSkill, game->enemyGo.get()))
    world().Destroy(effect, tempTime);
}

void Player_Ctr::Player属性测试() {
  DataPlayer* player = PlayerRecord();
  if (player == nullptr) return;
  player->AtAmount = 1600;
  player->DfAmount = 860;
  player->HpAmount = 6200;
  player->暴击率 = 350;
  player->命中率 = 350;
  player->破击率 = 350;
  player->抗暴率 = 280;
  player->闪避率 = 70;
  player->格挡率 = 70;
}

bool Player_Ctr::CallMethod(std::string_view name, std::string_view arg) {
  // Only AnimatorEvent_Attack uses arg, as its typeHit; the two slash events ignore it.
  return CallAttackEvent(*this, name, arg);
}
