#pragma once
// The boss list: one button per boss with its lock and cleared icons; a boss
// that may be challenged opens the preview.
#include <vector>

#include "platform/Object.h"
#include "platform/Ui.h"

class 挑战Panel : public eng::Script<挑战Panel> {
 public:
  eng::Ref<eng::GameObject> go信息panel;              // scene: the preview, carrying 信息Panel
  std::vector<eng::Ref<eng::Button>> listButton;      // scene: ladder order
  std::vector<eng::Ref<eng::Image>> listImageLock;    // scene: ladder order
  std::vector<eng::Ref<eng::Image>> listImage已通关;  // scene: ladder order

  void Awake() override;
  void RefreshUI();

 private:
  void InitUI();
  void OnButtonClick(int index);
};
