#pragma once
// The inlay confirm screen: a bag gem into the next stage of a worn piece.
#include <memory>
#include <string>
#include <vector>

#include "data/DataGood.h"
#include "platform/Object.h"
#include "platform/Sprite.h"
#include "platform/Ui.h"

class 镶嵌Panel;

class 最终镶嵌Panel : public eng::Script<最终镶嵌Panel> {
 public:
  eng::Ref<镶嵌Panel> panel镶嵌;                               // scene
  eng::Ref<eng::GameObject> go镶嵌成功Panel;                   // scene
  std::vector<std::shared_ptr<const eng::Sprite>> listSprite;  // scene: one per worn slot
  eng::Ref<eng::Image> imageEquipIcon;                         // scene
  eng::Ref<eng::Image> imageGemIcon;                           // scene
  eng::Ref<eng::Text> textGemLevel;                            // scene
  eng::Ref<eng::Button> bt镶嵌;                                // scene

 private:
  int equipIndex = 0;
  std::string gemType;
  int gemLevel = 0;
  int indexForData = 0;

 public:
  void Awake() override;
  void SetData(int equipIndex, const std::string& gemType, int gemLevel, int indexForData);
  void OnButton镶嵌();

 private:
  void RefreshUI();
  void UpdateEquipGemAttribute();
  // The confirm's refusal of a slot that changed: the slot's state shown again.
  void RefuseSlot();
};
