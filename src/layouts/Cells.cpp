/*
 * Small helpers that read and write the targets of layout cells, not the layers themselves.
 */
#include "layouts/Cells.h"

namespace orvanta {

std::vector<LayoutCell> CellsOf(const LayoutRef& layout) {
  std::vector<LayoutCell> cells;
  for (int i = 0; i < layout.GetParent().GetLayerCount(); ++i) cells.push_back(layout.GetCell(i));
  return cells;
}

void SetTarget(const LayoutCell& cell, Vec3 position, Vec3 rotation) {
  cell.SetPosition(position);
  cell.SetRotation(rotation);
}

float GetCellDistance(const LayoutCell& a, const LayoutCell& b) {
  return (a.GetPosition() - b.GetPosition()).Length();
}

void KeepAtDistance(const LayoutCell& cell, const LayoutCell& anchor, float distance) {
  const Vec2 from = anchor.GetPosition().xy();
  const float now = GetCellDistance(cell, anchor);
  // Scales the offset from the anchor: with both at z = 0, a cell 3 to the left and a distance of
  // 12 give a factor of 4 and land it 12 to the left.
  const Vec2 offset = now > 0 ? (cell.GetPosition().xy() - from) * (distance / now) : Vec2{distance, 0};
  SetTarget(cell, {from.x + offset.x, from.y + offset.y, 0});
}

}  // namespace orvanta
