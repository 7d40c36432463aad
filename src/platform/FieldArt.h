#pragma once
// How a front end draws a piece of the field that is not a fighter: a ground
// tile, or an effect beside the fighter it belongs to (its nearest ancestor
// with a Figure). Set by the scene; copies of a template carry it.
#include "platform/Math.h"
#include "platform/Object.h"

namespace eng {

class FieldArt : public Script<FieldArt> {
 public:
  enum class Kind {
    GroundTile,  // one world unit square, grass on top, soil below it
    Shield,      // an arc in front of the fighter
    Blood,       // drops flying off the fighter
    Slash,       // a crescent sweep at tiltDegrees
    Burst,       // a spinning star, drawn behind the fighters
  };
  Kind kind = Kind::GroundTile;
  Color color{1.f, 1.f, 1.f, 1.f};
  float tiltDegrees = 0.f;
};

}  // namespace eng
