#include "layouts/LinkLayout.h"

#include "layouts/Cells.h"

namespace orvanta {

ClassRecord LinkLayout::Record() { return DescribeLayout<LinkLayout>("LinkLayout"); }

void LinkLayout::RecalcCellLayout(const LayoutCell& cell, const LayerRef& layer, int index,
                                  const LayoutPass& pass) {
  const bool followsNext = index == 0 || index < pass.selection;
  const LayoutCell neighbour = NativeLayout().GetCell(followsNext ? index + 1 : index - 1);
  if (index != pass.selection && neighbour && GetCellDistance(cell, neighbour) > layer.GetWidth()) {
    KeepAtDistance(cell, neighbour, layer.GetWidth());
  } else {
    SetTarget(cell, layer.GetPosition());
  }
}

}  // namespace orvanta
