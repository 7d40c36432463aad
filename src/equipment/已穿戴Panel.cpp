/*
 * Fills the worn-item popup from the record in one worn slot: SetData fetches the record, and the
 * display steps then read it through the shared equipment helpers.
 */
#include "equipment/已穿戴Panel.h"

using namespace equipment;

void 已穿戴Panel::SetData(int slot) {
  indexEquip位置 = slot;
  dataGood = WornPiece(slot);
  // The display steps dereference the record unchecked, so an empty slot has to stop here.
  if (!dataGood) {
    gameObject().SetActive(false);
    return;
  }
  RefreshUI();
}

void 已穿戴Panel::RefreshUI() {
  Show(textName, OrEmpty(dataGood->name));
  Show(text售价, "售价:" + std::to_string(dataGood->money));
  Attribute显示逻辑();
  Attribute附加显示逻辑();
  Gem显示逻辑();
  Equip品质显示逻辑();
}

void 已穿戴Panel::Attribute显示逻辑() {
  Show(text基础属性, BaseLabel(indexEquip位置) + ":+" + std::to_string(dataGood->attribute),
       kWhite);
}

void 已穿戴Panel::Attribute附加显示逻辑() {
  const eng::Ref<eng::Text> no[3] = {textAttribute附加No1, textAttribute附加No2,
                                     textAttribute附加No3};
  ShowAppraisedExtras(*dataGood, no, list附加属性, "");
}

void 已穿戴Panel::Gem显示逻辑() { ShowGemStages(*dataGood, listGem, true); }

void 已穿戴Panel::Equip品质显示逻辑() { ShowQuality(*dataGood, text品质); }
