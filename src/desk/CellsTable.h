#pragma once

#include <optional>
#include <vector>

#include "desk/GridGeometry.h"

namespace orvanta {

struct GridBlock {
  GridCell origin;
  GridSpan span;

  bool operator==(const GridBlock&) const = default;
  bool Contains(const GridBlock& other) const;
};

// Which cells of a desk are taken, and the two searches for a free block.
class CellsTable {
 public:
  // All cells are free.
  explicit CellsTable(GridSpan size);

  GridSpan size() const { return size_; }
  // What lies outside the grid is ignored.
  void Take(GridBlock block);

  bool IsAllowedPlace(GridBlock block) const;
  bool ExistsCellsSpace(GridBlock block) const;
  // The first free block, row by row.
  std::optional<GridCell> FindEmptyCell(GridSpan span) const;
  // The block centred on the point, else the nearest one on the first ring around it that has any.
  std::optional<GridCell> FindAdjacentEmptyCell2(const GridGeometry& grid, Vec2 point, GridSpan span) const;

 private:
  std::size_t IndexOf(int column, int row) const { return (row - 1) * size_.columns + column - 1; }
  // Row by row.
  std::vector<GridCell> FreeOrigins(GridSpan span) const;

  GridSpan size_;
  std::vector<bool> taken_;
};

}  // namespace orvanta
