#pragma once
// An orthographic camera looking along its own +z axis.
//
// The view is `orthographicSize` world units from its centre to the top edge
// and `orthographicSize * aspect` to the side edges. A camera with `isMain`
// set becomes world.mainCamera when it is created and stops being it when it
// is removed (at the end of that frame; until then its object tests absent).
#include "platform/Math.h"
#include "platform/Object.h"

namespace eng {

class Camera : public Script<Camera> {
 public:
  Camera() = default;
  Camera(const Camera& o);
  Camera& operator=(const Camera&) = delete;
  ~Camera() override;

  float orthographicSize = 5.f;  // half the view height, in world units
  float aspect = 1.f;            // view width / view height
  float nearClipPlane = 0.3f;
  float farClipPlane = 1000.f;
  bool isMain = false;

  // x and y run from 0 to 1 across the view (0.5 at the centre); z is the
  // distance in front of the camera along its forward axis. A camera with a
  // size or aspect of zero gives non-finite x and y.
  Vec3 WorldToViewportPoint(const Vec3& worldPoint) const;

  void Awake() override;
  void OnDestroy() override;

 private:
  void Unregister();
  World* registeredIn_ = nullptr;  // the world whose mainCamera this is
};

}  // namespace eng
