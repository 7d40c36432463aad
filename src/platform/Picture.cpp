/*
 * Takes a picture's local point through world space into the canvas root's space, then adds half
 * the canvas size, moving the origin bottom-left.
 */
#include "platform/Picture.h"

#include "platform/Ui.h"

namespace eng {

std::optional<Vec2> Picture::ToCanvas(const Vec3& local) const {
  const GameObject* root = UiSystem::ScreenCanvasRoot(gameObject());
  if (root == nullptr) return std::nullopt;
  const Canvas* canvas = root->GetComponent<Canvas>();
  const Vec3 p = root->InverseTransformPoint(gameObject().TransformPoint(local));
  return Vec2{p.x + canvas->width * 0.5f, p.y + canvas->height * 0.5f};
}

}  // namespace eng
