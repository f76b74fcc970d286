// The built-in widgets, which are scenes of their own.
#include <algorithm>

#include "desk/ClockRepairs.h"
#include "desk/Desk.h"
#include "home/HomeAppUtil.h"

namespace orvanta {

bool Desk::IsThemeWidget(const HomeItem& record) {
  return record.refItemType == ITEM_EXT_WIDGET &&
         (record.refItemAppID == WIDGET_ID_CLOCK || record.refItemAppID == WIDGET_ID_SEARCH);
}

// Returns an empty layer on other platforms, for an empty ID and when loading fails. In the last
// case the new layer is deleted first, so no blank widget stays on the desk.
LayerRef Desk::CreateExtWidgetLayer(Text widgetID) {
  if (Home().targetPlatform != "Android" && Home().targetPlatform != "WIN32") return {};
  if (widgetID.empty()) {
    Log("Error: Invalid widget id.");
    return {};
  }
  const LayerRef item = GetOwnerScene().CreateWidget("Inline", "", *this);
  item.SetClipChild(false);
  if (LoadExtWidget(item, widgetID)) return item;
  item.Delete();
  return {};
}

bool Desk::LoadExtWidget(const LayerRef& item, Text widgetID) const {
  const bool otherHome = Home().homeMode == HOME_MODE_ANOTHER;
  if (!HomeAppUtil::LoadExtWidgetWithPrefix(item, widgetID, otherHome ? "s" : "")) return false;
  FixExtWidgetBug(item, widgetID);
  return true;
}

// Cuts the span to the grid, but to no less than one cell even if the grid has none: 5 by 2 cells
// on a 4 by 4 grid become 4 by 2.
GridSpan Desk::GetExtWidgetSpan(const LayerRef& item) const {
  const GridSpan span = GetLayoutFactors().SpanOf(item.GetSize());
  return {std::min(span.columns, std::max(1, GridX)), std::min(span.rows, std::max(1, GridY))};
}

// True when the desk needs arranging. A widget that does not load loses its layer but stays in the store.
bool Desk::ReloadExtWidget(const LayerRef& item) {
  // The handlers go first on both paths, before the layer is filled again or deleted.
  Home().UnregisterHomeEventHandlers(item);
  if (!LoadExtWidget(item, RecordOf(item).refItemAppID)) {
    item.Delete();
    return true;
  }
  const GridSpan span = GetItemLayerCellSize(item);
  // Stores the new span and compares the old one with it: a widget that grew from 2 by 1 to 2 by 2
  // gives true.
  return std::exchange(BlockOf(item).span, span) != span;
}

bool Desk::AddOrvantaWidget(Text widgetID, Vec2 pos) {
  const LayerRef item = CreateExtWidgetLayer(widgetID);
  return item && AddItem(item, ITEM_EXT_WIDGET, widgetID, pos, GetExtWidgetSpan(item));
}

bool Desk::ExistsOrvantaWidget(Text widgetID, const LayerRef& except) {
  return std::ranges::any_of(GetItems(), [&](const LayerRef& layer) {
    const HomeItem& item = RecordOf(layer);
    return layer != except && item.refItemType == ITEM_EXT_WIDGET && item.refItemAppID == widgetID;
  });
}

void Desk::HandleOrvantaWidgetCreated(Text widgetID, Vec2 pos) {
  if (!HomeAppUtil::CheckExistsOrvantaWidget(*this, widgetID)) AddOrvantaWidget(widgetID, pos);
}

}  // namespace orvanta
