// The scrolling ground and the camera: "Main Camera" following the player,
// and the ground object "Ground" that lays its tiles from the template
// "ItemGround".
#include "battle/Camera_Ctr.h"
#include "battle/Ground_Ctr.h"
#include "battle/Item_Ground_Ctr.h"
#include "platform/Camera.h"
#include "platform/FieldArt.h"
#include "scenes/MainScene.h"
#include "scenes/SceneUi.h"

namespace {

using scene_ui::kViewAspect;
using scene_ui::kViewHalfHeight;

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
  auto& art = tile.AddComponent<eng::FieldArt>();
  art.kind = eng::FieldArt::Kind::GroundTile;
  art.color = {0.53f, 0.39f, 0.25f, 1.f};
  eng::GameObject& ground = world.CreateObject("Ground");
  ground.AddComponent<Ground_Ctr>().itemGround = tile.ref();
}
