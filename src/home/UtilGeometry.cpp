/*
 * Does the arithmetic of rectangles, layers and the camera. Rectangles come in two conventions:
 * UnionRect and IntersectRect take top as the smaller y, while the InverseY functions take it as
 * the larger one, so a box must be swapped before it passes from one group to the other.
 */
#include <cmath>
#include <numbers>

#include "home/HomeAppConst.h"
#include "home/Util.h"

namespace orvanta::Util {

// Halves go up, also below zero: -2.5 gives -2, where std::round would give -3.
float Round(float x) { return std::floor(x + 0.5f); }

float Hypot(float x, float y) {
  return std::max(std::abs(x), std::abs(y)) >= MAX_NUMBER ? MAX_NUMBER : std::hypot(x, y);
}

// With a factor of 1 an input of 0.5 gives 0.75. Above an input of 1 the base is negative, and pow
// then gives NaN unless the exponent is whole.
float GetDecInterpolation(float factor, float input) { return 1 - std::pow(1 - input, 2 * factor); }

float GetScreenRatio() { return DEFAULT_SCREEN_HEIGHT / DEFAULT_SCREEN_WIDTH; }

float GetCameraDistance(float fieldOfView) {
  // The field of view is in degrees. At 90 the tangent is 1, so the distance is half the screen's
  // height.
  const float halfAngle = fieldOfView / 2 * std::numbers::pi_v<float> / 180;
  return DEFAULT_SCREEN_HEIGHT / 2 / std::tan(halfAngle);
}

Vec2 GetCenter(const Rect& rect) { return {(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2}; }

std::string RectToString(const Rect& rect) {
  const auto whole = [](float value) { return std::lround(std::trunc(value)); };
  return Format("left = %ld,\t top = %ld,\t right = %ld,\t bottom = %ld", whole(rect.left), whole(rect.top),
                whole(rect.right), whole(rect.bottom));
}

Rect UnionRect(const Rect& a, const Rect& b) {
  return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
          std::max(a.bottom, b.bottom)};
}

std::optional<Rect> IntersectRect(const Rect& a, const Rect& b) {
  const Rect shared{std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
                    std::min(a.bottom, b.bottom)};
  // Rectangles that merely touch at an edge share nothing.
  if (shared.left >= shared.right || shared.top >= shared.bottom) return std::nullopt;
  return shared;
}

Rect GetLayerBoundingBox(const LayerRef& layer) {
  const Box box = Box::Around(layer.GetPosition().xy(), layer.GetSize());
  return {box.min.x, box.min.y, box.max.x, box.max.y};
}

Rect GetPageBoundingBox(const LayerRef& page) {
  Rect box;
  for (const LayerRef& layer : page.GetLayers()) box = UnionRect(box, GetLayerBoundingBox(layer));
  return box;
}

Rect UnionRectInverseY(const Rect& a, const Rect& b) {
  return {std::min(a.left, b.left), std::max(a.top, b.top), std::max(a.right, b.right),
          std::min(a.bottom, b.bottom)};
}

// The inner one lies inside when joining it leaves the outer one unchanged, so equal rectangles
// count as inside.
bool RectInRect(const Rect& inner, const Rect& outer) { return UnionRectInverseY(inner, outer) == outer; }

Rect GetChildBoundingBox(const LayerRef& layer, const LayerRef& excluded) {
  Rect box;
  for (const LayerRef& child : layer.GetLayers()) {
    if (child == excluded) continue;
    Rect childBox = GetLayerBoundingBox(child);
    // The layer's box has its smaller y as top, and the union below needs the larger one there.
    std::swap(childBox.top, childBox.bottom);
    box = UnionRectInverseY(box, childBox);
  }
  return box;
}

Vec3 GetAbsolutePosition(const LayerRef& layer) {
  // Positions are summed up to the outermost layer, which is measured from the centre of its
  // page's bounding box.
  if (const LayerRef parent = layer.GetParent()) return GetAbsolutePosition(parent) + layer.GetPosition();
  const Vec2 center = GetCenter(GetPageBoundingBox(GetOwnerPage(layer)));
  return layer.GetPosition() - Vec3{center.x, center.y, 0};
}

}  // namespace orvanta::Util
