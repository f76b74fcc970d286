#include "wallpaper/RoomGeometry.h"

#include "home/HomeAppConst.h"

namespace orvanta {
namespace {

Util::Rect RectAround(Vec2 center, Vec2 size) {
  const Box box = Box::Around(center, size);
  return {box.min.x, box.max.y, box.max.x, box.min.y};
}

Util::Rect SwapTopAndBottom(const Util::Rect& rect) { return {rect.left, rect.bottom, rect.right, rect.top}; }

}  // namespace

Util::Rect GetLayerAbsoluteBoundingBox(const LayerRef& layer) {
  return RectAround(Util::GetAbsolutePosition(layer).xy(), layer.GetSize());
}

Util::Rect GetZAppliedBoundingBox(const Util::Rect& box, float z) {
  const float distance = Util::GetCameraDistance(DEFAULT_FOV);
  // In this order a depth of 0 gives exactly the screen, so that a layout that fills it still fits.
  const float height = (box.top - box.bottom) * (1 - z / distance);
  return RectAround(Util::GetCenter(box), {height * DEFAULT_SCREEN_WIDTH / DEFAULT_SCREEN_HEIGHT, height});
}

std::optional<Util::Rect> IntersectRect(const Util::Rect& a, const Util::Rect& b) {
  const std::optional<Util::Rect> shared = Util::IntersectRect(SwapTopAndBottom(a), SwapTopAndBottom(b));
  if (!shared) return std::nullopt;
  return SwapTopAndBottom(*shared);
}

}  // namespace orvanta
