#pragma once

#include "layouts/CenteringLayout.h"

namespace orvanta {

// A fan of covers that rise and shrink with their distance from the one selected last. Those near it show
// their picture again in a child named "Mirror".
class CustomMusicLayout : public CenteringLayout {
 public:
  static ClassRecord Record();

  void RecalcCellLayout(const LayoutCell& cell, const LayerRef& layer, int index, const LayoutPass&) override;
};

}  // namespace orvanta
