#include <algorithm>

#include "desk/Desk.h"
#include "home/HomeAppUtil.h"
#include "home/Util.h"

namespace orvanta {
namespace {

// An item's ID from when it is shown until the store has answered.
constexpr char kTempID[] = "__TEMP_ID";

}  // namespace

// ---- Finding

std::vector<LayerRef> Desk::GetItems() const {
  std::vector<LayerRef> items = GetLayers();
  std::erase_if(items, [](const LayerRef& layer) { return !IsDeskItemLayer(layer); });
  return items;
}

LayerRef Desk::FindItem(const std::function<bool(const HomeItem&)>& matches) const {
  for (const LayerRef& item : GetItems()) {
    if (matches(RecordOf(item))) return item;
  }
  return {};
}

LayerRef Desk::FindItemLayer(Text itemID) const {
  return FindItem([&](const HomeItem& item) { return item.refItemID == itemID; });
}

LayerRef Desk::FindItemLayerByAppID(Text appID) const {
  return FindItem([&](const HomeItem& item) { return item.refItemAppID == appID; });
}

bool Desk::ExistsDeskItemOfType(int itemType) const {
  return static_cast<bool>(FindItem([&](const HomeItem& item) { return item.refItemType == itemType; }));
}

// ---- Loading

void Desk::SetupDesk() {
  if (!FindItemTemplate()) return Log("Error: Template desk icon layer not found.");
  FindSubLayer("IconSite").SetVisible(false);
  for (const LayerRef& child : GetLayers()) DeleteItemLayer(child);
  for (Text itemID : Util::SplitStringWithTab(GetHost().Android_GetDeskItems(GetDeskIndex())))
    LoadItem(itemID);
}

bool Desk::FindItemTemplate() {
  appIconTemplate_ = FindSubLayer(HomeAppUtil::kAppIconBlock);
  if (!appIconTemplate_) {
    appIconTemplate_ = FindLayer(HomeAppUtil::kAppIconBlock);
    if (!appIconTemplate_) return false;
    AddSubLayer(appIconTemplate_);
  }
  appIconTemplate_.SetVisible(false);
  MeasureNameLayer(appIconTemplate_);
  return true;
}

void Desk::MeasureNameLayer(const LayerRef& block) {
  if (const LayerRef name = block.FindLayer(HomeAppUtil::kAppNameLayer))
    iconNameLayerWidth_ = name.GetWidth();
}

void Desk::LoadItem(Text itemID) {
  Host& host = GetHost();
  const HomeItem record{itemID, host.Android_GetDeskItemType(itemID), host.Android_GetDeskItemAppID(itemID)};
  const HostCell stored = host.Android_GetDeskItemPos(itemID);
  const GridCell cell{stored.x, stored.y};

  if (record.refItemType == ITEM_WIDGET) {
    host.Agent_DoCreateWidget(GetDeskIndex(), record.refItemAppID, itemID);
  } else if (record.refItemType == ITEM_EXT_WIDGET) {
    if (const LayerRef item = CreateExtWidgetLayer(record.refItemAppID))
      FillDeskItemInfo(item, record, {cell, GetExtWidgetSpan(item)});
  } else if (IsIconType(record.refItemType)) {
    if (const LayerRef item = CreateAppIconLayer(record.refItemType, record.refItemAppID, cell))
      FillDeskItemInfo(item, record, {cell});
  }
}

// ---- Item layers

// An icon that is stored outside the grid is not shown, and so is safe from the repair.
LayerRef Desk::CreateAppIconLayer(int itemType, Text appID, GridCell cell) {
  return GetEmptyCellsTable().IsAllowedPlace({cell}) ? CreateAppIconLayer2(itemType, appID) : LayerRef();
}

LayerRef Desk::CreateAppIconLayer2(int itemType, Text appID) {
  const LayerRef item = appIconTemplate_.Duplicate();
  if (!item) return {};
  AddLayer(item);
  item.SetVisible(true);
  HomeAppUtil::SetHomeItem(item, {kTempID, itemType, appID});
  UpdateItemLook(item);
  if (IsAppOrShortcut(itemType)) HomeAppUtil::UpdateBadgeInformation(item, appID);
  if (itemType == ITEM_FOLDER) MakeFolderDropTarget(item);
  return item;
}

void Desk::UpdateItemIconLayer(const LayerRef& item, Text iconPath) {
  if (!HomeAppUtil::UpdateItemIconLayer(item, iconPath))
    item.Log(">> icon path length is 0: for " + item.GetName());
}

void Desk::UpdateItemNameLayer(const LayerRef& item, Text name) const {
  HomeAppUtil::UpdateItemNameLayerImpl(item, name, {iconNameLayerWidth_});
}

void Desk::UpdateItemLook(const LayerRef& item) const {
  const HomeItem& record = RecordOf(item);
  UpdateItemIconLayer(item, HomeAppUtil::GetIconPath(GetHost(), record.refItemType, record.refItemAppID));
  UpdateItemNameLayer(item, HomeAppUtil::GetAppName(GetHost(), record.refItemType, record.refItemAppID));
}

void Desk::FillDeskItemInfo(const LayerRef& item, HomeItem record, GridBlock block) {
  item.Attach(std::move(record));
  item.Attach(DeskItem{DeskIndex, block});
  ConnectDeskItemEventHandlers(item);
}

void Desk::ConnectDeskItemEventHandlers(const LayerRef& item) const {
  const bool inRoom = Home().currentTemplate == TEMPLATE_3DROOM;
  item.SetSelectable(true);
  item.SetEventHandler(ON_PRESS, "DeskItem_OnPress", inRoom ? kRecycle : 0);
  item.SetEventHandler(ON_RELEASE, "DeskItem_OnRelease", inRoom ? kRecycle : 0);
  item.SetEventHandler(ON_CLICK, "DeskItem_OnClick", inRoom ? kRecycle : kStopsHere);
  item.SetEventHandler(ON_LONG_PRESS, "DeskItem_OnLongPress", kRecycle | kStopsHere);
  item.SetEventHandler(ON_DRAG, "DeskItem_OnDrag");
}

// ---- Placing

void Desk::ArrangeDesk() {
  const GridGeometry grid = GetLayoutFactors();
  for (const LayerRef& item : GetItems()) {
    const Vec2 position = grid.GetPositionByGridPos(BlockOf(item).origin, BlockOf(item).span);
    item.SetPosition(position.x, position.y, 0);
    item.SetScale(ItemScale, ItemScale, 1);
    const HomeItem& record = RecordOf(item);
    if (record.refItemType == ITEM_WIDGET)
      ReportWidgetPosition(record.refItemAppID, position, item.GetSize());
  }
}

void Desk::Rearrange() {
  ArrangeDesk();
  InitOriginLayout(true);
  DelegateRecalcLayout();
}

// ---- Adding and deleting

LayerRef Desk::AddIcon(int itemType, Text appID, Vec2 pos) {
  const LayerRef item = CreateAppIconLayer2(itemType, appID);
  return item && AddItem(item, itemType, appID, pos, {}) ? item : LayerRef();
}

// The item is shown first and stored last. Without a place, or when the store refuses it, its layer goes.
bool Desk::AddItem(const LayerRef& item, int itemType, Text appID, Vec2 pos, GridSpan span) {
  const std::optional<GridCell> cell = FindAdjacentEmptyCell(pos, span);
  if (!cell) {
    DeleteItemLayer(item);
    ReportOutOfSpace();
    return false;
  }
  FillDeskItemInfo(item, {kTempID, itemType, appID}, {*cell, span});
  Rearrange();
  const std::string itemID = GetHost().Android_AddDeskItem(GetDeskIndex(), cell->x, cell->y, itemType, appID);
  RecordOf(item).refItemID = itemID;
  if (itemID.empty()) DeleteItemLayer(item);
  return !itemID.empty();
}

void Desk::DeleteDeskItem(const LayerRef& item, bool canUninstall) {
  if (!item) return Log("Warning: Invalid parameter(DeleteDeskItem)");
  if (!IsDeskItemLayer(item)) return;
  const HomeItem record = RecordOf(item);
  Host& host = GetHost();
  if (record.refItemType == ITEM_WIDGET) host.Android_DeleteWidgetView(record.refItemAppID);
  host.Android_DeleteDeskItem(record.refItemID, canUninstall);
  if (record.refItemType == ITEM_SHORTCUT && canUninstall) host.Android_DeleteShortcut(record.refItemAppID);
  if (record.refItemType == ITEM_FOLDER) host.Android_DeleteFolder(record.refItemAppID);
  DeleteItemLayer(item);
  Rearrange();
}

void Desk::DeleteItemLayer(const LayerRef& item) const {
  Home().UnregisterHomeEventHandlers(item);
  item.Delete();
}

// The host has taken them out of its store.
void Desk::RemoveItemLayers(IDs appIDs) {
  if (HomeAppUtil::DeleteItemLayersByAppIDs(*this, appIDs)) Rearrange();
}

void Desk::ReportOutOfSpace() const { GetHost().Android_RequestToast(MSG_OUT_OF_SPACE); }

// ---- Repair and refresh

void Desk::ResolveLayoutConflicts() {
  bool moved = false, deleted = false;
  const auto repairFromLast = [&](bool allGiveWay) {
    std::vector<LayerRef> items = GetItems();
    std::ranges::reverse(items);
    for (const LayerRef& item : items) {
      if (const std::optional<GridCell> cell = FindRepairedCell(item, allGiveWay)) {
        moved |= std::exchange(BlockOf(item).origin, *cell) != *cell;
      } else {
        DeleteDeskItem(item, false);
        deleted = true;
      }
    }
  };
  repairFromLast(false);
  if (Home().currentTemplate == TEMPLATE_3DROOM) repairFromLast(true);

  if (deleted) ReportOutOfSpace();
  if (moved) Rearrange();
}

// The clock and the search bar always give way to other items. Nothing for an item that has no place.
std::optional<GridCell> Desk::FindRepairedCell(const LayerRef& item, bool allGiveWay) const {
  const GridBlock block = BlockOf(item);
  if (!allGiveWay && !IsThemeWidget(RecordOf(item))) {
    const bool fits = GetEmptyCellsTable().IsAllowedPlace({block.origin, GetItemLayerCellSize(item)});
    return fits ? std::optional(block.origin) : std::nullopt;
  }
  const CellsTable cells = GetCellsTable(item);
  if (cells.ExistsCellsSpace(block)) return block.origin;
  const GridGeometry grid = GetLayoutFactors();
  return cells.FindAdjacentEmptyCell2(grid, grid.GetPositionByGridPos(block.origin), block.span);
}

void Desk::ApplyThemeSettings() {
  bool changed = false;
  for (const LayerRef& item : GetItems()) {
    if (IsThemeWidget(RecordOf(item))) {
      changed |= ReloadExtWidget(item);
    } else if (IsIconType(RecordOf(item).refItemType)) {
      UpdateItemLook(item);
    }
  }
  if (changed) Rearrange();
  ResolveLayoutConflicts();
}

}  // namespace orvanta
