// The scrolling ground and the camera: "Main Camera" following the player,
// and the ground object "Ground" that lays its tiles from the template
// "ItemGround".
#include "battle/Camera_Ctr.h"
#include "battle/Ground_Ctr.h"
#include "battle/Item_Ground_Ctr.h"
#include "platform/Camera.h"
#include "scenes/MainScene.h"

namespace {

// Portrait 720 x 1280: 16 units high and 9 wide, so the 15 tiles reach past
// both edges of the view.
constexpr float kViewHalfHeight = 8.f;
constexpr float kViewAspect = 720.f / 1280.f;

void BuildCamera(eng::World& world) {
  eng::GameObject& cameraObject = world.CreateObject("Main Camera");
  cameraObject.localPosition = {1.f, 3.f, -10.f};  // the player's start + the follow offset
  auto& camera = cameraObject.AddComponent<eng::Camera>();
  camera.orthographicSize = kViewHalfHeight;
  camera.aspect = kViewAspect;
  camera.nearClipPlane = 0.3f;
  camera.farClipPlane = 1000.f;
  camera.isMain = true;
  cameraObject.AddComponent<Camera_Ctr>();
}

}  // namespace

void BuildGroundSection(eng::World& world, MainSceneContext& /*ctx*/) {
  BuildCamera(world);
  eng::GameObject& tile = world.CreateTemplate("ItemGround");
  tile.AddComponent<Item_Ground_Ctr>();
  eng::GameObject& ground = world.CreateObject("Ground");
  ground.AddComponent<Ground_Ctr>().itemGround = tile.ref();
}
