#pragma once
// The detail screen of a bag piece: shows it, appraises it (paying the fee),
// wears it into its slot (swapping out a worn piece) and sells it.
#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "data/DataGood.h"
#include "equipment/EquipmentDisplay.h"
#include "equipment/KnapsackPanel.h"
#include "platform/Object.h"
#include "platform/Ui.h"

class 未穿戴Panel : public eng::Script<未穿戴Panel> {
 private:
  eng::Ref<KnapsackPanel> panelKnapsack;

 public:
  eng::Ref<eng::GameObject> go已穿戴Panel;   // scene
  eng::Ref<eng::Text> text品质;              // scene
  eng::Ref<eng::Text> textName;              // scene
  eng::Ref<eng::Text> text售价;              // scene
  eng::Ref<eng::Text> text基础属性;          // scene
  equipment::TextList listGem;               // scene: gem stage lines
  equipment::TextList list附加属性;          // scene: extra-attribute lines
  eng::Ref<eng::Text> textAttribute附加No1;  // scene
  eng::Ref<eng::Text> textAttribute附加No2;  // scene
  eng::Ref<eng::Text> textAttribute附加No3;  // scene
  eng::Ref<eng::Text> text鉴定费用;          // scene
  eng::Ref<eng::Button> bt鉴定;              // scene
  eng::Ref<eng::Button> bt穿戴;              // scene
  eng::Ref<eng::Button> bt出售;              // scene

 private:
  DataGoodList* tempList = nullptr;  // DataManager's own bag list
  int currentIndex = 0;
  int indexEquip位置 = 0;
  int 鉴定费用 = 0;
  std::array<std::string, 9> array附加属性Type{"攻击力", "防御力", "生命值", "暴击率", "命中率",
                                               "破击率", "抗暴率", "闪避率", "格挡率"};
  std::array<int32_t, 9> array附加属性Attribute{40, 20, 200, 50, 50, 50, 40, 10, 10};
  DataGoodPtr piece_;  // the record SetData showed: every step's "piece"

 public:
  void Awake() override;
  void Update() override;
  void SetData(DataGoodList* tempList, int currentindex, int indexEquip位置);
  // The piece shown (null before SetData).
  const DataGoodPtr& piece() const { return piece_; }

 private:
  void RefreshUI();
  void Attribute显示逻辑();
  void Attribute附加显示逻辑();
  void Gem显示逻辑();
  void Equip品质显示逻辑();
  void 按钮显示逻辑();

  void 装备鉴定费用逻辑();
  void 装备售价逻辑();
  void 装备品质逻辑();
  void 装备基础属性逻辑();
  void 装备随机属性逻辑();
  void UpdateEquip基础属性_附加属性(DataGood& dataGood);

  void OnButton鉴定();
  void OnButton穿戴();
  void OnButton出售();

  // Finds the piece in tempList again (a list may have changed under the
  // open screen) and updates currentIndex; when it is gone, hides the screen.
  bool LocatePiece();
  // Appraised and within the player's level.
  bool Wearable() const;
};
