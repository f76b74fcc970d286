#pragma once

#include <string>
#include <vector>

#include "framework/Widget.h"

namespace orvanta {

// Marks, in a room's wallpaper, where one desk's grid lies and which of its cells may hold items.
class IconLayout : public Widget {
 public:
  static ClassRecord Record();

  float Width = 480;
  float Height = 600;
  float Cellwidth = 120;
  float Cellheight = 150;
  // A switch for each cell, row by row from the top left and separated by commas: "0" disables the cell.
  std::string Cells;
  // The scale of the desk's items in a flat room.
  float ItemScale = 1;

  void OnCreate() override;
  void OnDisplayUpdate(float sx, float sy) override;

  void RecalcGrid();
  // Cuts the size down to whole cells, keeping the top left corner in place.
  void FitSize();
  void RecalcEnables();

  int GetCellXCount() const;
  int GetCellYCount() const;
  // Column and row count from 1.
  bool GetCellEnable(int x, int y) const;

 private:
  void RecalcCells();

  // The cells that the switches were made for, and the numbers of those that are off, in rising order.
  int cellCount_ = 0;
  std::vector<int> disabledCells_;
};

}  // namespace orvanta
