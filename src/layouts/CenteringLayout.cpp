/*
 * Tells the parent layer which child is in the middle, asking the layer's own class first and then
 * what is attached to it; with neither, nothing happens.
 */
#include "layouts/CenteringLayout.h"

namespace orvanta {

void CenteringLayout::AnnounceCenter(int index) const {
  const LayerRef parent = GetParent();
  ICellSelection* listener = parent.As<ICellSelection>();
  if (!listener) listener = parent.Find<ICellSelection>();
  if (listener) listener->SetSelectedCellIndex(index);
}

void CenteringLayout::NoteCenter(const LayoutCell& cell, const LayerRef& layer, int index) {
  if (cell.GetPosition().x != 0) return;
  centerLayer = layer;
  centerIndex = index;
}

}  // namespace orvanta
