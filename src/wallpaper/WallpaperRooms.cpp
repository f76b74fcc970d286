// WallpaperController: which icon layout of a room belongs to which desk.
#include <algorithm>

#include "home/Util.h"
#include "wallpaper/WallpaperController.h"

namespace orvanta {

// The 3D lookups work from the lists gathered here, so they are stale until this runs on a new
// page. Without a page the earlier lists stay.
void WallpaperController::Init3DRoomWallpaper() {
  const PageRef page = GetWallpaperPage();
  if (!page) return;
  iconLayouts_ = Util::FindWidgets(page, "IconLayout");

  const std::vector<LayerRef> projections = Util::FindWidgets(page, "WallpaperProjection");
  wallpaperProjections_.assign(projections.begin(), projections.end());
  // Projections at x = 900, 0 and 500 become desks 3, 1 and 2; those at the same x keep the order
  // in which they were found.
  std::stable_sort(
      wallpaperProjections_.begin(), wallpaperProjections_.end(),
      [](const LayerRef& a, const LayerRef& b) { return a.GetPosition().x < b.GetPosition().x; });
  int deskIndex = 0;
  for (const Ref<WallpaperProjection>& projection : wallpaperProjections_) {
    projection->TargetDeskIndex = ++deskIndex;
  }
}

Ref<WallpaperProjection> WallpaperController::GetWallpaperProjection(int deskIndex) const {
  for (const Ref<WallpaperProjection>& projection : wallpaperProjections_) {
    if (projection && projection->TargetDeskIndex == deskIndex) return projection;
  }
  return {};
}

WallpaperController::IconPlace WallpaperController::GetIconLayout(int deskIndex) const {
  switch (Home().currentTemplate) {
    // Found by name, desk 1 being "layout1"; the depth keeps its default of 0.
    case TEMPLATE_2DROOM:
      return {GetWallpaperPage().FindLayer("layout" + std::to_string(deskIndex))};
    case TEMPLATE_3DROOM:
      return FindProjectedLayout(deskIndex);
    default:
      return {};
  }
}

WallpaperController::IconPlace WallpaperController::FindProjectedLayout(int deskIndex) const {
  const Ref<WallpaperProjection> projection = GetWallpaperProjection(deskIndex);
  if (!projection) {
    Log("WallpaperProjection not found.");
    return {};
  }
  // The first layout framed wins, and its absolute z becomes the depth.
  for (const LayerRef& layout : iconLayouts_) {
    if (layout && projection->Frames(layout)) return {layout, Util::GetAbsolutePosition(layout).z};
  }
  return {};
}

float WallpaperController::GetSpaceBetween(int deskA, int deskB) const {
  const LayerRef a = GetWallpaperProjection(deskA), b = GetWallpaperProjection(deskB);
  // Signed, so the left desk comes first: with a screen width W and desks at 0 and W + 120 the gap
  // is 120, but swapped it is -2W - 120.
  return a && b ? b.GetPosition().x - a.GetPosition().x - DEFAULT_SCREEN_WIDTH : 0;
}

}  // namespace orvanta
