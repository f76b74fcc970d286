#pragma once

#include "framework/CellLayout.h"

namespace orvanta {

// The layout of an icon container during a drag: the dragged icon's cell follows it and the others stay. With
// nothing selected, every cell goes back to its origin.
class DragLayout : public CellLayout {
 public:
  static ClassRecord Record();

  void RecalcCellLayout(const LayoutCell& cell, const LayerRef& layer, int index,
                        const LayoutPass& pass) override;
  void RestoreLayout(int index);
  void MoveCell(const LayerRef& layer, int index);
};

}  // namespace orvanta
