#pragma once
// The worn-item popup: a worn piece, read-only, as it was when SetData ran.
#include "data/DataGood.h"
#include "equipment/EquipmentDisplay.h"
#include "platform/Object.h"
#include "platform/Ui.h"

class 已穿戴Panel : public eng::Script<已穿戴Panel> {
 public:
  eng::Ref<eng::Text> text品质;              // scene
  eng::Ref<eng::Text> textName;              // scene
  eng::Ref<eng::Text> text售价;              // scene
  eng::Ref<eng::Text> text基础属性;          // scene
  equipment::TextList listGem;               // scene: gem stage lines
  equipment::TextList list附加属性;          // scene: extra-attribute lines
  eng::Ref<eng::Text> textAttribute附加No1;  // scene
  eng::Ref<eng::Text> textAttribute附加No2;  // scene
  eng::Ref<eng::Text> textAttribute附加No3;  // scene

 private:
  DataGoodPtr dataGood;
  int indexEquip位置 = 0;

 public:
  // Shows the piece worn in `slot`; an empty slot hides the popup.
  void SetData(int indexEquip位置);
  const DataGoodPtr& piece() const { return dataGood; }

 private:
  void RefreshUI();
  void Attribute显示逻辑();
  void Attribute附加显示逻辑();
  void Gem显示逻辑();
  void Equip品质显示逻辑();
};
