#pragma once
// Battle HUD: the two initiative texts and the rising damage digits.
#include <memory>
#include <string>
#include <vector>

#include "platform/Object.h"
#include "platform/Sprite.h"
#include "platform/Ui.h"

class 战斗显示Panel : public eng::Script<战斗显示Panel> {
 public:
  eng::Ref<eng::GameObject> prefabItemDamage普通;  // scene template: one digit
  eng::Ref<eng::GameObject> prefabItemDamage暴击;  // scene template: one digit
  std::vector<std::shared_ptr<const eng::Sprite>> arrayDamageSprite普通;  // digits 0..9
  std::vector<std::shared_ptr<const eng::Sprite>> arrayDamageSprite暴击;  // digits 0..9

 private:
  eng::Ref<eng::Text> textPlayer先机值;
  eng::Ref<eng::Text> textEnemy先机值;

 public:
  void Awake() override;
  void UpdatePlayer先机值(float temp先机值);
  void UpdateEnemy先机值(float temp先机值);
  void ShowDamage(const eng::Ref<eng::GameObject>& typeParentTf,
                  const eng::Ref<eng::GameObject>& typeTf, const std::string& type普攻还是暴击,
                  const std::string& tempDamage);
};
