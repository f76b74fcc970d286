#pragma once

#include "framework/CellLayout.h"

namespace orvanta {

// Leaves the children to the engine's own rows and columns.
class GridLayout : public CellLayout {
 public:
  static ClassRecord Record();

 private:
  void Arrange() { GetParent().RecalcLayout(); }
};

// The children stay wherever they are put, and turn back upright.
class SimpleLayout : public CellLayout {
 public:
  static ClassRecord Record();

  void RecalcCellLayout(const LayoutCell& cell, const LayerRef& layer, int, const LayoutPass&) override;
};

}  // namespace orvanta
