#include "folders/IconListView.h"

#include <algorithm>

#include "engine/LayoutRef.h"
#include "folders/ExtItems.h"
#include "framework/ClassRecord.h"
#include "home/HomeAppUtil.h"
#include "home/Util.h"

namespace orvanta {
namespace {

constexpr char kItemPress[] = "IconListItem_OnPress";
constexpr char kItemRelease[] = "IconListItem_OnRelease";
constexpr char kItemClick[] = "IconListItem_OnClick";
constexpr char kItemLongPress[] = "IconListItem_OnLongPress";

constexpr char kBackLayer[] = "Back";
constexpr int kLayoutCells = 4;
constexpr Vec2 kLayoutCellSize{120, 150};
constexpr float kCellSpeed = 10;

}  // namespace

ClassRecord IconListView::Record() {
  return Describe<IconListView>("IconListView")
      .Size(&IconListView::Width, &IconListView::Height)
      .Property("GridX", &IconListView::GridX)
      .Property("GridY", &IconListView::GridY)
      .Property("TopMargin", &IconListView::TopMargin)
      .Property("BottomMargin", &IconListView::BottomMargin)
      .Property("LeftMargin", &IconListView::LeftMargin)
      .Fields({"RightMargin"}, "0")
      .Property("CellWidth", &IconListView::CellWidth)
      .Property("CellHeight", &IconListView::CellHeight)
      .Property("IsTemplate", &IconListView::IsTemplate)
      .Property("ContainerID", &IconListView::ContainerID)
      .On(ON_DDROP_START, "IconListView_OnDDropStart", &IconListView::HandleDDropStart)
      .On(ON_DDROP_MOVE, "IconListView_OnDDropMove", &IconListView::HandleDDropMove)
      .On(ON_DDROP_OVER, "IconListView_OnDDropOver", &IconListView::HandleDDropOver)
      .On(ON_DDROP_END, "IconListView_OnDDropEnd", &IconListView::HandleDDropEnd)
      .On(ON_RECALC_LAYOUT, &IconListView::DelegateRecalcLayout)
      .Ignores(kTouchMessages)
      .Ignores({ON_CANCEL_TOUCH, ON_CLICK, ON_LONG_PRESS, ON_TIMER})
      .Unhandled({ON_UPDATE})
      .Handler(kItemPress, &HomeAppUtil::TintPressed)
      .Handler(kItemRelease, &OnItemRelease)
      .Handler(kItemClick, &OnItemClick)
      .Handler(kItemLongPress, &OnItemLongPress);
}

void IconListView::OnCreate() {
  Width = GetWidth();
  Height = GetHeight();
  if (IsDesignTime()) return InitializeInDesginTime();
  if (!IsTemplate) Initialize();
}

void IconListView::InitializeInDesginTime() {
  const LayerRef block = FindSubLayer(HomeAppUtil::kAppIconBlock);
  if (!FindLayer(HomeAppUtil::kAppIconBlock)) {
    const LayerRef placeholder = block.Duplicate();
    AddLayer(placeholder);
    placeholder.SetOwnVisible(true);
  }
  block.SetOwnVisible(false);
}

void IconListView::Initialize() {
  for (const LayerRef& item : std::exchange(items_, {})) item.Delete();
  FindItemTemplate();
  if (!iconTemplate_ || !HasHome()) return;

  SetLayoutType("DragLayout", kLayoutCells, kLayoutCells, kLayoutCellSize.x, kLayoutCellSize.y);
  GetLayout().SetCellSpeed(kCellSpeed);
  AllowDragging(false);
  SetCanDrop(true);
  for (const HomeItem& entry : ExtItems::Load(GetHost(), ContainerID)) {
    if (IsAppOrShortcut(entry.refItemType)) CreateItemLayer(entry);
  }
  ArrangeItems();
}

void IconListView::FindItemTemplate() {
  const LayerRef back = FindSubLayer(kBackLayer);
  iconTemplate_ = back.FindLayer(HomeAppUtil::kAppIconBlock);
  // The placeholder that a designer has edited replaces the built-in block.
  if (const LayerRef edited = FindLayer(HomeAppUtil::kAppIconBlock)) {
    std::exchange(iconTemplate_, edited).Delete();
    back.AddLayer(edited);
  }
  if (!iconTemplate_) return Log("Error: IconListView has no layer \"AppIconBlock\"");
  iconTemplate_.SetOwnVisible(false);
  if (const LayerRef name = iconTemplate_.FindLayer(HomeAppUtil::kAppNameLayer)) nameWidth_ = name.GetWidth();
}

// ---- Items

void IconListView::CreateItemLayer(HomeItem entry) {
  const LayerRef item = items_.emplace_back(iconTemplate_.Duplicate());
  AddLayer(item);
  item.SetOwnVisible(true);
  item.SetVisible(true);
  item.SetEventHandler(ON_PRESS, kItemPress);
  item.SetEventHandler(ON_RELEASE, kItemRelease);
  item.SetEventHandler(ON_CLICK, kItemClick, kStopsHere);
  item.SetEventHandler(ON_LONG_PRESS, kItemLongPress, kRecycle);
  HomeAppUtil::SetHomeItem(item, std::move(entry));
  UpdateItemLook(item);
}

void IconListView::UpdateItemLook(const LayerRef& item) const {
  const auto& [itemID, type, appID, index] = *item.Find<HomeItem>();
  HomeAppUtil::UpdateItemIconLayer(item, HomeAppUtil::GetIconPath(GetHost(), type, appID));
  HomeAppUtil::UpdateItemNameLayerImpl(item, HomeAppUtil::GetAppName(GetHost(), type, appID), {nameWidth_});
}

bool IconListView::AddItem(int itemType, const std::string& appID) {
  if (std::ssize(items_) >= kCapacity) {
    GetHost().Android_ShowToast("toast_folder_is_full");
    return false;
  }
  if (!IsAppOrShortcut(itemType) || !iconTemplate_) return false;
  const std::optional<HomeItem> entry = ExtItems::Add(GetHost(), ContainerID, itemType, appID);
  if (!entry) return false;
  CreateItemLayer(*entry);
  ArrangeItems(true);
  ReportChange();
  return true;
}

bool IconListView::AddItemFromOtherParts(DragEventArgs& args) {
  if (!AddItem(args.objectType, args.appID)) return false;
  args.operation = DropOperation::kDelete;
  return true;
}

void IconListView::DeleteItem(const LayerRef& item) {
  if (!TakeFromList(item)) return;
  GetHost().Android_DeleteExtItem(item.Find<HomeItem>()->refItemID);
  item.Delete();
  ArrangeItems(true);
  ReportChange();
}

void IconListView::DeleteAllItems() {
  for (const LayerRef& item : std::exchange(items_, {})) item.Delete();
  ArrangeItems();
  ReportChange();
}

void IconListView::DeleteItemsShowing(IDs appIDs) {
  for (const std::string& appID : appIDs) {
    for (const LayerRef& item : HomeAppUtil::FindItemLayersByAppID(*this, appID)) DeleteItem(item);
  }
}

void IconListView::MoveItem(const LayerRef& item, float x, float y) {
  if (!TakeFromList(item)) return;
  const GridCell cell = Grid().GetGridPosByPosition({x, y});
  const long column = Util::LimitValue(cell.x, 1, GridX), row = Util::LimitValue(cell.y, 1, GridY);
  const long before = Util::LimitValue((row - 1) * GridX + column - 1, 0, std::ssize(items_));
  items_.insert(items_.begin() + before, item);
  ExtItems::UpdateIndexes(GetHost(), items_);
  ArrangeItems(true);
}

int IconListView::IndexOfItem(const LayerRef& item) const {
  const auto found = std::find(items_.begin(), items_.end(), item);
  return item && found != items_.end() ? static_cast<int>(found - items_.begin()) + 1 : -1;
}

bool IconListView::TakeFromList(const LayerRef& item) {
  const int index = IndexOfItem(item);
  if (index < 0) {
    Log("Error: Unknown item");
    return false;
  }
  items_.erase(items_.begin() + index - 1);
  return true;
}

void IconListView::ReportChange() const {
  if (items_.empty() && OnItemFlushed) OnItemFlushed(*this);
  if (OnChanged) OnChanged(*this);
}

void IconListView::HandleSettingChanged(int signal) {
  if (signal != SETTING_ICON_CHANGED) return;
  for (const LayerRef& item : items_) UpdateItemLook(item);
}

void IconListView::HandlePackageChanged(const std::vector<PackageRecord>& records) {
  for (const PackageRecord& record : records) {
    for (const LayerRef& item : HomeAppUtil::FindItemLayersByAppID(*this, record.appID)) UpdateItemLook(item);
  }
}

// ---- The grid

GridGeometry IconListView::Grid() const {
  return {GetSize(), {.top = TopMargin, .bottom = BottomMargin, .left = LeftMargin}, {CellWidth, CellHeight}};
}

int IconListView::GetRowCount() const { return CellOfPlace(std::max<int>(1, items_.size()), GridX).y; }

void IconListView::ArrangeItems(bool preserveOldPosition) {
  const float height = TopMargin + BottomMargin + CellHeight * GetRowCount();
  if (height != GetHeight() && OnRequestSizing) {
    Util::SafeCall(GetEngine(), [&] { OnRequestSizing(*this, height); });
  }
  SetHeight(height);

  std::vector<Vec3> oldPositions;
  const GridGeometry grid = Grid();
  for (int i = 0; i < std::ssize(items_); ++i) {
    oldPositions.push_back(items_[i].GetPosition());
    const Vec2 place = grid.GetPositionByGridPos(CellOfPlace(i + 1, GridX));
    items_[i].SetPosition(place.x, place.y, 0);
  }
  InitOriginLayout(true);
  for (int i = 0; preserveOldPosition && i < std::ssize(items_); ++i) items_[i].SetPosition(oldPositions[i]);
  DelegateRecalcLayout();
}

void IconListView::SetLayoutCellPosition(const LayerRef& layer, float x, float y) const {
  const LayoutCell cell = GetLayout().GetCell(GetLayerIndex(layer));
  if (!cell) return Log("Error: Layout cell not found");
  cell.SetPosition({x, y, 0});
}

// ---- Touches on an item

void IconListView::OnItemRelease(const LayerRef& item) {
  if (item.GetEngine().GetCurrentEvent().releaseKind == kReleaseOrdinary) HomeAppUtil::RestoreColor(item);
}

void IconListView::OnItemClick(const LayerRef& item) {
  const IconListView* view = item.GetParent().As<IconListView>();
  const HomeItem* entry = item.Find<HomeItem>();
  if (!view || !entry || view->lockIcons_) return;
  HomeAppUtil::RestoreColor(item);
  view->Home().ExecuteApplicationAt(entry->refItemAppID, item);
}

void IconListView::OnItemLongPress(const LayerRef& item) {
  const IconListView* view = item.GetParent().As<IconListView>();
  if (!view || view->IndexOfItem(item) < 0) return;
  HomeAppUtil::RestoreColor(item);
  if (!view->GetEngine().SetDraggingObject(item)) return;
  view->AllowDragging(true);
  item.SetSelect(true);
  view->Home().OpenShortcutMenu(item);
}

// ---- Drag and drop

void IconListView::AllowDragging(bool allow) const {
  SetCanDrag(allow);
  GetLayout().SetEnable(allow);
}

void IconListView::HandleDDropStart(const LayerRef& item, const LayerRef&, float x, float y) {
  DragSource::Begin(*this, item, x, y);
}

void IconListView::HandleDDropOver(const LayerRef& item, const LayerRef& target, float x, float y) {
  drag_.Over(*this, item, target, x, y);
}

void IconListView::HandleDDropEnd(const LayerRef& item, const LayerRef& target, float x, float y) {
  item.SetSelect(false);
  if (drag_.Drop(*this, item, target, x, y) == DropOperation::kDelete) DeleteItem(item);
  ExtItems::UpdateIndexes(GetHost(), items_);
  drag_.End(*this, item, x, y);
  AllowDragging(false);
  DelegateRecalcLayout();
}

bool IconListView::OnDragDrop(DragEventArgs& args) {
  if (args.eventSource == *this) {
    MoveItem(args.dragObject, args.x, args.y);
    args.operation = DropOperation::kMove;
    return true;
  }
  return IsAppOrShortcut(args.objectType) && AddItemFromOtherParts(args);
}

}  // namespace orvanta
