#pragma once

#include <algorithm>
#include <cmath>

#include "engine/Geometry.h"

// The dock bar's one column.
namespace orvanta::DockbarRows {

inline constexpr float kPitch = 140;

// Where the item at that place, from 0, stands in the list.
inline Vec3 PositionOf(int place) { return {0, (kScreenHeight - kPitch) / 2 - kPitch * place, 0}; }

// How far a list of that many scrolls: until its last item stands on the fifth row, since a dock menu would
// cover it any lower.
inline float ScrollRange(int itemCount) {
  constexpr int kClearRows = 5;
  return kPitch * std::max(0, itemCount - kClearRows);
}

// The index, from 1, of a drop whose top edge is that far below the top of the screen. It may lie past the
// last item.
inline int InsertIndexAt(float top, float scrollOffset) {
  return std::max(1, 1 + static_cast<int>(std::floor((top + std::abs(scrollOffset)) / kPitch + 0.5f)));
}

}  // namespace orvanta::DockbarRows
