#include "platform/Camera.h"

#include "platform/World.h"

namespace eng {

Camera::Camera(const Camera& o)
    : Script(o),
      orthographicSize(o.orthographicSize),
      aspect(o.aspect),
      nearClipPlane(o.nearClipPlane),
      farClipPlane(o.farClipPlane),
      isMain(o.isMain) {}

// Also covers a camera freed without a destroy step (removed in its own
// creation step, or a world torn down without Quit).
Camera::~Camera() { Unregister(); }

Vec3 Camera::WorldToViewportPoint(const Vec3& worldPoint) const {
  const GameObject& self = gameObject();
  const Vec3 local = self.rotation().Inverse().Rotate(worldPoint - self.position());
  const float halfHeight = orthographicSize;
  const float halfWidth = orthographicSize * aspect;
  return {local.x / (2.f * halfWidth) + 0.5f, local.y / (2.f * halfHeight) + 0.5f, local.z};
}

void Camera::Awake() {
  if (!isMain) return;
  Unregister();
  registeredIn_ = &world();
  registeredIn_->mainCamera = this;
}

void Camera::OnDestroy() { Unregister(); }

void Camera::Unregister() {
  if (registeredIn_ != nullptr && registeredIn_->mainCamera == this)
    registeredIn_->mainCamera = nullptr;
  registeredIn_ = nullptr;
}

}  // namespace eng
