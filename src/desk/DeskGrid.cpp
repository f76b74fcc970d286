#include <algorithm>

#include "desk/Desk.h"
#include "engine/Log.h"
#include "wallpaper/IconLayout.h"

namespace orvanta {

void Desk::SetGrid(GridSpan cells, GridMargins margins) {
  GridX = cells.columns;
  GridY = cells.rows;
  TopMargin = margins.top;
  BottomMargin = margins.bottom;
  LeftMargin = margins.left;
  RightMargin = margins.right;
}

GridGeometry Desk::GetLayoutFactors() const {
  return GridGeometry::Divide(GetSize(), GetMargins(), GridX, GridY);
}

GridSpan Desk::GetItemLayerCellSize(const LayerRef& item) const {
  const HomeItem* record = item.Find<HomeItem>();
  const bool isWidget =
      record && (record->refItemType == ITEM_WIDGET || record->refItemType == ITEM_EXT_WIDGET);
  return isWidget ? GetLayoutFactors().SpanOf(item.GetSize()) : GridSpan{};
}

CellsTable Desk::GetEmptyCellsTable() const {
  return CellsTable(GetLayoutFactors().HasCells() ? GridSpan{GridX, GridY} : GridSpan{0, 0});
}

CellsTable Desk::GetCellsTable(const LayerRef& excluded) const {
  CellsTable cells = GetEmptyCellsTable();
  for (const LayerRef& item : GetItems()) {
    if (item != excluded) cells.Take(item.Find<DeskItem>()->block);
  }
  const IconLayout* mask = iconLayout.As<IconLayout>();
  for (int row = 1; mask && row <= cells.size().rows; ++row) {
    for (int column = 1; column <= cells.size().columns; ++column) {
      if (mask->GetCellEnable(column, row)) continue;
      cells.Take({{column, row}});
      Log(Format("%d , %d", column, row));
    }
  }
  return cells;
}

std::optional<GridCell> Desk::FindAdjacentEmptyCell(Vec2 point, GridSpan span,
                                                    const LayerRef& excluded) const {
  return GetCellsTable(excluded).FindAdjacentEmptyCell2(GetLayoutFactors(), point, span);
}

GridBlock Desk::GetGridRect(const LayerRef& item) const {
  const GridSpan span = GetItemLayerCellSize(item);
  const Vec2 toCorner{span.columns > 1 ? -item.GetWidth() / 2 : 0, span.rows > 1 ? item.GetHeight() / 2 : 0};
  return {GetLayoutFactors().GetGridPosByPosition(item.GetPosition().xy() + toCorner), span};
}

LayerRef Desk::GetItemLayerInCell(GridBlock block, const LayerRef& excluded) const {
  for (const LayerRef& item : GetLayers()) {
    const GridBlock covered = GetGridRect(item);
    if (item != excluded && (covered.Contains(block) || block.Contains(covered))) return item;
  }
  return {};
}

std::optional<CellPose> Desk::FindOriginCell(const LayerRef& item) const {
  return GetLayout().GetOriginCell(GetLayerIndex(item));
}

}  // namespace orvanta
