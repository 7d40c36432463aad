// The battle's part of the main scene: the swordsman "Player" with its
// effects, slash trails and templates, and the enemy templates that
// GameManager copies one at a time.
#include <array>
#include <string>
#include <vector>

#include "battle/Enemy_Attribute.h"
#include "battle/Enemy_Ctr.h"
#include "battle/ItemDamagePos.h"
#include "battle/Player_Ctr.h"
#include "platform/Animator.h"
#include "platform/FieldArt.h"
#include "platform/Figure.h"
#include "platform/Ui.h"
#include "scenes/BattleControllers.h"
#include "scenes/MainScene.h"
#include "scenes/SceneUi.h"

namespace {

// The player faces world +x: its forward axis (local +z) turned 90° about y.
const eng::Quat kFacingRight = eng::Quat::AxisAngle({0.f, 1.f, 0.f}, 90.f);
const eng::Quat kFacingLeft = eng::Quat::AxisAngle({0.f, 1.f, 0.f}, -90.f);
constexpr eng::Vec3 kChest{0.f, 1.1f, 0.f};
constexpr eng::Vec3 kAboveHead{0.f, 2.3f, 0.f};
// A unit of the damage popups' world canvas is one pixel of the reference
// screen, so their rise in canvas units keeps its proportion to the screen.
constexpr float kWorldUnitsPerCanvasPixel = 2.f * scene_ui::kViewHalfHeight / eng::kReferenceHeight;

// The starting numbers of one enemy template, to which the mode tables add.
struct EnemyTemplateValues {
  const char* name;
  int32_t At, Df, 暴击率, 命中率, 破击率, 抗暴率, 闪避率, 格挡率;
};

// Mild enough that a first-run swordsman (40 health, 8 attack, 4 defence)
// wins most level-1 fights in "历练".
constexpr std::array<EnemyTemplateValues, 2> kEnemyTemplates = {{
    {"山贼", 2, 0, 0, 0, 0, 0, 0, 0},
    {"刀客", 1, 1, 0, 1, 0, 0, 0, 0},
}};

eng::GameObject& Hidden(eng::GameObject& o) {
  o.SetActive(false);
  return o;
}

eng::GameObject& Child(eng::World& world, eng::GameObject& parent, std::string name,
                       eng::Vec3 position = {}) {
  eng::GameObject& o = world.CreateObject(std::move(name), &parent);
  o.localPosition = position;
  return o;
}

eng::GameObject& WithArt(eng::GameObject& o, eng::FieldArt::Kind kind, eng::Color color,
                         float tiltDegrees = 0.f) {
  auto& art = o.AddComponent<eng::FieldArt>();
  art.kind = kind;
  art.color = color;
  art.tiltDegrees = tiltDegrees;
  return o;
}

void AddFigure(eng::GameObject& actor, eng::Color robe, bool headBand, float facing,
               std::vector<std::pair<std::string, eng::Pose>> poses) {
  auto& figure = actor.AddComponent<eng::Figure>();
  figure.robe = robe;
  figure.headBand = headBand;
  figure.facing = facing;
  figure.poses = std::move(poses);
}

// The colour of each skill burst 特效1 … 特效4.
constexpr std::array<eng::Color, 4> kBurstColors = {{{1.f, 0.47f, 0.16f, 0.86f},
                                                     {0.98f, 0.94f, 0.47f, 0.86f},
                                                     {0.63f, 1.f, 0.63f, 0.86f},
                                                     {0.78f, 0.47f, 1.f, 0.86f}}};

// The children both actors have: the world canvas their damage popups rise
// from, the block and blood effects, and the four slash trails (hidden until
// an attack clip shows one).
void AddActorParts(eng::World& world, eng::GameObject& actor,
                   const std::array<eng::Ref<eng::GameObject>*, 4>& trails) {
  eng::GameObject& canvas = Child(world, actor, "CanvasDamage", kAboveHead);
  auto& c = canvas.AddComponent<eng::Canvas>();
  c.worldSpace = true;
  c.width = 300.f;
  c.height = 150.f;
  c.unitsPerPixel = kWorldUnitsPerCanvasPixel;
  canvas.AddComponent<eng::RectTransform>().sizeDelta = {300.f, 150.f};
  Hidden(WithArt(Child(world, actor, "格挡特效"), eng::FieldArt::Kind::Shield,
                 {0.47f, 0.9f, 1.f, 0.86f}));
  Hidden(WithArt(Child(world, actor, "喷血特效"), eng::FieldArt::Kind::Blood,
                 {0.78f, 0.08f, 0.12f, 0.9f}));
  // Each attack sweeps at its own angle; the fourth, the strongest, in gold.
  for (size_t k = 0; k < trails.size(); ++k) {
    eng::GameObject& trail = Child(world, actor, "StarAttack0" + std::to_string(k + 1));
    const eng::Color color =
        k == 3 ? eng::Color{1.f, 0.82f, 0.35f, 0.9f} : eng::Color{1.f, 1.f, 1.f, 0.86f};
    WithArt(trail, eng::FieldArt::Kind::Slash, color, static_cast<float>(k) * 35.f - 50.f);
    *trails[k] = Hidden(trail).ref();
  }
}

// A damage popup: digits side by side under a rising ItemDamagePos.
eng::GameObject& DamagePopupTemplate(eng::World& world, const char* name) {
  eng::GameObject& popup = world.CreateTemplate(name);
  popup.AddComponent<eng::RectTransform>().sizeDelta = {240.f, 72.f};
  popup.AddComponent<eng::HorizontalLayout>().spacing = 2.f;
  popup.AddComponent<ItemDamagePos>();
  return popup;
}

eng::Ref<eng::Image> PlayerBar(const MainSceneContext& ctx) {
  eng::GameObject* bar =
      ctx.canvas ? ctx.canvas->FindPath("战斗显示Panel/PlayerHealth/Bar") : nullptr;
  return bar ? bar->GetRef<eng::Image>() : eng::Ref<eng::Image>{};
}

void BuildPlayer(eng::World& world, const MainSceneContext& ctx) {
  eng::GameObject& player = world.CreateObject("Player");
  player.localRotation = kFacingRight;
  player.AddComponent<eng::Animator>().controller = MakePlayerController();
  AddFigure(player, {0.2f, 0.38f, 0.75f, 1.f}, true, 1.f, PlayerPoses());
  auto& ctr = player.AddComponent<Player_Ctr>();

  AddActorParts(world, player,
                {&ctr.starAttack01, &ctr.starAttack02, &ctr.starAttack03, &ctr.starAttack04});

  // Three slash variants per attack; the creation step shows the first.
  std::array<std::vector<eng::Ref<eng::GameObject>>*, 4> arrays = {
      &ctr.arraySlash01, &ctr.arraySlash02, &ctr.arraySlash03, &ctr.arraySlash04};
  for (size_t k = 0; k < arrays.size(); ++k) {
    const std::string group = "Slash0" + std::to_string(k + 1);
    eng::GameObject& slashes = Child(world, player, group);
    for (int i = 1; i <= 3; ++i)
      arrays[k]->push_back(Child(world, slashes, group + "_" + std::to_string(i)).ref());
  }

  std::array<eng::Ref<eng::GameObject>*, 4> skills = {&ctr.prefab特效1, &ctr.prefab特效2,
                                                      &ctr.prefab特效3, &ctr.prefab特效4};
  for (size_t k = 0; k < skills.size(); ++k) {
    eng::GameObject& effect = world.CreateTemplate("特效" + std::to_string(k + 1));
    effect.localPosition = kChest;
    WithArt(effect, eng::FieldArt::Kind::Burst, kBurstColors[k]);
    *skills[k] = effect.ref();
  }
  ctr.prefabItemPlayerDamagePos = DamagePopupTemplate(world, "ItemPlayerDamagePos").ref();
  ctr.imageBar = PlayerBar(ctx);
}

eng::GameObject& BuildEnemyTemplate(eng::World& world, const EnemyTemplateValues& values,
                                    const eng::Ref<eng::GameObject>& damagePopup) {
  eng::GameObject& enemy = world.CreateTemplate(values.name);
  enemy.localRotation = kFacingLeft;
  enemy.AddComponent<eng::Animator>().controller = MakeEnemyController();
  AddFigure(enemy, {0.63f, 0.17f, 0.23f, 1.f}, false, -1.f, EnemyPoses());
  auto& attribute = enemy.AddComponent<Enemy_Attribute>();
  attribute.At = values.At;
  attribute.Df = values.Df;
  attribute.暴击率 = values.暴击率;
  attribute.命中率 = values.命中率;
  attribute.破击率 = values.破击率;
  attribute.抗暴率 = values.抗暴率;
  attribute.闪避率 = values.闪避率;
  attribute.格挡率 = values.格挡率;
  auto& ctr = enemy.AddComponent<Enemy_Ctr>();

  AddActorParts(world, enemy,
                {&ctr.starAttack01, &ctr.starAttack02, &ctr.starAttack03, &ctr.starAttack04});
  ctr.prefabItemEnemyDamagePos = damagePopup;
  return enemy;
}

}  // namespace

void BuildBattleSection(eng::World& world, MainSceneContext& ctx) {
  BuildPlayer(world, ctx);
  const eng::Ref<eng::GameObject> enemyPopup =
      DamagePopupTemplate(world, "ItemEnemyDamagePos").ref();
  for (const EnemyTemplateValues& values : kEnemyTemplates)
    ctx.enemyTemplates.push_back(&BuildEnemyTemplate(world, values, enemyPopup));
}
