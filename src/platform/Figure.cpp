/*
 * Looks an animator state up in a figure's pose list; the first match wins and Idle is the
 * fallback.
 */
#include "platform/Figure.h"

namespace eng {

Pose Figure::PoseOf(std::string_view state) const {
  for (const auto& [name, pose] : poses)
    if (name == state) return pose;
  return Pose::Idle;
}

}  // namespace eng
