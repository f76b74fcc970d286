/*
 * Keeps a grid of whole cells and answers which of them are enabled. RecalcGrid raises the sizes
 * to their minimum, FitSize trims the area to whole cells, and RecalcEnables turns the Cells
 * string into a sorted list of disabled numbers. That list fits only the column and row counts it
 * was made for, so a change of the counts has to be followed by RecalcEnables.
 */
#include "wallpaper/IconLayout.h"

#include <algorithm>

#include "framework/ClassRecord.h"
#include "home/Util.h"

namespace orvanta {
namespace {

constexpr float kMinCellSide = 50;

// The allowance keeps a length that was cut to whole cells from losing one to rounding.
int WholeCells(float length, float cell) { return static_cast<int>(length / cell + 1e-4f); }

}  // namespace

ClassRecord IconLayout::Record() {
  return Describe<IconLayout>("IconLayout")
      .Property("Width", &IconLayout::Width, &IconLayout::RecalcCells)
      .Property("Height", &IconLayout::Height, &IconLayout::RecalcCells)
      .Scales(&IconLayout::Width, &IconLayout::Height)
      .Property("Cellwidth", &IconLayout::Cellwidth, &IconLayout::RecalcCells)
      .Property("Cellheight", &IconLayout::Cellheight, &IconLayout::RecalcCells)
      .Property("Cells", &IconLayout::Cells, &IconLayout::RecalcEnables)
      .Fields({"Repeatable"}, "false")
      .Property("ItemScale", &IconLayout::ItemScale)
      .Unhandled({ON_UPDATE})
      .Handler("_IconLayoutFitSize", &IconLayout::FitSize);
}

void IconLayout::OnCreate() {
  RecalcGrid();
  FitSize();
  RecalcEnables();
}

void IconLayout::OnDisplayUpdate(float sx, float sy) {
  Widget::OnDisplayUpdate(sx, sy);
  RecalcGrid();
}

void IconLayout::RecalcCells() {
  RecalcGrid();
  RecalcEnables();
}

void IconLayout::RecalcGrid() {
  // The cell sides are raised first, so that at least one cell fits and the divisions by them
  // never meet zero.
  Cellwidth = std::max(Cellwidth, kMinCellSide);
  Cellheight = std::max(Cellheight, kMinCellSide);
  Width = std::max(Width, Cellwidth);
  Height = std::max(Height, Cellheight);
  SetSize(Width, Height);
}

void IconLayout::FitSize() {
  Width = GetCellXCount() * Cellwidth;
  Height = GetCellYCount() * Cellheight;
  // GetWidth() and GetHeight() still give the old size here, so the shift must come before
  // SetSize. From 500 to 480 wide, x moves by -10 and the left edge stays where it was.
  SetPosition(GetPosition() + Vec3{(Width - GetWidth()) / 2, (GetHeight() - Height) / 2, 0});
  SetSize(Width, Height);
}

void IconLayout::RecalcEnables() {
  cellCount_ = GetCellXCount() * GetCellYCount();
  disabledCells_.clear();
  int number = 0;
  for (const std::string& entry : Util::SplitStringWithComma(Cells)) {
    ++number;
    // Cells beyond the end of the list stay enabled.
    if (entry == "0") disabledCells_.push_back(number);
  }
}

int IconLayout::GetCellXCount() const { return WholeCells(Width, Cellwidth); }
int IconLayout::GetCellYCount() const { return WholeCells(Height, Cellheight); }

bool IconLayout::GetCellEnable(int x, int y) const {
  // Numbers run from 1, row by row: with 4 columns, column 2 of row 3 is 2 + 2 * 4 = 10.
  const int number = x + (y - 1) * GetCellXCount();
  return number >= 1 && number <= cellCount_ &&
         !std::binary_search(disabledCells_.begin(), disabledCells_.end(), number);
}

}  // namespace orvanta
