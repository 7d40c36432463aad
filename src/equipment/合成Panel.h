#pragma once
// The gem synthesis screen: a kind, then a target level L; two gems of that
// kind at level L - 1 open the confirm screen.
#include <optional>
#include <string>
#include <vector>

#include "platform/Object.h"
#include "platform/Ui.h"

class 合成Panel : public eng::Script<合成Panel> {
 private:
  eng::Ref<eng::GameObject> panel级别选择;
  eng::Ref<eng::GameObject> panel最终合成;
  eng::Ref<eng::Text> text提示;

 public:
  std::vector<eng::Ref<eng::Button>> list宝石选择;  // scene: named by gem kind
  std::vector<eng::Ref<eng::Button>> list级别选择;  // scene: named by target level

 private:
  std::optional<std::string> currentGemType;
  int currentLevel = 0;

 public:
  void Awake() override;
  // Resets the screen: the prompt, the markers, the level panel.
  void InitUI();
  // The prompt's refusal: "宝石不够" in red (also the confirm's).
  void Show宝石不够();

 private:
  void OnButton宝石选择(const std::string& type);
  void OnButton级别选择(const std::string& type);
  bool CheckGem() const;
};
