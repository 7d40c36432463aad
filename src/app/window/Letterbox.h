#pragma once
// Fitting the portrait reference canvas into an output of any size: uniform
// scale, centred, with bars on the long side. Canvas pixels have their origin
// at the bottom-left with y up; output pixels at the top-left with y down.
#include <algorithm>

#include "platform/Math.h"
#include "platform/Ui.h"

namespace app::window {

inline constexpr float kCanvasWidth = eng::kReferenceWidth;
inline constexpr float kCanvasHeight = eng::kReferenceHeight;

struct Letterbox {
  float scale = 1.f;  // output pixels per canvas pixel
  float offsetX = 0.f, offsetY = 0.f;

  static Letterbox Fit(float outW, float outH) {
    Letterbox lb;
    lb.scale = std::max(0.f, std::min(outW / kCanvasWidth, outH / kCanvasHeight));
    lb.offsetX = (outW - kCanvasWidth * lb.scale) * 0.5f;
    lb.offsetY = (outH - kCanvasHeight * lb.scale) * 0.5f;
    return lb;
  }
  // Canvas point -> output point.
  eng::Vec2 ToOutput(eng::Vec2 c) const {
    return {offsetX + c.x * scale, offsetY + (kCanvasHeight - c.y) * scale};
  }
  // Output point -> canvas point (outside the canvas for points on the bars).
  eng::Vec2 ToCanvas(eng::Vec2 o) const {
    if (scale <= 0.f) return {};
    return {(o.x - offsetX) / scale, kCanvasHeight - (o.y - offsetY) / scale};
  }
  // Canvas rectangle -> output rectangle {x, y (top), w, h}.
  eng::Rect ToOutput(const eng::Rect& r) const {
    const eng::Vec2 topLeft = ToOutput(eng::Vec2{r.x, r.y + r.h});
    return {topLeft.x, topLeft.y, r.w * scale, r.h * scale};
  }
};

}  // namespace app::window
