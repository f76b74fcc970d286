/*
 * Both layouts take their slots from where the children stand on the first pass. Later passes
 * leave the slots alone and change the order of the children in the parent, so that the cells
 * carry them to their new places. One tests which slot lies under the dragged child, the other
 * only compares heights.
 */
#include "layouts/ReorderLayouts.h"

#include <utility>

#include "layouts/Cells.h"

namespace orvanta {
namespace {

constexpr float kCellSpeed = 4;
constexpr float kDraggedTransparency = 127;
constexpr float kDraggedScale = 1.1f;

// Marks the child as the one that is being moved; RestoreLayout takes the mark off.
void MoveCell(const LayerRef& layer) {
  layer.SetTransparent(kDraggedTransparency);
  layer.SetScale(kDraggedScale, kDraggedScale, 1);
}

void RestoreLayout(const LayerRef& layer) {
  layer.SetTransparent(0);
  layer.SetScale(1, 1, 1);
}

Vec3 OnColumn(const LayerRef& layer) { return {0, layer.GetPosition().y, layer.GetPosition().z}; }

}  // namespace

ClassRecord ObjectListLayout::Record() {
  return DescribeLayout<ObjectListLayout>("ObjectListLayout")
      .Property("Initialized", &ObjectListLayout::Initialized);
}

void ObjectListLayout::RecalcCellLayout(const LayoutCell& cell, const LayerRef& layer, int index,
                                        const LayoutPass& pass) {
  const LayoutRef layout = NativeLayout();
  // Runs once per layout object, before anything can be dragged out of its slot by this code.
  if (!std::exchange(Initialized, true)) {
    for (const LayoutCell& each : CellsOf(layout)) {
      SetTarget(each, each.GetLayer().GetPosition(), each.GetLayer().GetRotation());
    }
    layout.SetCellSpeed(kCellSpeed);
  }
  cell.SetRotation({});
  // Nothing is pressed: the mark comes off and the child returns to its slot.
  if (pass.selection == -1) {
    RestoreLayout(layer);
    layout.RestoreCell(index);
  } else if (index == pass.selection) {
    Drag(cell, layer);
  }
}

void ObjectListLayout::Drag(const LayoutCell& cell, const LayerRef& layer) const {
  MoveCell(layer);
  const bool moved = ReplaceCell() != -1;
  // Comes after ReplaceCell, which needs the targets as they were, and resets the dragged child's
  // cell too.
  for (int i = 0; i < GetParent().GetLayerCount(); ++i) NativeLayout().RestoreCell(i);
  // Without a swap the cell follows the finger. After one, this index belongs to another child,
  // which must not be sent there.
  if (!moved) cell.SetPosition(layer.GetPosition());
}

int ObjectListLayout::ReplaceCell() const {
  const LayerRef parent = GetParent();
  const int from = NativeLayout().GetLastSelection();
  const LayerRef dragged = parent.GetLayer(from);
  for (int to = 0; to < parent.GetLayerCount(); ++to) {
    const Box slot =
        Box::Around(NativeLayout().GetCell(to).GetPosition().xy(), parent.GetLayer(to).GetSize());
    // Its own slot does not count, or a child that has hardly moved would be inserted again.
    if (to == from || !slot.Contains(dragged.GetPosition().xy())) continue;
    // The dragged child goes in before the one named. From 1 to 3 that is child 4, since the
    // children between move down by one; from 3 to 1 it is child 1 itself.
    parent.InsertLayer(dragged, parent.GetLayer(to > from ? to + 1 : to));
    return to;
  }
  return -1;
}

ClassRecord OrderedListLayout::Record() {
  return DescribeLayout<OrderedListLayout>("OrderedListLayout")
      .Property("Initialized", &OrderedListLayout::Initialized);
}

void OrderedListLayout::RecalcCellLayout(const LayoutCell&, const LayerRef& layer, int index,
                                         const LayoutPass&) {
  const LayoutRef layout = NativeLayout();
  if (!std::exchange(Initialized, true)) {
    for (const LayoutCell& each : CellsOf(layout)) SetTarget(each, OnColumn(each.GetLayer()));
    layout.SetCellSpeed(kCellSpeed);
  }
  // Undoes sideways dragging on every pass, so only the height counts.
  layer.SetPosition(OnColumn(layer));
  if (index != layout.GetLastSelection()) return;

  // With slots at 100, 0 and -100, child 0 dragged to -50 finds child 2 and goes in before it, as
  // the new child 1.
  const LayerRef below = FirstChildBelow(layer.GetPosition().y);
  // If the child found is the dragged one or its next sibling, the order is already right and
  // nothing is inserted.
  if (below != layer && below != GetParent().GetLayer(index + 1)) GetParent().InsertLayer(layer, below);
}

LayerRef OrderedListLayout::FirstChildBelow(float y) const {
  for (const LayoutCell& cell : CellsOf(NativeLayout())) {
    if (cell.GetPosition().y < y) return cell.GetLayer();
  }
  // Below all slots there is no child to name, and the empty reference stands for that.
  return {};
}

}  // namespace orvanta
