/*
 * Converts between cells, counted from the top left, and points in a frame whose origin is the
 * container's centre and whose y axis points up. Divide sets the cell size on which the
 * conversions rest.
 */
#include "desk/GridGeometry.h"

#include <algorithm>
#include <cmath>

#include "home/Util.h"

namespace orvanta {
namespace {

// The cell, from 1, that lies at that distance from the grid's edge.
int CellAt(float distance, float cellLength) {
  // Limited before the conversion, since a float beyond the range of int has no defined result.
  // With cells of 100, a distance of 250 gives cell 3 and -1 gives cell 0.
  const float index = std::floor(distance / cellLength);
  return static_cast<int>(Util::LimitValue(index, Util::MIN_NUMBER, Util::MAX_NUMBER)) + 1;
}

}  // namespace

GridGeometry GridGeometry::Divide(Vec2 size, GridMargins margins, float columns, float rows) {
  GridGeometry grid{size, margins};
  // Otherwise the cell size stays zero, which HasCells reports, and nothing is divided by zero.
  if (columns > 0 && rows > 0) grid.cellSize = {grid.LayoutSize().x / columns, grid.LayoutSize().y / rows};
  return grid;
}

Vec2 GridGeometry::LayoutSize() const {
  return size - Vec2{margins.left + margins.right, margins.top + margins.bottom};
}

GridGeometry GridGeometry::Centered() const {
  const Vec2 half = (size - LayoutSize()) * 0.5f;
  return {size, {half.y, half.y, half.x, half.x}, cellSize};
}

Vec2 GridGeometry::GetPositionByGridPos(GridCell origin, GridSpan span) const {
  // A block of two columns from column 2, with cells of 100, has its centre 200 from the left
  // margin.
  const float across = (origin.x - 1.0f + span.columns / 2.0f) * cellSize.x;
  const float down = (origin.y - 1.0f + span.rows / 2.0f) * cellSize.y;
  return {std::floor(across - size.x / 2) + margins.left, std::floor(size.y / 2 - down) - margins.top};
}

GridCell GridGeometry::GetGridPosByPosition(Vec2 point) const {
  if (!HasCells()) return {};
  return {CellAt(point.x + size.x / 2 - margins.left, cellSize.x),
          CellAt(size.y / 2 - margins.top - point.y, cellSize.y)};
}

GridSpan GridGeometry::SpanOf(Vec2 itemSize) const {
  if (!HasCells()) return {};
  // One unit less keeps an exact fit from spilling over: 200 in cells of 100 needs 2 cells, not 3.
  return {std::max(1, CellAt(itemSize.x - 1, cellSize.x)), std::max(1, CellAt(itemSize.y - 1, cellSize.y))};
}

GridCell CellOfPlace(int place, int columns) {
  columns = std::max(1, columns);
  // Place 6 in four columns is column 2 of row 2.
  return {(place - 1) % columns + 1, (place - 1) / columns + 1};
}

void StretchChildPositions(const LayerRef& container, Vec2 oldSize) {
  if (oldSize.x != 0 && oldSize.y != 0) {
    const Vec2 factor{container.GetWidth() / oldSize.x, container.GetHeight() / oldSize.y};
    for (const LayerRef& child : container.GetLayers()) {
      const auto [x, y, z] = child.GetPosition();
      child.SetPosition(x * factor.x, y * factor.y, z);
    }
  }
  container.InitOriginLayout(true);
}

}  // namespace orvanta
