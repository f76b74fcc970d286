#include <cmath>

#include "desk/Desk.h"
#include "home/HomeAppUtil.h"

namespace orvanta {
namespace {

constexpr float kMenuClosingDistance = 30;
constexpr char kDefaultFolderImage[] = "*/shared/widgets/android/images/ic_launcher_folder.png";
enum FolderLook { kFolderAtRest, kFolderOpen };

std::string FolderImage(const LayerRef& icon, FolderLook look) {
  return HostOf(icon).Android_GetFolderIcon(icon.Ensure<HomeItem>().refItemAppID, look);
}

}  // namespace

// ---- The desk as a source

void Desk::AllowDrag(bool allow) const {
  SetCanDrag(allow);
  GetLayout().SetEnable(allow);
}

void Desk::OnDDropStart(const LayerRef& item, const LayerRef&, float x, float y) {
  if (!IsDeskItemLayer(item)) return;
  dragStartPoint_ = {x, y};
  item.SetSelect(true);
  DragSource::Begin(*this, item, x, y);
}

void Desk::OnDDropMove(const LayerRef&, const LayerRef&, float x, float y) {
  const Vec2 moved = Vec2{x, y} - dragStartPoint_;
  if (std::abs(moved.x) >= kMenuClosingDistance || std::abs(moved.y) >= kMenuClosingDistance)
    Home().CloseShortcutMenu();
}

void Desk::OnDDropOver(const LayerRef& item, const LayerRef& target, float x, float y) {
  if (IsDeskItemLayer(item)) drag_.Over(*this, item, target, x, y);
}

// The item is empty when it was deleted under the finger; the drag must end all the same.
void Desk::OnDDropEnd(const LayerRef& item, const LayerRef& target, float x, float y) {
  if (item && !IsDeskItemLayer(item)) return;
  item.SetSelect(false);
  if (drag_.Drop(*this, item, target, x, y) == DropOperation::kDelete) DeleteDeskItem(item, false);
  if (!item) Home().CloseShortcutMenu();
  drag_.End(*this, item, x, y);
  AllowDrag(false);
  DelegateRecalcLayout();
}

// ---- The desk as a target

bool Desk::OnDragDrop(DragEventArgs& args) {
  if (args.appID.empty()) return false;
  if (IsDeskItemLayer(args.dragObject)) {
    // On another desk it is shown where it was not before, as when it comes from another container.
    if (args.objectType == ITEM_EXT_WIDGET && args.dragObject.GetParent() != *this &&
        HomeAppUtil::CheckExistsOrvantaWidget(*this, args.appID, args.dragObject)) {
      return false;
    }
    MoveDeskItem(args.dragObject);
    args.operation = DropOperation::kMove;
    return true;
  }
  const bool added = args.objectType == ITEM_EXT_WIDGET
                         ? !HomeAppUtil::CheckExistsOrvantaWidget(*this, args.appID, args.dragObject) &&
                               AddOrvantaWidget(args.appID, args.dragObject.GetPosition().xy())
                         : IsAppOrShortcut(args.objectType) &&
                               AddDeskItemFromOtherParts(args.dragObject, args.appID, args.objectType);
  if (added) args.operation = DropOperation::kDelete;
  return added;
}

void Desk::MoveDeskItem(const LayerRef& item) {
  const Vec2 point = WorldToLocal(item.GetWorldPosition());
  const GridSpan span = GetItemLayerCellSize(item);
  const std::optional<GridCell> cell = FindAdjacentEmptyCell(point, span, item);
  if (!cell) return;

  if (const Ref<Desk> former = item.GetParent(); former != *this) {
    AddLayer(item);
    if (former) former->Rearrange();
  }
  item.Attach(DeskItem{DeskIndex, {*cell, span}});
  const HomeItem& record = RecordOf(item);
  if (record.refItemType == ITEM_WIDGET) {
    ReportWidgetPosition(record.refItemAppID, GetLayoutFactors().GetPositionByGridPos(*cell, span),
                         GetWidgetSize(record.refItemAppID));
  }
  if (auto* saved = item.Find<HomeAppUtil::SavedDragScale>()) saved->scale = {ItemScale, ItemScale, 1};
  Rearrange();
  GlideFrom(item, point);
  StoreCell(record.refItemID, *cell);
}

void Desk::StoreCell(Text itemID, GridCell cell) const {
  GetHost().Android_MoveDeskItem(itemID, GetDeskIndex(), cell.x, cell.y);
}

bool Desk::AddDeskItemFromOtherParts(const LayerRef& source, Text appID, int itemType) {
  if (!source) {
    Log("Error: invalid parameter");
    return false;
  }
  const Vec2 point = WorldToLocal(source.GetWorldPosition());
  const LayerRef item = AddIcon(itemType, appID, point);
  GlideFrom(item, point);
  return static_cast<bool>(item);
}

void Desk::GlideFrom(const LayerRef& item, Vec2 point) const {
  if (!GetLayout()) return;
  item.SetPosition(point.x, point.y, 0);
  DelegateRecalcLayout();
}

// ---- Folder icons as targets

void Desk::MakeFolderDropTarget(const LayerRef& icon) {
  AttachDropTarget(icon, {.over = std::bind_front(FolderIcon_OnDragOver, icon),
                          .leave = [icon](const DragEventArgs&) { FolderIcon_OnDragLeave(icon); },
                          .drop = std::bind_front(FolderIcon_OnDragDrop, icon)});
  icon.SetCanDrop(true);
}

// Only the default image has an open look.
void Desk::FolderIcon_OnDragOver(const LayerRef& icon, const DragEventArgs& args) {
  if (IsAppOrShortcut(args.objectType) && FolderImage(icon, kFolderAtRest) == kDefaultFolderImage)
    UpdateItemIconLayer(icon, FolderImage(icon, kFolderOpen));
}

void Desk::FolderIcon_OnDragLeave(const LayerRef& icon) {
  UpdateItemIconLayer(icon, FolderImage(icon, kFolderAtRest));
}

bool Desk::FolderIcon_OnDragDrop(const LayerRef& icon, DragEventArgs& args) {
  FolderIcon_OnDragLeave(icon);
  if (!IsAppOrShortcut(args.objectType)) return false;
  // What the store refuses stays with its source.
  if (HostOf(icon).Android_AddFolderItem(RecordOf(icon).refItemAppID, args.objectType, args.appID).empty())
    return false;
  args.operation = DropOperation::kDelete;
  return true;
}

}  // namespace orvanta
