/*
 * Declares the screen that shows what a synthesis takes and yields and performs it on confirm. The
 * selection screen passes the kind and target level through SetData, and the button handler works
 * from that stored pair, using the references that Awake looked up.
 */
#pragma once
// The synthesis confirm screen: two gems of level L - 1 into one of level L.
#include <optional>
#include <string>

#include "equipment/KnapsackPanel.h"
#include "platform/Object.h"
#include "platform/Ui.h"
class 合成Panel;

class 最终合成Panel : public eng::Script<最终合成Panel> {
 private:
  eng::Ref<KnapsackPanel> panelKnapsack;
  eng::Ref<合成Panel> panel合成;
  eng::Ref<eng::GameObject> go合成成功Panel;
  eng::Ref<eng::Text> text合成费用;
  eng::Ref<eng::Image> iconNo1;
  eng::Ref<eng::Text> levelNo1;
  eng::Ref<eng::Image> iconNo2;
  eng::Ref<eng::Text> levelNo2;
  eng::Ref<eng::Image> iconResult;
  eng::Ref<eng::Text> levelResutl;
  eng::Ref<eng::Button> bt合成;
  std::optional<std::string> currentGemType;
  int currentLeve = 0;

 public:
  void Awake() override;
  void SetData(const std::optional<std::string>& typeGem, int typeLevel);

 private:
  void RefreshUI();
  void OnButton合成();
};
