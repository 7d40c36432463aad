#pragma once
// The sword-move screen: four moves, each raising attack, defence, HP or crit
// rate; a level also makes the move's strike cheaper in initiative and its
// attack animation faster.
#include <array>
#include <string>

#include "data/Data招式.h"
#include "progression/TechniquePanel.h"

class 招式Panel : public eng::Script<招式Panel, TechniquePanel> {
 public:
  static constexpr float k先机值PerLevel = -0.1f;
  static constexpr float kSkillSpeedPerLevel = 0.02f;

 private:
  Data招式List list招式;
  std::array<std::string, 4> arrayTypeAttributeName{"攻击力", "防御力", "生命值", "暴击率"};
  std::array<int32_t, 4> arrayTypeAttributeAdd{4, 2, 20, 2};

 public:
  eng::Ref<eng::Text> textTypeAttributeName;  // scene: label of the attribute the entry raises
  eng::Ref<eng::Text> text先机值;             // scene: initiative spent per strike
  eng::Ref<eng::Text> textSkillSpeed;         // scene: speed of the attack animation

 protected:
  void KeepList() override;
  int32_t* EntryLevel(int index) const override;
  void AddLevelGain(int index) override;
  void RefreshUI() override;

 private:
  Data招式* Entry(int index) const;
};
