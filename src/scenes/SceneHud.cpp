// The battle HUD "Canvas/战斗显示Panel": the two initiative texts, the two
// health bars and the damage digits.
#include <string>

#include "battle/战斗显示Panel.h"
#include "platform/Resources.h"
#include "scenes/MainScene.h"
#include "scenes/SceneUi.h"

namespace {

using scene_ui::AddLabel;
using scene_ui::AddPicture;
using scene_ui::AddRect;

using SpriteList = std::vector<std::shared_ptr<const eng::Sprite>>;

// Above the damage digits' two-second rise from the fighters' heads.
constexpr float kHealthBarY = 1530.f;
constexpr float kInitiativeY = 1572.f;

// "先机值Panel" with "Player先机值" on the left, "Enemy先机值" on the right and
// the caption "先机值" between them.
void BuildInitiative(eng::World& world, eng::GameObject& hud) {
  eng::GameObject& row = world.CreateObject("先机值Panel", &hud);
  AddRect(row, {0.f, 0.f}, {1.f, 0.f}, {0.5f, 0.f}, {0.f, kInitiativeY}, {0.f, 56.f});
  eng::GameObject& caption = world.CreateObject("Caption", &row);
  AddRect(caption, {0.5f, 0.f}, {0.5f, 1.f}, {0.5f, 0.5f}, {}, {220.f, 0.f});
  auto& captionText = caption.AddComponent<eng::Text>();
  captionText.text = "先机值";
  captionText.fontSize = 36;
  captionText.color = {1.f, 0.9f, 0.6f, 1.f};
  eng::GameObject& player = world.CreateObject("Player先机值", &row);
  AddRect(player, {0.f, 0.f}, {0.5f, 1.f}, {0.5f, 0.5f}, {}, {});
  player.AddComponent<eng::Text>().text = "1000";
  eng::GameObject& enemy = world.CreateObject("Enemy先机值", &row);
  AddRect(enemy, {0.5f, 0.f}, {1.f, 1.f}, {0.5f, 0.5f}, {}, {});
  enemy.AddComponent<eng::Text>().text = "960";
}

// A health bar "name" with its filled child "Bar", on one half of the screen.
void BuildHealthBar(eng::World& world, eng::GameObject& hud, const char* name, float left,
                    eng::Color color) {
  eng::GameObject& frame = world.CreateObject(name, &hud);
  AddRect(frame, {left, 0.f}, {left + 0.5f, 0.f}, {0.5f, 0.f}, {0.f, kHealthBarY}, {-90.f, 36.f});
  AddPicture(frame, {0.15f, 0.15f, 0.15f, 0.9f});
  eng::GameObject& bar = world.CreateObject("Bar", &frame);
  bar.AddComponent<eng::RectTransform>().Stretch();
  AddPicture(bar, color).filled = true;
}

// One digit of a popup: an image that the HUD gives a digit sprite.
eng::GameObject& BuildDigitTemplate(eng::World& world, const char* name) {
  eng::GameObject& digit = world.CreateTemplate(name);
  digit.AddComponent<eng::RectTransform>().sizeDelta = {48.f, 72.f};
  AddPicture(digit, {1.f, 1.f, 1.f, 1.f});
  return digit;
}

// The ten sprites prefix + "0" … prefix + "9" of the "Digits" folder, by digit.
SpriteList DigitSprites(const SpriteList& folder, const std::string& prefix) {
  SpriteList digits(10);
  for (const auto& sprite : folder) {
    if (sprite->name.size() != prefix.size() + 1 || !sprite->name.starts_with(prefix)) continue;
    const char d = sprite->name.back();
    if (d >= '0' && d <= '9') digits[static_cast<size_t>(d - '0')] = sprite;
  }
  return digits;
}

}  // namespace

void BuildHudSection(eng::World& world, MainSceneContext& ctx) {
  if (ctx.canvas == nullptr) return;
  eng::GameObject& hud = world.CreateObject("战斗显示Panel", ctx.canvas);
  hud.AddComponent<eng::RectTransform>().Stretch();
  BuildInitiative(world, hud);
  BuildHealthBar(world, hud, "PlayerHealth", 0.f, {0.2f, 0.8f, 0.2f, 1.f});
  BuildHealthBar(world, hud, "EnemyHealth", 0.5f, {0.85f, 0.15f, 0.15f, 1.f});

  auto& panel = hud.AddComponent<战斗显示Panel>();
  panel.prefabItemDamage普通 = BuildDigitTemplate(world, "ItemDamage普通").ref();
  panel.prefabItemDamage暴击 = BuildDigitTemplate(world, "ItemDamage暴击").ref();
  const SpriteList folder = eng::Resources::LoadAllSprites("Digits");
  panel.arrayDamageSprite普通 = DigitSprites(folder, "普通");
  panel.arrayDamageSprite暴击 = DigitSprites(folder, "暴击");
}
