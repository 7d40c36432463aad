#pragma once
// How a front end draws a fighter: a jointed figure whose pose follows the
// state of the object's animator. The scene sets the look and which pose each
// animator state shows; front ends read it and know no game class.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/Math.h"
#include "platform/Object.h"

namespace eng {

enum class Pose { Idle, Running, Attacking, Struck, Blocking, Dodging, Dying };

class Figure : public Script<Figure> {
 public:
  Color robe{0.5f, 0.5f, 0.5f, 1.f};
  bool headBand = false;
  // Facing (+1 right, -1 left) when the object's forward axis has no x part.
  float facing = 1.f;
  // Animator state name -> pose; states not listed show Idle.
  std::vector<std::pair<std::string, Pose>> poses;

  Pose PoseOf(std::string_view state) const;
};

}  // namespace eng
