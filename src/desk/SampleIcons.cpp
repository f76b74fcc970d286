/*
 * Places sample icons four to a row on the given grid, then gives each its image and its name. The
 * text itself is written by the caller's function.
 */
#include "desk/SampleIcons.h"

#include "engine/Encoding.h"
#include "engine/Log.h"
#include "home/HomeAppUtil.h"

namespace orvanta {
namespace {

// In the order of SampleIcons::Names, because one index picks both the image and the name.
constexpr const char* kImages[] = {"phone_dialer", "email_generic", "browser",
                                   "contacts",     "calculator",    "camera"};
constexpr int kSamplesInARow = 4;
constexpr float kCopyTransparency = 128;

}  // namespace

void SampleIcons::Show(const Names& names, const NameWriter& writeName) const {
  if (!block || !container) return;
  container.DeleteLayerAll();
  for (std::size_t i = 0; i < names.size(); ++i) {
    const GridCell cell = CellOfPlace(i + 1, kSamplesInARow);
    // Tested by cell, not by count: in a grid of 3 columns and 2 rows the fourth sample drops out,
    // while the fifth and sixth still show.
    if (cell.x > columns || cell.y > rows) continue;
    const LayerRef item = i == 0 ? block : block.Duplicate();
    if (item != block) {
      container.AddLayer(item);
      item.SetTransparentRecursive(kCopyTransparency);
    }
    const Vec2 position = grid.GetPositionByGridPos(cell);
    item.SetPosition(position.x, position.y, 0);
    HomeAppUtil::UpdateItemIconLayer(item,
                                     Format("*/shared/widgets/android/icons/ic_launcher_%s.png", kImages[i]));
    writeName(item, Utf8ToCp949(names[i]));
  }
}

}  // namespace orvanta
