#pragma once
// One ground tile: once it is out of the main camera's view and more than 6
// units behind the player, it is replaced by a copy 7 units ahead of him.
#include "platform/Object.h"

namespace eng {
class Camera;
}

class Item_Ground_Ctr : public eng::Script<Item_Ground_Ctr> {
 private:
  eng::Ref<eng::GameObject> tfPlayer;

 public:
  void Awake() override;
  void Update() override;

 private:
  void 根据距离删除_增加Ground();
  // Whether the object's position lies inside the camera's view volume; false
  // without a live camera.
  static bool IsCameraVisible(const eng::Camera* testCamera, const eng::GameObject& testGo);
};
