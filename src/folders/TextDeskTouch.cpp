// TextDesk: touches on its entries, and drag and drop.

#include "folders/TextDesk.h"
#include "home/HomeAppUtil.h"
#include "home/HomeWidget.h"

namespace orvanta {
namespace {

// Null for a scene widget, whose taps are its own scene's.
const HomeItem* FindStartable(const LayerRef& item) {
  const HomeItem* record = item.Find<HomeItem>();
  return record && IsAppOrShortcut(record->refItemType) ? record : nullptr;
}

void CloseQuickMenu(const LayerRef& layer) { HomeOf(layer).CloseShortcutMenu(); }

void OnItemPress(const LayerRef& item) {
  HomeAppUtil::TintPressed(item);
  CloseQuickMenu(item);
}

void OnItemRelease(const LayerRef& item) {
  if (item.GetEngine().GetCurrentEvent().releaseKind != kReleaseOrdinary) return;
  HomeAppUtil::RestoreColor(item);
  CloseQuickMenu(item);
}

void OnItemClick(const LayerRef& item) {
  HomeAppUtil::RestoreColor(item);
  if (const HomeItem* record = FindStartable(item))
    HomeOf(item).ExecuteApplicationAt(record->refItemAppID, item);
}

void OnItemLongPress(const LayerRef& item) {
  HomeAppUtil::RestoreColor(item);
  // The long press may have picked up something else on its way here.
  if (!item.GetEngine().SetDraggingObject(item)) return;
  item.GetParent().SetCanDrag(true);
  item.SetSelect(true);
  if (FindStartable(item)) HomeOf(item).OpenShortcutMenu(item);
}

// An entry's long press comes by here too, on its way to the desk controller.
void OnItemsLayerLongPress(const LayerRef& itemsLayer) {
  if (!itemsLayer.GetEngine().GetDraggingObject()) HostOf(itemsLayer).Android_ShowContextMenu();
}

}  // namespace

void TextDesk::RegisterTouchHandlers(Engine& engine) {
  RegisterHandler(engine, "TextDeskItem_OnPress", &OnItemPress);
  RegisterHandler(engine, "TextDeskItem_OnRelease", &OnItemRelease);
  RegisterHandler(engine, "TextDeskItem_OnClick", &OnItemClick);
  RegisterHandler(engine, "TextDeskItem_OnLongPress", &OnItemLongPress);
  RegisterHandler(engine, "TextDesk_ItemsLayer_OnLongPress", &OnItemsLayerLongPress);
  RegisterHandler(engine, "TextDesk_ItemsLayer_OnDDropStart", &TextDesk::HandleDDropStart);
  RegisterHandler(engine, "TextDesk_ItemsLayer_OnDDropMove", &CloseQuickMenu);
  RegisterHandler(engine, "TextDesk_ItemsLayer_OnDDropOver", &TextDesk::HandleDDropOver);
  RegisterHandler(engine, "TextDesk_ItemsLayer_OnDDropEnd", &TextDesk::HandleDDropEnd);
}

void TextDesk::BindItemsLayer() const {
  itemsLayer_.SetEventHandler(ON_LONG_PRESS, "TextDesk_ItemsLayer_OnLongPress");
  itemsLayer_.SetEventHandler(ON_DDROP_START, "TextDesk_ItemsLayer_OnDDropStart");
  itemsLayer_.SetEventHandler(ON_DDROP_MOVE, "TextDesk_ItemsLayer_OnDDropMove");
  itemsLayer_.SetEventHandler(ON_DDROP_OVER, "TextDesk_ItemsLayer_OnDDropOver");
  itemsLayer_.SetEventHandler(ON_DDROP_END, "TextDesk_ItemsLayer_OnDDropEnd");
  itemsLayer_.SetCanDrag(false);
  itemsLayer_.SetCanDrop(true);
}

void TextDesk::BindItem(const LayerRef& item) {
  if (!FindStartable(item))
    return item.SetEventHandler(ON_LONG_PRESS, "TextDeskItem_OnLongPress", kRecycle | kStopsHere);
  item.SetEventHandler(ON_PRESS, "TextDeskItem_OnPress");
  item.SetEventHandler(ON_RELEASE, "TextDeskItem_OnRelease");
  item.SetEventHandler(ON_CLICK, "TextDeskItem_OnClick");
  item.SetEventHandler(ON_LONG_PRESS, "TextDeskItem_OnLongPress");
}

// ---- As the source of a drag

void TextDesk::HandleDDropStart(const LayerRef& item, const LayerRef& /*target*/, float x, float y) {
  DragSource::Begin(itemsLayer_, item, x, y);
}

void TextDesk::HandleDDropOver(const LayerRef& item, const LayerRef& target, float x, float y) {
  drag_.Over(itemsLayer_, item, target, x, y);
}

void TextDesk::HandleDDropEnd(const LayerRef& item, const LayerRef& target, float x, float y) {
  item.SetSelect(false);
  if (drag_.Drop(itemsLayer_, item, target, x, y) == DropOperation::kDelete) DeleteItem(item);
  drag_.End(itemsLayer_, item, x, y);
  itemsLayer_.SetCanDrag(false);
  // An entry that nothing took goes to the place that its height gives it.
  UpdateItemIndexes();
  UpdateItemStyles();
  ArrangeItems();
}

// ---- As its target

bool TextDesk::OnDragDrop(DragEventArgs& args) {
  if (IsFolderOrLiveFolder(args.objectType)) return Refuse(kToastNoFolders);
  if (args.objectType == ITEM_WIDGET) return Refuse(kToastNoWidgets);
  if (args.eventSource == itemsLayer_) {
    // The end of the drag, which follows, puts the list in its new order.
    args.operation = DropOperation::kMove;
    return true;
  }
  if (args.objectType == ITEM_EXT_WIDGET &&
      HomeAppUtil::CheckExistsOrvantaWidget(itemsLayer_, args.appID, args.dragObject)) {
    return false;
  }
  if (!CanAcceptItem(args.dragObject, args.objectType)) return Refuse(kToastNoRoom);
  const Vec2 position = itemsLayer_.WorldToLocal(args.dragObject.GetWorldPosition());
  if (!AddItem(args.objectType, args.appID, position)) return false;
  args.operation = DropOperation::kDelete;
  return true;
}

bool TextDesk::CanAcceptItem(const LayerRef& item, int itemType) const {
  if (itemType == ITEM_EXT_WIDGET) return HasRoomFor(item.GetHeight());
  return IsAppOrShortcut(itemType) && CanAddNewIcon();
}

bool TextDesk::Refuse(const char* toast) const {
  GetHost().Android_ShowToast(toast);
  return false;
}

}  // namespace orvanta
