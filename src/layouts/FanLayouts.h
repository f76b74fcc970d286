#pragma once

#include "framework/CellLayout.h"

// The child selected last stands in front, and the others fan out behind it to both sides. Until one is
// selected they form a plain row or column.
namespace orvanta {

class ListLayout : public CellLayout {
 public:
  static ClassRecord Record();

  // Shifts the plain row.
  float OffsetX = 0;

  void RecalcCellLayout(const LayoutCell& cell, const LayerRef&, int index, const LayoutPass& pass) override;
};

class ListVLayout : public CellLayout {
 public:
  static ClassRecord Record();

  void RecalcCellLayout(const LayoutCell& cell, const LayerRef&, int index, const LayoutPass& pass) override;
};

}  // namespace orvanta
