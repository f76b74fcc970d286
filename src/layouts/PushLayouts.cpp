/*
 * Both layouts handle all cells in one go, during the call for the pressed child, instead of cell
 * by cell. They first aim the cells at where the children are now, then move those that are too
 * close to the pusher. They differ in what happens to the rest and after release.
 */
#include "layouts/PushLayouts.h"

#include <algorithm>

#include "layouts/Cells.h"

namespace orvanta {
namespace {

void InitCells(const LayoutRef& layout) {
  // Without this, distances would be measured between targets left from an earlier pass.
  for (const LayoutCell& cell : CellsOf(layout)) SetTarget(cell, cell.GetLayer().GetPosition());
}

// False when the cell is not in the way.
bool PushCell(const LayoutCell& cell, const LayoutCell& pusher) {
  const float reach = cell.GetLayer().GetWidth();
  if (!pusher || GetCellDistance(cell, pusher) >= reach) return false;
  KeepAtDistance(cell, pusher, reach);
  return true;
}

// The bound is negative in a layer that is smaller than a cell; everything then ends on it.
float Bounded(float value, float bound) { return std::min(std::max(value, -bound), bound); }

}  // namespace

ClassRecord PushLayout::Record() { return DescribeLayout<PushLayout>("PushLayout").Ignores(kTouchMessages); }

void PushLayout::RecalcCellLayout(const LayoutCell&, const LayerRef&, int index, const LayoutPass& pass) {
  // The other children's calls do nothing, so the work is done once per pass.
  if (index == pass.selection) {
    InitCells(NativeLayout());
    PushCells(index, pass);
  } else if (pass.selection == -1 && index == GetParent().GetLayerCount() - 1) {
    // After release the last child's call does the work, with the child selected last as pusher.
    PushCells(NativeLayout().GetLastSelection(), pass);
  }
}

void PushLayout::PushCells(int pusher, const LayoutPass& pass) const {
  const LayoutRef layout = NativeLayout();
  for (int i = 0; i < GetParent().GetLayerCount(); ++i) {
    // The pusher is left out because its distance to itself is zero, which would count as in the
    // way.
    if (i != pusher) PushCell(layout.GetCell(i), layout.GetCell(pusher));
  }
  // Half the room left over: a layer 400 wide with cells of 100 allows 150 to each side of the
  // middle.
  const Vec2 bound = (GetParent().GetSize() - Vec2{pass.cellWidth, pass.cellHeight}) * 0.5f;
  for (const LayoutCell& cell : CellsOf(layout)) {
    const Vec3 target = cell.GetPosition();
    cell.SetPosition({Bounded(target.x, bound.x), Bounded(target.y, bound.y), target.z});
  }
}

ClassRecord PushSpringLayout::Record() {
  return DescribeForwardingLayout<PushSpringLayout>("PushSpringLayout");
}

void PushSpringLayout::RecalcCellLayout(const LayoutCell&, const LayerRef&, int index,
                                        const LayoutPass& pass) {
  const LayoutRef layout = NativeLayout();
  if (pass.selection == -1) layout.RestoreCell(index);
  if (index != pass.selection) return;

  InitCells(layout);
  for (int i = 0; i < GetParent().GetLayerCount(); ++i) {
    // PushCell moves the cell as it tests it; only a cell that was not in the way goes back to its
    // slot.
    if (i != index && !PushCell(layout.GetCell(i), layout.GetCell(index))) layout.RestoreCell(i);
  }
}

}  // namespace orvanta
