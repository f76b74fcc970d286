/*
 * Aims each cell either at its child's present position or, when it trails too far, at a point
 * within reach of its neighbour.
 */
#include "layouts/LinkLayout.h"

#include "layouts/Cells.h"

namespace orvanta {
namespace {

// False when the cell is within reach of its neighbour, or has none.
bool PullCell(const LayoutCell& cell, const LayoutCell& neighbour, float reach) {
  if (!neighbour || GetCellDistance(cell, neighbour) <= reach) return false;
  KeepAtDistance(cell, neighbour, reach);
  return true;
}

}  // namespace

ClassRecord LinkLayout::Record() { return DescribeLayout<LinkLayout>("LinkLayout"); }

void LinkLayout::RecalcCellLayout(const LayoutCell& cell, const LayerRef& layer, int index,
                                  const LayoutPass& pass) {
  // With child 3 pressed, child 2 follows 3 and child 4 follows 3 as well. Child 0 has none before
  // it, so it follows child 1.
  const bool followsNext = index == 0 || index < pass.selection;
  const LayoutCell neighbour = NativeLayout().GetCell(followsNext ? index + 1 : index - 1);
  if (index == pass.selection || !PullCell(cell, neighbour, layer.GetWidth()))
    SetTarget(cell, layer.GetPosition());
}

}  // namespace orvanta
