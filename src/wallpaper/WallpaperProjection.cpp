/*
 * Holds a projection to one whole screen that keeps its x, and tells whether a layer's bounding
 * box fits within the box that the projection covers at its page's depth.
 */
#include "wallpaper/WallpaperProjection.h"

#include "framework/ClassRecord.h"
#include "wallpaper/RoomGeometry.h"

namespace orvanta {
namespace {

constexpr Color kMarkerColor{128, 255, 255};
constexpr float kMarkerTransparency = 192;

}  // namespace

ClassRecord WallpaperProjection::Record() {
  return Describe<WallpaperProjection>("WallpaperProjection")
      .Property("PageDepth", &WallpaperProjection::PageDepth)
      .Size(&WallpaperProjection::Width, &WallpaperProjection::Height);
}

void WallpaperProjection::Initialize() {
  SetFill(IsDesignTime());
  if (IsDesignTime()) {
    SetColor(kMarkerColor);
    SetTransparent(kMarkerTransparency);
  }
  AdjustProperty();
}

void WallpaperProjection::AdjustProperty() {
  // An edit of y, z or the size is undone here; x is kept.
  SetPosition(GetPosition().x, 0, 0);
  SetWidth(kScreenWidth);
  SetHeight(kScreenHeight);
}

bool WallpaperProjection::Frames(const LayerRef& layer) const {
  // Both boxes are absolute, so the layer and the projection may have different parents.
  const Util::Rect region = GetZAppliedBoundingBox(GetLayerAbsoluteBoundingBox(*this), PageDepth);
  return Util::RectInRect(GetLayerAbsoluteBoundingBox(layer), region);
}

}  // namespace orvanta
