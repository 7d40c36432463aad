#pragma once
// A shape placed by its object's transform instead of a rect transform.
//
// Under a screen canvas a world unit is a reference pixel: with the canvas
// root at the origin and scale 1, world (0, 0) is the canvas' centre. A
// picture is drawn at its object's world position, rotation and scale, in
// tree order with the widgets, and never takes the pointer.
#include <optional>

#include "platform/Math.h"
#include "platform/Object.h"

namespace eng {

class Picture : public Script<Picture> {
 public:
  enum class Shape {
    Circle,  // an ellipse filling the size box
    Bar,     // the size box itself
  };
  Shape shape = Shape::Circle;
  Vec2 size{100.f, 100.f};  // in local units
  Vec2 pivot{0.5f, 0.5f};   // the object's origin inside the size box, 0..1
  Color color{};
  // Circle only: spokes from the centre to the rim in `markColor`, evenly
  // spaced, the first up local +y, so that a turn shows.
  int marks = 0;
  Color markColor{0.f, 0.f, 0.f, 1.f};

  // A point of the size box, (0, 0) its bottom-left and (1, 1) its top-right,
  // in the object's local space.
  Vec3 BoxPoint(float u, float v) const {
    return {(u - pivot.x) * size.x, (v - pivot.y) * size.y, 0.f};
  }
  // A local point of the object in canvas pixels (origin bottom-left, y up),
  // or nothing when the object is not under a screen canvas.
  std::optional<Vec2> ToCanvas(const Vec3& local) const;
};

}  // namespace eng
