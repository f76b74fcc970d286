#pragma once

#include <optional>

#include "home/Util.h"

// The boxes of a 3D room. In all of them y runs up: `top` is the larger.
namespace orvanta {

// Around the layer's absolute position; rotation and scale do not count.
Util::Rect GetLayerAbsoluteBoundingBox(const LayerRef& layer);

// What the camera sees of the plane at depth z through a box that stands straight before it at depth 0. The
// result has the screen's shape, whatever the box's width.
Util::Rect GetZAppliedBoundingBox(const Util::Rect& box, float z);

// Nothing for boxes that do not overlap.
std::optional<Util::Rect> IntersectRect(const Util::Rect& a, const Util::Rect& b);

}  // namespace orvanta
