/*
 * Writes the two 先机值 numbers into text widgets and builds damage popups from digit images. Awake
 * looks the widgets up by path once and the update methods write through the stored references, so
 * before Awake they change nothing. ShowDamage does not depend on Awake: it works from the
 * prefabs, the sprite lists and the objects passed in.
 */
#include "battle/战斗显示Panel.h"

#include "platform/NumberText.h"
#include "platform/World.h"

namespace {

// A path that is not found gives an empty reference, which WriteNumber later ignores.
eng::Ref<eng::Text> TextAt(const eng::GameObject& self, std::string_view path) {
  const eng::GameObject* o = self.FindPath(path);
  return o ? o->GetRef<eng::Text>() : eng::Ref<eng::Text>{};
}

// General format with at most seven significant digits: 1000, 992.1, -8.
void WriteNumber(const eng::Ref<eng::Text>& target, float value) {
  eng::Text* text = target.get();
  if (text == nullptr) return;
  text->text = eng::GeneralText(value, 7);
}

}  // namespace

void 战斗显示Panel::Awake() {
  textPlayer先机值 = TextAt(gameObject(), "先机值Panel/Player先机值");
  textEnemy先机值 = TextAt(gameObject(), "先机值Panel/Enemy先机值");
}

void 战斗显示Panel::UpdatePlayer先机值(float temp先机值) {
  WriteNumber(textPlayer先机值, temp先机值);
}

void 战斗显示Panel::UpdateEnemy先机值(float temp先机值) {
  WriteNumber(textEnemy先机值, temp先机值);
}

void 战斗显示Panel::ShowDamage(const eng::Ref<eng::GameObject>& typeParentTf,
                               const eng::Ref<eng::GameObject>& typeTf,
                               const std::string& type普攻还是暴击, const std::string& tempDamage) {
  const eng::Ref<eng::GameObject>* digitTemplate = nullptr;
  const std::vector<std::shared_ptr<const eng::Sprite>>* sprites = nullptr;
  if (type普攻还是暴击 == "普攻") {
    digitTemplate = &prefabItemDamage普通;
    sprites = &arrayDamageSprite普通;
  } else if (type普攻还是暴击 == "暴击") {
    digitTemplate = &prefabItemDamage暴击;
    sprites = &arrayDamageSprite暴击;
  } else {
    return;  // no other kind has digits
  }
  eng::GameObject* parent = typeParentTf.get();
  const eng::GameObject* popupTemplate = typeTf.get();
  if (parent == nullptr || popupTemplate == nullptr) return;
  eng::GameObject* popup = world().Instantiate(*popupTemplate, parent);
  if (popup == nullptr) return;

  const eng::GameObject* digit = digitTemplate->get();
  if (digit == nullptr) return;
  // Copies are made in string order under the popup: "-120" skips the minus and gives three
  // copies, with sprites 1, 2 and 0.
  for (const char c : tempDamage) {
    if (c < '0' || c > '9') continue;  // only decimal digits have sprites
    const auto d = static_cast<size_t>(c - '0');
    eng::GameObject* copy = world().Instantiate(*digit, popup);
    if (copy == nullptr) return;
    eng::Image* image = copy->GetComponent<eng::Image>();
    // If the sprite list is too short for the digit, the copy stays with the template's image.
    if (image != nullptr && d < sprites->size()) image->sprite = (*sprites)[d];
  }
}
