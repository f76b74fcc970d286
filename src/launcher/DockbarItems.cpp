// Dockbar: its items, and the drags that take them out and bring them in.

#include "engine/MovementRef.h"
#include "home/HomeAppUtil.h"
#include "home/Util.h"
#include "launcher/Dockbar.h"
#include "launcher/DockbarRows.h"
#include "launcher/Launcher.h"

namespace orvanta {
namespace {

constexpr float kListHeight = 722;
constexpr Vec3 kListPosition{0, -18, 0};
constexpr float kScrollMargin = 100;
// Rows stand 140 apart (DockbarRows::kPitch), so an item this high leaves 38 units free before the
// next row.
constexpr float kItemHeight = 102;
constexpr float kItemTouchMargin = 50;
constexpr float kNamePadding = 24;
constexpr Vec3 kRestScale{1, 1, 1};
constexpr Vec3 kLiftScale{1.2f, 1.2f, 1};

// The list lies in the bar, however deep the theme has put it.
Ref<Dockbar> BarAround(LayerRef layer) {
  while (layer && !layer.As<Dockbar>()) layer = layer.GetParent();
  return layer;
}

}  // namespace

// ---- Building

void Dockbar::SetupListForm(ListForm& list) {
  if (FindSubLayer(list.GetName()) == list) AddLayer(list);
  list.SetListFormSize(DOCKBAR_WIDTH, kListHeight);
  list.SetPosition(kListPosition);
  list.SetMargin(kScrollMargin);
  list.SetFill(false);
  list.SetClipChild(false);

  list.SetCanDrop(true);
  AttachDropTarget(list, {.drop = [this](DragEventArgs& args) { return TakeDrop(args); }});
  list.SetEventHandler(ON_DDROP_START, "DockbarItemsListForm_OnDDropStart");
  list.SetEventHandler(ON_DDROP_OVER, "DockbarItemsListForm_OnDDropOver");
  list.SetEventHandler(ON_DDROP_END, "DockbarItemsListForm_OnDDropEnd");
  list.SetEventHandler(ON_PRESS, "ListForm_OnPress", kStopsHere);
  list.SetEventHandler(ON_DRAG, "ListForm_OnDrag", kStopsHere);
  list.SetEventHandler(ON_RELEASE, "ListForm_OnRelease", kStopsHere);
}

// An absent list is only logged: the caller gets the empty reference and goes on with it.
Ref<ListForm> Dockbar::RequireListForm() const {
  const Ref<ListForm> list = GetListForm();
  if (!list) Log("Error: Dockbar items listform not found.");
  return list;
}

// Fills the list anew from the host, in the host's order. It sets no positions, so ArrangeDockbar
// has to follow before the items stand in their rows.
void Dockbar::SetupDockbarItems() {
  const LayerRef list = GetListForm(), block = FindNode(HomeAppUtil::kAppIconBlock);
  if (!block) return Log("Dockbar:Templ sub layer not found.");
  block.SetHeight(kItemHeight);
  block.SetVisible(false);
  list.DeleteLayerAll();
  if (!HasHome()) return;

  Host& host = GetHost();
  for (const std::string& id : Util::SplitStringWithTab(host.Android_GetDockbarItems())) {
    const HomeItem record{id, host.Android_GetDockbarItemType(id), host.Android_GetDockbarItemAppID(id)};
    // One past the last: with three items in the list the new one gets index 4.
    CreateAppIconLayer(record, list.GetLayerCount() + 1);
  }
}

// Takes an index from 1, as the host does, while layers count from 0. The template must be there;
// both callers check that first. The new item has no place of its own until ArrangeDockbar runs.
LayerRef Dockbar::CreateAppIconLayer(const HomeItem& record, int insertIndex) {
  const LayerRef list = GetListForm(), item = FindNode(HomeAppUtil::kAppIconBlock).Duplicate();
  list.InsertLayer(item, list.GetLayer(insertIndex - 1));
  item.SetVisible(true);
  // Taller than it looks, so that a tap in the gap between two rows still starts one of them.
  item.SetSelectOffsetY(kItemTouchMargin);
  // The record goes in first, because UpdateItemLook reads the type and the app ID from it and
  // does nothing without one.
  HomeAppUtil::SetHomeItem(item, record);
  UpdateItemLook(item);
  HomeAppUtil::UpdateBadgeInformation(item, record.refItemAppID);
  item.SetEventHandler(ON_PRESS, "DockbarItem_OnPress");
  item.SetEventHandler(ON_RELEASE, "DockbarItem_OnRelease");
  item.SetEventHandler(ON_CLICK, "DockbarItem_OnClick");
  item.SetEventHandler(ON_LONG_PRESS, "DockbarItem_OnLongPress");
  return item;
}

void Dockbar::ArrangeDockbar(bool scrollToTop) {
  const Ref<ListForm> list = GetListForm();
  if (!list) return Log("Error: ItemsListForm not found.");
  for (int place = 0; place < list.GetLayerCount(); ++place) {
    list.GetLayer(place).SetPosition(DockbarRows::PositionOf(place));
  }
  // Seven items give a range of 140 * (7 - 5) = 280; five or fewer give 0.
  list->SetBound(0, DockbarRows::ScrollRange(list.GetLayerCount()));
  if (scrollToTop) list->SetScrollPos(0);
}

void Dockbar::UpdateItemLook(const LayerRef& item) {
  const HomeItem* record = item.Find<HomeItem>();
  if (!record) return;
  const std::string& id = record->refItemAppID;
  HomeAppUtil::UpdateItemIconLayer(item, HomeAppUtil::GetIconPath(GetHost(), record->refItemType, id));
  UpdateItemNameLayer(item, HomeAppUtil::GetAppName(GetHost(), record->refItemType, id));
}

void Dockbar::UpdateItemNameLayer(const LayerRef& item, const std::string& name, bool modifyWidth) {
  HomeAppUtil::UpdateItemNameLayerImpl(item, name, {iconNameLayerWidth_, kNamePadding, modifyWidth});
}

// ---- News from the host

void Dockbar::ApplyThemeSettings(int signal) {
  if (signal == SETTING_DOCKBAR_CONFIG) return ApplyDockbarOptions();
  if (!Launcher::ChangesIcons(signal)) return;
  if (!GetListForm()) return Log("Error: ItemsListForm not found.");
  for (const LayerRef& item : GetListForm().GetLayers()) UpdateItemLook(item);
}

// The host has taken them out of the store itself.
void Dockbar::HandleItemsRemoved(const std::vector<std::string>& appIDs) {
  HomeAppUtil::DeleteItemLayersByAppIDs(RequireListForm(), appIDs);
  ArrangeDockbar(false);
}

void Dockbar::HandlePackageChanged(const std::vector<PackageRecord>& packages) {
  const LayerRef list = RequireListForm();
  for (const PackageRecord& package : packages) {
    // One app may have more than one item here. The new name comes with the package, so the host
    // is asked only for the icon's path.
    for (const LayerRef& item : HomeAppUtil::FindItemLayersByAppID(list, package.appID)) {
      UpdateItemNameLayer(item, package.appName);
      HomeAppUtil::UpdateItemIconLayer(item, HomeAppUtil::GetIconPath(GetHost(), ITEM_APP, package.appID));
    }
  }
}

void Dockbar::HandleUpdateMissedBadge() {
  for (const LayerRef& item : RequireListForm().GetLayers()) {
    if (const HomeItem* record = item.Find<HomeItem>())
      HomeAppUtil::UpdateBadgeInformation(item, record->refItemAppID);
  }
}

// ---- Starting an item, and dragging it

void Dockbar::OnItemClick(const LayerRef& item) {
  HomeOf(item).ExecuteApplicationAt(item.Find<HomeItem>()->refItemAppID, item);
}

// Lifts the item and hands it to the drag. The list's item dragging, the scale and the selection
// set here are taken back in EndDrag, so a change to one needs a change to the other. An item that
// cannot be picked up only loses its press tint.
void Dockbar::OnItemLongPress(const LayerRef& item, float x, float y) {
  if (!DragSource::CanPickUp(item)) return HomeAppUtil::UndoTint(item);
  DragSource::AllowItemDrag(item.GetParent(), true);
  item.SetScale(kLiftScale);
  item.SetSelect(true);
  DragSource::PickUp(item, item, x, y);
  // The effect started from the lifted size, and would end there.
  item.Attach(HomeAppUtil::SavedDragScale{kRestScale});
}

void Dockbar::OnListDDropOver(const LayerRef& list, LayerRef item, LayerRef target, float x, float y) {
  BarAround(list)->drag_.Over(list, item, target, x, y);
}

void Dockbar::OnListDDropEnd(const LayerRef& list, LayerRef item, LayerRef target, float x, float y) {
  BarAround(list)->EndDrag(item, target, x, y);
}

// Puts the item's look back first, whether or not the drop was taken. When it was not, the item
// stays in the list and ArrangeDockbar returns it to its row.
void Dockbar::EndDrag(const LayerRef& item, const LayerRef& target, float x, float y) {
  const LayerRef list = GetListForm();
  item.SetScale(kRestScale);
  item.SetSelect(false);
  HomeAppUtil::RestoreColor(item);
  if (const std::optional<DropOperation> taken = drag_.Drop(list, item, target, x, y); taken && item) {
    // Deleted by the entry's own ID and not by its app: after a move within the bar the store
    // holds two entries for the same app, and only the old one may go. With another operation the
    // layer goes and the store is left alone.
    if (taken == DropOperation::kDelete)
      GetHost().Android_DeleteDockbarItem(item.Find<HomeItem>()->refItemID, false);
    item.Delete();
  }
  ArrangeDockbar(false);
  DragSource::AllowItemDrag(list, false);
  drag_.End(list, item, x, y);
}

// ---- Taking a drop. One of its own items moves the same way: a new entry, and then the old one goes.

bool Dockbar::TakeDrop(DragEventArgs& args) {
  const std::optional<ScreenRect> rect = args.dragObject.GetScreenRect();
  if (!IsAppOrShortcut(args.objectType) || args.appID.empty() || !rect) return false;
  // Checked before the host is asked, so that it does not store an entry for which no layer can be
  // made.
  if (!FindNode(HomeAppUtil::kAppIconBlock)) return false;

  // Rounds to the nearest row: a top edge at 300 with the list scrolled by 140 gives 440 / 140 +
  // 0.5 = 3.64, cut to 3, so index 4.
  const int index = DockbarRows::InsertIndexAt(rect->top, GetListForm().GetMovement().GetVisiblePosition().y);
  const std::string id = GetHost().Android_AddDockbarItem(index, args.objectType, args.appID);
  // No ID means that the host added nothing; the list has not been touched yet.
  if (id.empty()) return false;
  CreateAppIconLayer({id, args.objectType, args.appID}, index);
  ArrangeDockbar(false);
  // Asks the source to remove its item. When the source is this bar, EndDrag then deletes the old
  // entry.
  args.operation = DropOperation::kDelete;
  return true;
}

}  // namespace orvanta
