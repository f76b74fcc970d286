/*
 * A grid of taken and free cells, counted from 1 and stored row by row, answers where a block of a
 * given span still fits. Take marks cells; both searches then draw on FreeOrigins, which tries
 * every cell as a block's origin through ExistsCellsSpace. One search keeps the first origin
 * found, the other ranks them all by ring and distance around a point.
 */
#include "desk/CellsTable.h"

#include <algorithm>
#include <cstdlib>
#include <tuple>

namespace orvanta {
namespace {

// The counts come from a theme, and a table is made for every search.
constexpr int kMostCellsASide = 128;

// Inclusive: a block at column 2 that spans 3 ends at column 4.
GridCell LastCell(const GridBlock& block) {
  return {block.origin.x + block.span.columns - 1, block.origin.y + block.span.rows - 1};
}

// With the point in column 3, a span of 2 starts at 3 - 2 / 2 = 2 left of the cell's centre and at
// 3 - 1 / 2 = 3 otherwise; a span of 3 starts at 2 either way. The result may lie outside the
// grid, as it only serves as the centre of the rings.
GridCell OriginAround(const GridGeometry& grid, Vec2 point, GridSpan span) {
  const GridCell under = grid.GetGridPosByPosition(point);
  const Vec2 center = grid.GetPositionByGridPos(under);
  // An even span has no middle cell: it leans to the side that the point is on.
  return {under.x - (point.x < center.x ? span.columns : span.columns - 1) / 2,
          under.y - (point.y > center.y ? span.rows : span.rows - 1) / 2};
}

// The inner ring wins, then the shorter distance. Among equals, a ring is walked along its top and bottom
// from the left, then down its sides.
using Rank = std::tuple<int, float, bool, int, int>;

Rank RankOf(GridCell cell, GridCell ringCenter, float distance) {
  const int dx = cell.x - ringCenter.x, dy = cell.y - ringCenter.y;
  const int ring = std::max(std::abs(dx), std::abs(dy));
  return std::abs(dy) == ring ? Rank{ring, distance, false, dx, dy} : Rank{ring, distance, true, dy, dx};
}

}  // namespace

bool GridBlock::Contains(const GridBlock& other) const {
  const GridCell last = LastCell(*this), otherLast = LastCell(other);
  return other.origin.x >= origin.x && other.origin.y >= origin.y && otherLast.x <= last.x &&
         otherLast.y <= last.y;
}

// The clamp makes a negative count an empty grid, where both searches find nothing. taken_ is
// sized from size_, so size_ must stay declared before it.
CellsTable::CellsTable(GridSpan size)
    : size_{std::clamp(size.columns, 0, kMostCellsASide), std::clamp(size.rows, 0, kMostCellsASide)},
      taken_(size_.columns * size_.rows) {}

void CellsTable::Take(GridBlock block) {
  if (block.origin.x > size_.columns || block.origin.y > size_.rows) return;
  const GridCell last = LastCell(block);
  // Clipped to the grid: a block at column 0 that spans 3 takes columns 1 and 2.
  for (int row = std::max(1, block.origin.y); row <= std::min(size_.rows, last.y); ++row) {
    for (int column = std::max(1, block.origin.x); column <= std::min(size_.columns, last.x); ++column)
      taken_[IndexOf(column, row)] = true;
  }
}

bool CellsTable::IsAllowedPlace(GridBlock block) const {
  // With 5 columns, a span of 2 may start at 1 to 4. A span wider than the grid puts the limit
  // below 1, so no origin passes.
  return block.origin.x >= 1 && block.origin.x <= size_.columns - block.span.columns + 1 &&
         block.origin.y >= 1 && block.origin.y <= size_.rows - block.span.rows + 1;
}

bool CellsTable::ExistsCellsSpace(GridBlock block) const {
  // Must come first: it keeps IndexOf within taken_ for the loops below.
  if (!IsAllowedPlace(block)) return false;
  const GridCell last = LastCell(block);
  for (int row = block.origin.y; row <= last.y; ++row) {
    for (int column = block.origin.x; column <= last.x; ++column) {
      if (taken_[IndexOf(column, row)]) return false;
    }
  }
  return true;
}

std::vector<GridCell> CellsTable::FreeOrigins(GridSpan span) const {
  // A span of zero would cover no cell and so pass as free even on a taken one.
  span = {std::max(1, span.columns), std::max(1, span.rows)};
  std::vector<GridCell> origins;
  for (int place = 1; place <= std::ssize(taken_); ++place) {
    const GridCell origin = CellOfPlace(place, size_.columns);
    if (ExistsCellsSpace({origin, span})) origins.push_back(origin);
  }
  return origins;
}

std::optional<GridCell> CellsTable::FindEmptyCell(GridSpan span) const {
  const std::vector<GridCell> origins = FreeOrigins(span);
  return origins.empty() ? std::nullopt : std::optional(origins.front());
}

std::optional<GridCell> CellsTable::FindAdjacentEmptyCell2(const GridGeometry& grid, Vec2 point,
                                                           GridSpan span) const {
  const std::vector<GridCell> origins = FreeOrigins(span);
  // min below needs at least one origin.
  if (origins.empty()) return std::nullopt;
  const GridCell wanted = OriginAround(grid, point, span);
  return std::ranges::min(origins, {}, [&](GridCell origin) {
    return RankOf(origin, wanted, (grid.GetPositionByGridPos(origin) - point).Length());
  });
}

}  // namespace orvanta
