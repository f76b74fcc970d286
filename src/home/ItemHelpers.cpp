/*
 * Converts item types to and from their text names, packs a dragged item into drag arguments, and
 * orders or flattens layers by position. The functions share no state beyond the constant table of
 * type names, which serves both directions of the conversion.
 */
#include <algorithm>

#include "home/HomeAppUtil.h"
#include "home/Util.h"

namespace orvanta::HomeAppUtil {
namespace {

constexpr std::pair<int, std::string_view> kItemTypeTexts[] = {
    {ITEM_APP, "AppIcon"},   {ITEM_WIDGET, "Widget"},          {ITEM_EXT_WIDGET, "ExtWidget"},
    {ITEM_FOLDER, "Folder"}, {ITEM_LIVE_FOLDER, "LiveFolder"}, {ITEM_SHORTCUT, "Shortcut"},
};

}  // namespace

int StringToItemType(std::string_view text) {
  // The match is exact, including case: "Folder" gives ITEM_FOLDER, "folder" ITEM_UNKNOWN.
  for (const auto& [type, typeText] : kItemTypeTexts) {
    if (typeText == text) return type;
  }
  return ITEM_UNKNOWN;
}

std::string ItemTypeToString(int itemType) {
  for (const auto& [type, typeText] : kItemTypeTexts) {
    if (type == itemType) return std::string(typeText);
  }
  return "";
}

std::optional<DragEventArgs> MakeDragArgumentTable(const LayerRef& source, const LayerRef& item, float x,
                                                   float y) {
  const HomeItem* record = item.Find<HomeItem>();
  if (!record) {
    source.Log("Error: invalid argument");
    return std::nullopt;
  }
  // The values follow the field order of DragEventArgs. The operation is left at kNone for the
  // target to set.
  return DragEventArgs{source, item, x, y, record->refItemID, record->refItemAppID, record->refItemType};
}

void SortLayersByXPos(std::vector<LayerRef>& layers) {
  std::ranges::stable_sort(layers, {}, [](const LayerRef& layer) { return layer.GetPosition().x; });
}

void SortLayersByYPos(std::vector<LayerRef>& layers) {
  // The y axis points up, so the negated key puts the topmost layer first: y 120 and 40 sort as
  // -120 and -40. Layers at equal heights keep their order.
  std::ranges::stable_sort(layers, {}, [](const LayerRef& layer) { return -layer.GetPosition().y; });
}

void MoveToZ0(const LayerRef& layer) {
  const float camera = Util::GetCameraDistance(DEFAULT_FOV);
  const float distance = camera - Util::GetAbsolutePosition(layer).z;
  // Beside or behind the camera a layer has no place on the screen to keep.
  const float spread = distance > 0 ? camera / distance : 1;
  const Vec3 position = layer.GetPosition();
  layer.SetPosition(position.x * spread, position.y * spread, 0);
}

}  // namespace orvanta::HomeAppUtil
