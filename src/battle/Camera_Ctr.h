#pragma once
// Makes the camera follow the player at a fixed offset, with smoothing.
#include "platform/Math.h"
#include "platform/Object.h"

class Camera_Ctr : public eng::Script<Camera_Ctr> {
 private:
  eng::Ref<eng::GameObject> playerTf;
  eng::Vec3 offset{};

 public:
  void Awake() override;
  void Update() override;
};
