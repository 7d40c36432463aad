/*
 * Shows the blood effect through the enemy's own Enemy_Ctr and, on entry, reaches the player
 * through GameManager to release the sword effect that fits the player's currentAttack.
 */
#include "battle/Enemy_Hit_State.h"

#include "battle/Enemy_Ctr.h"
#include "battle/GameManager.h"
#include "battle/HitResolution.h"
#include "battle/Player_Ctr.h"
#include "platform/World.h"

namespace {

constexpr float k普通特效时长 = 0.5f;
constexpr float k绝招特效时长 = 1.5f;

// The effect of the player's sword move in progress, shown on the enemy.
void ShowSkillEffect(eng::World& world) {
  GameManager* game = GameManager::Instance.get();
  if (game == nullptr || !game->playerGo) return;
  auto* player = game->playerGo->GetComponent<Player_Ctr>();
  if (player == nullptr) return;
  // The move number selects the effect: 1 to 3 share one prefab for 0.5 s, 4 uses a longer one,
  // and other numbers show nothing.
  const int attack = AttackNumber(player->currentAttack);
  if (attack >= 1 && attack <= 3) {
    player->释放技能(player->prefab特效2, k普通特效时长);
  } else if (attack == 4) {
    // Range(0, 2) yields 0 or 1, so move 4 picks between its two prefabs with even odds.
    const bool 特效4 = world.random().Range(0, 2) == 1;
    player->释放技能(特效4 ? player->prefab特效4 : player->prefab特效1, k绝招特效时长);
  }
}

}  // namespace

void Enemy_Hit_State::OnStateEnter(eng::Animator& animator,
                                   const eng::AnimatorStateInfo& /*stateInfo*/,
                                   int /*layerIndex*/) {
  auto* actor = animator.gameObject().GetComponent<Enemy_Ctr>();
  if (actor != nullptr && actor->bloodEffect) actor->bloodEffect->SetActive(true);
  ShowSkillEffect(animator.world());
}

void Enemy_Hit_State::OnStateExit(eng::Animator& animator,
                                  const eng::AnimatorStateInfo& /*stateInfo*/, int /*layerIndex*/) {
  auto* actor = animator.gameObject().GetComponent<Enemy_Ctr>();
  if (actor != nullptr && actor->bloodEffect) actor->bloodEffect->SetActive(false);
}
