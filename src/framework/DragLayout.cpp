#include "framework/DragLayout.h"

namespace orvanta {

ClassRecord DragLayout::Record() {
  return DescribeForwardingLayout<DragLayout>("DragLayout")
      .Method("RestoreLayout", "index")
      .Method("MoveCell", "layer, index");
}

void DragLayout::RecalcCellLayout(const LayoutCell& cell, const LayerRef& layer, int index,
                                  const LayoutPass& pass) {
  cell.SetRotation({});
  if (pass.selection == -1) {
    RestoreLayout(index);
  } else if (index == pass.selection) {
    MoveCell(layer, index);
  }
}

void DragLayout::RestoreLayout(int index) { NativeLayout().RestoreCell(index); }

void DragLayout::MoveCell(const LayerRef& layer, int index) {
  const LayoutCell cell = NativeLayout().GetCell(index);
  cell.SetPosition(layer.GetPosition());
  cell.SetRotation({});
}

}  // namespace orvanta
