#pragma once

#include <algorithm>
#include <cmath>

#include "engine/Geometry.h"

namespace orvanta {

// To the nearest whole pixel. Centred boxes of odd size lie on halves, so the tie is kept clear of rounding
// noise.
inline float Snap(float value) { return std::floor(value + 0.51f); }
inline Vec2 Snap(Vec2 point) { return {Snap(point.x), Snap(point.y)}; }
inline Box Snap(const Box& box) { return {Snap(box.min), Snap(box.max)}; }

// Where the screen lies in a window that may have another shape. Pixels count from the top left, y down.
struct Viewport {
  Vec2 window{kScreenWidth, kScreenHeight};

  // Pixels to a unit.
  float Scale() const { return std::min(window.x / kScreenWidth, window.y / kScreenHeight); }
  Box Screen() const {
    const Vec2 size = Snap(Vec2{kScreenWidth, kScreenHeight} * Scale());
    const Vec2 corner = Snap((window - size) * 0.5f);
    return {corner, corner + size};
  }
  Vec2 ToScreenUnits(Vec2 pixel) const { return (pixel - Screen().min) * (1 / Scale()); }
};

}  // namespace orvanta
