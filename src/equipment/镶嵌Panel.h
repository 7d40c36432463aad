#pragma once
// The gem inlay screen: a worn slot, then one of its two gem kinds; a bag gem
// of exactly the next stage's level opens the confirm screen.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/Object.h"
#include "platform/Sprite.h"
#include "platform/Ui.h"

class 镶嵌Panel : public eng::Script<镶嵌Panel> {
 public:
  using SpritePtr = std::shared_ptr<const eng::Sprite>;

  eng::Ref<eng::GameObject> go最终镶嵌Panel;     // scene
  std::vector<eng::Ref<eng::Button>> listEquip;  // scene: index = worn slot
  std::vector<eng::Ref<eng::Button>> listGem;    // scene: "1号宝石", "2号宝石"
  eng::Ref<eng::GameObject> go宝石选择Panel;     // scene
  eng::Ref<eng::Image> iconNo1;                  // scene
  eng::Ref<eng::Image> iconNo2;                  // scene
  SpritePtr sprite生命宝石, sprite攻击宝石, sprite防御宝石, sprite暴击宝石, sprite命中宝石,
      sprite破击宝石, sprite抗暴宝石, sprite闪避宝石, sprite格挡宝石;  // scene
  eng::Ref<eng::Text> text装备提示;        // scene: carries 装备提示
  eng::Ref<eng::Text> textGem提示_已镶嵌;  // scene
  eng::Ref<eng::Text> textGem提示_应镶嵌;  // scene
  eng::Ref<eng::Text> textGem提示Num;      // scene

 private:
  std::optional<std::string> currentGemType;
  std::string gemTypeNo1;
  std::string gemTypeNo2;
  int currentEquipIndex = -1;
  int currentIndexForData = 0;
  int 应镶嵌几段宝石 = 0;

 public:
  void Awake() override;
  // Resets the screen: no slot chosen, markers, gem panel and texts hidden.
  void InitUI();
  // Shows slot `indexEquip`'s current state again, without a cue (the
  // confirm's refusal).
  void ShowSlotAgain(int indexEquip);

 private:
  void OnButtonChoseEquip(int indexEquip);
  void Equip选择逻辑(int indexEquip, bool withCue = true);
  void Equip宝石情况显示逻辑();
  void OnButtonChoseGem(const std::string& typeGem);
  bool 检查背包里是否有能镶嵌的宝石();
  const SpritePtr& SpriteOf(const std::string& kind) const;
};
