#pragma once
// A loading panel with a progress slider and a text; it does nothing at run
// time (the main scene loads at once, and the loading text is all that shows).
#include "platform/Object.h"
#include "platform/Ui.h"

class LoadPanel : public eng::Script<LoadPanel> {
 public:
  eng::Ref<eng::Slider> loadSlider;  // scene
  eng::Ref<eng::Text> loadText;      // scene

  void Start() override {}
};
