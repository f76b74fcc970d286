#pragma once

#include "engine/LayerRef.h"

namespace orvanta {

// A column from the left and a row from the top, both from 1.
struct GridCell {
  int x = 0, y = 0;

  bool operator==(const GridCell&) const = default;
};

struct GridSpan {
  int columns = 1, rows = 1;

  bool operator==(const GridSpan&) const = default;
};

struct GridMargins {
  float top = 0, bottom = 0, left = 0, right = 0;

  bool operator==(const GridMargins&) const = default;
};

// Where the cells of an icon container lie, in the container's frame. They go on beyond its edges.
struct GridGeometry {
  Vec2 size;
  GridMargins margins;
  Vec2 cellSize;

  // The cells share what the margins leave. The counts need not be whole.
  static GridGeometry Divide(Vec2 size, GridMargins margins, float columns, float rows);

  Vec2 LayoutSize() const;
  bool HasCells() const { return cellSize.x > 0 && cellSize.y > 0; }
  // The same cells with opposite margins made equal.
  GridGeometry Centered() const;

  // The centre of the block whose top left cell is `origin`.
  Vec2 GetPositionByGridPos(GridCell origin, GridSpan span = {}) const;
  // A border belongs to the cell on its right or below it. Without cells the answer is 0, 0.
  GridCell GetGridPosByPosition(Vec2 point) const;
  // The cells that something of that size needs: at least one.
  GridSpan SpanOf(Vec2 itemSize) const;
};

// The cell of a place, from 1, in a grid that is filled row by row.
GridCell CellOfPlace(int place, int columns);

// After a container was resized: its children keep their relative places, which become its layout's origins.
void StretchChildPositions(const LayerRef& container, Vec2 oldSize);

}  // namespace orvanta
