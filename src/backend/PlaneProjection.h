#pragma once

#include "backend/Region.h"
#include "backend/Viewport.h"

namespace orvanta {

// Takes a pixel back into a box: 0 to 1 across it from the left, and down it from the top.
struct BoxMapping {
  // Each is a linear form of (x, y, 1). The first two are divided by the third, which is 1 / w.
  Vec3 across, down, nearness{0, 0, 1};

  static BoxMapping Upright(const Box& pixels);
};

// How the camera shows a layer's plane in the window.
class PlaneProjection {
 public:
  PlaneProjection(const Transform& world, const Viewport& viewport);

  // Parallel to the screen, in front of the camera, and neither turned nor mirrored.
  bool IsUpright() const { return upright_; }
  bool IsInFront(Vec2 point) const;
  // For a point that is in front.
  Vec2 ToPixel(Vec2 point) const;
  // For an upright plane.
  Box ToPixels(const Box& box) const;
  // Pixels to a unit along the plane's two axes, about that point.
  Vec2 ScaleAt(Vec2 point) const;

  Region RegionOf(const Box& box, Vec2 radius) const;
  BoxMapping MappingOf(const Box& box) const;

 private:
  Vec3 Apply(Vec2 point) const { return x_ * point.x + y_ * point.y + origin_; }

  // Homogeneous pixels: (x w, y w, w).
  Vec3 x_, y_, origin_;
  bool upright_;
};

// An upright box in pixels with rounded corners, its sides on pixel borders.
Region UprightRegion(const Box& pixels, Vec2 radius);

}  // namespace orvanta
