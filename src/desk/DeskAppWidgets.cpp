// The host draws its app widgets. For each the desk keeps an undrawn layer that takes its cells and touches.
#include <algorithm>

#include "desk/Desk.h"
#include "engine/Log.h"

namespace orvanta {
namespace {

constexpr int MSG_CREATE_WIDGET_RETURN = 4;
constexpr Vec2 kKeepSize{-1, -1};

}  // namespace

Vec2 Desk::GetWidgetSize(Text widgetID) const {
  const HostSize size = GetHost().Android_GetWidgetSize(widgetID);
  return {size.width, size.height};
}

void Desk::ReportWidgetPosition(Text widgetID, Vec2 position, Vec2 size) const {
  const Vec2 world = LocalToWorld(position);
  GetHost().Android_SetWidgetPosition(widgetID, GetDeskIndex(), world.x, world.y, size.x, size.y);
}

int Desk::RequestItemPosition(float width, float height) {
  // Only answers whether a block is free, 1 or 0. The cell found is dropped and nothing is
  // reserved, so HandleCreateWidget searches again.
  return GetCellsTable().FindEmptyCell(GetLayoutFactors().SpanOf({width, height})) ? 1 : 0;
}

// `itemID` is "" for a new widget.
void Desk::HandleCreateWidget(Text widgetID, Text itemID, Vec2 pos) {
  Host& host = GetHost();
  const GridGeometry grid = GetLayoutFactors();
  const Vec2 wanted = GetWidgetSize(widgetID);
  // A widget larger than the layout is cut to it on each axis before the span is taken: on a
  // layout 480 wide, one of 600 counts as 480.
  const Vec2 size{std::min(wanted.x, grid.LayoutSize().x), std::min(wanted.y, grid.LayoutSize().y)};
  const GridSpan span = grid.SpanOf(size);

  const std::optional<GridCell> cell =
      itemID.empty() ? PlaceNewWidget(widgetID, span, pos) : PlaceStoredWidget(widgetID, itemID, span);
  if (!cell) {
    ReportOutOfSpace();
    return host.Agent_PostHomeMessage(MSG_CREATE_WIDGET_RETURN, widgetID, 0);
  }
  // A new widget goes into the store before it gets a layer, because its record needs the ID that
  // the store hands out. An empty ID counts as failure, answered with 0 and without a layer.
  const std::string storedID =
      itemID.empty() ? host.Android_AddDeskItem(GetDeskIndex(), cell->x, cell->y, ITEM_WIDGET, widgetID)
                     : itemID;
  if (storedID.empty()) return host.Agent_PostHomeMessage(MSG_CREATE_WIDGET_RETURN, widgetID, 0);

  FillDeskItemInfo(CreateWidgetProxy(widgetID, size), {storedID, ITEM_WIDGET, widgetID}, {*cell, span});
  host.Agent_PostHomeMessage(MSG_CREATE_WIDGET_RETURN, widgetID, 1);
  Rearrange();
  // PlaceStoredWidget returns a stored cell without checking that it is free, so the new item can
  // overlap others until this has run.
  ResolveLayoutConflicts();
}

LayerRef Desk::CreateWidgetProxy(Text widgetID, Vec2 size) {
  const LayerRef proxy = GetOwnerScene().CreateLayer("Widget_" + widgetID);
  AddLayer(proxy);
  proxy.SetSize(size.x, size.y);
  proxy.SetFill(true);
  proxy.SetVisible(false);
  proxy.SetTouchableWhileHidden(true);
  return proxy;
}

// The store is asked too: it knows the items that have no layer yet.
std::optional<GridCell> Desk::PlaceNewWidget(Text widgetID, GridSpan span, Vec2 pos) const {
  const std::optional<GridCell> found = FindAdjacentEmptyCell(pos, span);
  // With no cell found, a default one stands in for the query and the log only; the answer is
  // empty whatever the store says.
  const GridCell cell = found.value_or(GridCell{});
  const std::string occupant =
      GetHost().Android_GetItemFromPosition(GetDeskIndex(), cell.x, cell.y, span.columns, span.rows);
  Log(Format("create new widget id=%s cellX=%d cellY=%d exist=%s", widgetID.c_str(), cell.x, cell.y,
             occupant.c_str()));
  return occupant.empty() ? found : std::nullopt;
}

std::optional<GridCell> Desk::PlaceStoredWidget(Text widgetID, Text itemID, GridSpan span) const {
  const auto trace = [&](int attempt, GridCell cell) {
    Log(Format("re-create #%d widget id=%s(%s) cellX=%d cellY=%d", attempt, widgetID.c_str(), itemID.c_str(),
               cell.x, cell.y));
    return cell;
  };
  const HostCell stored = GetHost().Android_GetDeskItemPos(itemID);
  const GridCell cell = trace(1, {stored.x, stored.y});
  // Zero in either coordinate means that there is no usable cell: (3, 2) is returned as it is, (0,
  // 2) leads to a search that begins at cell (1, 1).
  if (cell.x != 0 && cell.y != 0) return cell;

  const auto found = FindAdjacentEmptyCell(GetLayoutFactors().GetPositionByGridPos({1, 1}, span), span);
  if (found) trace(2, *found);
  return found;
}

void Desk::UpdateWidgetPosition(Text widgetID) {
  if (const LayerRef item = FindItemLayerByAppID(widgetID))
    ReportWidgetPosition(widgetID, item.GetPosition().xy(), kKeepSize);
}

void Desk::HandleWidgetSizeChanged(Text widgetID) {
  const LayerRef item = FindItemLayerByAppID(widgetID);
  if (!item) return;
  const Vec2 size = GetWidgetSize(widgetID);
  const GridSpan span = GetLayoutFactors().SpanOf(size);
  // Leaving the item itself out makes its own cells count as free, so it can grow in place.
  const std::optional<GridCell> cell = FindAdjacentEmptyCell(item.GetPosition().xy(), span, item);
  if (!cell) {
    ReportOutOfSpace();
    return DeleteDeskItem(item, false);
  }

  item.SetSize(size.x, size.y);
  // The new block must be in the record before Rearrange, which places the layer by it. The old
  // one is kept to tell whether the origin moved: growing from 2 by 1 to 2 by 2 at the same cell
  // writes nothing to the store.
  const GridBlock before = std::exchange(BlockOf(item), {*cell, span});
  Rearrange();
  if (before.origin != *cell) StoreCell(RecordOf(item).refItemID, *cell);
  ResolveLayoutConflicts();
}

void Desk::HandleUpdateWidgetLayout(Text widgetID, Text itemID) {
  const GridGeometry grid = GetLayoutFactors();
  const Vec2 size = GetWidgetSize(widgetID);
  const GridSpan span = grid.SpanOf(size);
  const std::optional<GridCell> cell = GetCellsTable().FindEmptyCell(span);
  // Without a free block the widget keeps its cell: at none, the next repair would delete it.
  if (!cell) return;

  if (!itemID.empty()) StoreCell(itemID, *cell);
  // The position comes from the grid, since the layer moves only in Rearrange below. The host is
  // told even when the desk has no layer for the widget.
  ReportWidgetPosition(widgetID, grid.GetPositionByGridPos(*cell, span), size);
  if (const LayerRef item = FindItemLayerByAppID(widgetID)) {
    item.SetSize(size.x, size.y);
    BlockOf(item) = {*cell, span};
    if (!itemID.empty()) RecordOf(item).refItemID = itemID;
  }
  Rearrange();
}

}  // namespace orvanta
