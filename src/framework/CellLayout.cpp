#include "framework/CellLayout.h"

namespace orvanta {

void CellLayout::RecalcCell(const LayoutCell& cell, const LayerRef& child, int index) {
  const LayoutRef layout = NativeLayout();
  RecalcCellLayout(cell, child, index,
                   {layout.GetSelection(), layout.GetCellWidth(), layout.GetCellHeight(), layout.GetRows(),
                    layout.GetColumns()});
}

}  // namespace orvanta
