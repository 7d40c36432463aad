#pragma once
// The inner-art screen: six arts, each raising one of the player's rates.
#include <array>
#include <string>

#include "data/Data心法.h"
#include "progression/TechniquePanel.h"

class 心法Panel : public eng::Script<心法Panel, TechniquePanel> {
 private:
  Data心法List list心法;
  std::array<std::string, 6> arrayAttributeType{
      "暴击:", "命中:", "破击:", "抗暴:", "闪避:", "格挡:"};

 public:
  eng::Ref<eng::Text> textAttributeType;  // scene: label of the rate the entry raises

 protected:
  void KeepList() override;
  int32_t* EntryLevel(int index) const override;
  void AddLevelGain(int index) override;
  void RefreshUI() override;

 private:
  Data心法* Entry(int index) const;
};
