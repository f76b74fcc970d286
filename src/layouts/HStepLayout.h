#pragma once

#include "layouts/CenteringLayout.h"

namespace orvanta {

// An endless carousel of fixed slots. Dragging a child a little to one side turns it by one slot.
class HStepLayout : public CenteringLayout {
 public:
  static ClassRecord Record();

  void RecalcCellLayout(const LayoutCell& cell, const LayerRef& layer, int index,
                        const LayoutPass& pass) override;

 private:
  void RotateCells(float step);

  bool Initialized = false;
};

}  // namespace orvanta
