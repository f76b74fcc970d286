#pragma once

#include "framework/CellLayout.h"

namespace orvanta {

// A chain: each child follows its neighbour on the side of the pressed one, at most its own width behind.
class LinkLayout : public CellLayout {
 public:
  static ClassRecord Record();

  void RecalcCellLayout(const LayoutCell& cell, const LayerRef& layer, int index,
                        const LayoutPass& pass) override;
};

}  // namespace orvanta
