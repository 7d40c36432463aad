#pragma once
// The shop screen's second script: it holds one scene reference that nothing
// reads, and does nothing.
#include "platform/Object.h"

class ShopPanel : public eng::Script<ShopPanel> {
 public:
  eng::Ref<eng::GameObject> itemShop;  // scene
};
