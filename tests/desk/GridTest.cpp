/*
 * Checks the arithmetic behind the desks without an engine or a home. GridGeometry maps between
 * cells, which count from 1 at the top left, and points, whose origin is the middle of the screen
 * with y upwards. CellsTable records taken cells and searches them, either outwards from a point
 * or row by row.
 */
#include <gtest/gtest.h>

#include "desk/CellsTable.h"

namespace orvanta {
namespace {

// The margins are 80 above and 120 below, which leaves 600 for four rows. Cells are 120 by 150 and
// the grid's top edge is at y 320, so cell 1 1 has its middle at {-180, 245}.
const GridGeometry kGrid = GridGeometry::Divide({480, 800}, {80, 120, 0, 0}, 4, 4);

// Row by row; '#' is a taken cell.
CellsTable Table(std::string_view cells) {
  // Places count from 1, and cells that a short string does not mention stay free.
  CellsTable table({4, 4});
  for (int place = 1; place <= std::ssize(cells); ++place) {
    if (cells[place - 1] == '#') table.Take({CellOfPlace(place, 4)});
  }
  return table;
}

TEST(GridGeometry, MapsCellsToPointsAndBack) {
  EXPECT_EQ(kGrid.GetPositionByGridPos({4, 4}), (Vec2{180, -205}));
  EXPECT_EQ(kGrid.GetPositionByGridPos({1, 1}, {2, 2}), (Vec2{-120, 170}));
  EXPECT_EQ(kGrid.GetPositionByGridPos({1, 1}, {4, 1}), (Vec2{0, 245}));
  EXPECT_EQ(kGrid.GetGridPosByPosition({0, 20}), (GridCell{3, 3})) << "a border belongs right and below";
  // A point outside is not pulled in: left of -240 is column 0.
  EXPECT_EQ(kGrid.GetGridPosByPosition({-240.5f, 320}), (GridCell{0, 1}));
  // Centred, the top edge is at 300 instead of 320, so y 10 lies 290 down, in row 2 rather than
  // row 3.
  EXPECT_EQ(kGrid.Centered().GetGridPosByPosition({0, 10}), (GridCell{3, 2}));

  // Half a cell is 46.25 by 99.875 and is rounded to 46 by 100. From the grid's corner at {-229.5,
  // 399.5} that gives {-183.5, 299.5}.
  const GridGeometry uneven = GridGeometry::Divide({480, 800}, {0.5f, 0.5f, 10.5f, 99.5f}, 4, 4);
  EXPECT_EQ(uneven.GetPositionByGridPos({1, 1}), (Vec2{-183.5f, 299.5f})) << "rounded before the margin";
  EXPECT_EQ(uneven.GetGridPosByPosition({-183.5f, 299.5f}), (GridCell{1, 1}));

  EXPECT_EQ(kGrid.SpanOf({240, 300}), (GridSpan{2, 2}));
  EXPECT_EQ(kGrid.SpanOf({241, 0}), (GridSpan{3, 1}));
}

TEST(CellsTable, FindsTheNearestFreeBlock) {
  // The search looks at the cell under the point and then at one ring of cells after another;
  // distance decides only within a ring. In the fourth case 3 3 is about 232 away and 4 2 about
  // 196, but 3 3 is in the first ring.
  const struct {
    const char* cells;
    Vec2 point;
    GridSpan span;
    std::optional<GridCell> expected;
  } cases[] = {
      {"#.##.#.##.######", {-60, 95}, {1, 1}, GridCell{1, 2}},  // left before right at one distance
      {"#.##.#.##.######", {-50, 95}, {1, 1}, GridCell{3, 2}},
      {"#.#######.######", {-60, 95}, {1, 1}, GridCell{2, 1}},  // top before bottom
      {"#######.##.#####", {-1, 169}, {1, 1}, GridCell{3, 3}},  // the inner ring, though the outer is nearer
      {"###############.", {-180, 245}, {1, 1}, GridCell{4, 4}},
      {"", {-100, 200}, {2, 2}, GridCell{1, 1}},  // an even span leans towards the point
      {"", {-20, 120}, {2, 2}, GridCell{2, 1}},
      {"", {-20, 60}, {2, 2}, GridCell{2, 2}},
      {"", {-180, 245}, {4, 1}, GridCell{1, 1}},
      {"", {1e9f, -1e9f}, {1, 1}, GridCell{4, 4}},
      {"#.#..#.##.#..#.#", {0, 0}, {2, 1}, std::nullopt},
      {"", {0, 0}, {5, 1}, std::nullopt},
  };
  for (const auto& [cells, point, span, expected] : cases)
    EXPECT_EQ(Table(cells).FindAdjacentEmptyCell2(kGrid, point, span), expected) << cells << ' ' << point.x;
}

TEST(CellsTable, FirstFitGoesRowByRowAndIgnoresWhatOverhangs) {
  CellsTable table = Table("#.#.");
  // Only 4 2 and 1 2 are taken by these two blocks, as the rest of each lies outside. Row 2 keeps
  // columns 2 and 3 free, the first pair side by side.
  table.Take({{4, 2}, {3, 1}});
  table.Take({{-1, 2}, {3, 1}});
  // A span of zero is treated as a single cell.
  EXPECT_EQ(table.FindEmptyCell({0, 0}), (GridCell{2, 1}));
  EXPECT_EQ(table.FindEmptyCell({2, 1}), (GridCell{2, 2}));
  EXPECT_EQ(table.FindEmptyCell({4, 2}), (GridCell{1, 3}));
  EXPECT_EQ(table.FindEmptyCell({4, 3}), std::nullopt);
  EXPECT_EQ(CellsTable({0, -3}).FindEmptyCell({}), std::nullopt);
}

}  // namespace
}  // namespace orvanta
