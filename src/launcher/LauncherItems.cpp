// Launcher: its icons, their look in each mode, and the tap.

#include <algorithm>

#include "desk/SampleIcons.h"
#include "home/HomeAppUtil.h"
#include "launcher/Launcher.h"

namespace orvanta {
namespace {

// Keeps one icon layer for each app of the home's list whose position falls into the page, and
// gives it its look, badge and tap by Mode. A changed list goes through SetupLauncherItems, which
// reuses the layers, and then through arranging and layout. The HomeItem on a layer ties it to its
// app and position, and GetItemLayers decides for the other methods which layers count as icons.
// BuildAppListTable hands the stored positions to the controller, which rearranges them over the
// pages.
constexpr float kIconNameLayerWidth = 120;
constexpr float kMarkerSize = 32;
constexpr char kEditMarker[] = "*/shared/widgets/images/pencil32.png";
constexpr char kUninstallMarker[] = "*/shared/widgets/images/delete32.png";
constexpr SampleIcons::Names kSampleNames{"전화", "이메일", "인터넷", "주소록", "계산기", "카메라"};

// The layer must have a HomeItem. The result refers into it and changes when the layer is given to
// another app.
const std::string& AppOf(const LayerRef& item) { return item.Find<HomeItem>()->refItemAppID; }

}  // namespace

std::vector<LayerRef> Launcher::GetItemLayers() const {
  std::vector<LayerRef> items = GetListForm().GetLayers();
  // A dragged copy lies in the list too, but holds no cell.
  std::erase_if(items, [this](const LayerRef& item) {
    // Dropping layers without a HomeItem here lets callers use AppOf on the result. A moved icon,
    // unlike a copy, stays in, as it holds its cell.
    return !item.Find<HomeItem>() || (drag_.isCopy && item == drag_.layer);
  });
  return items;
}

LayerRef Launcher::FindItemLayer(const std::string& appID) const {
  const std::vector<LayerRef> items = GetItemLayers();
  const auto found = std::ranges::find(items, appID, AppOf);
  return found == items.end() ? LayerRef() : *found;
}

void Launcher::HandleUpdatePackageList() {
  SetupLauncherItems();
  ArrangeLauncher();
  RebuildLayout();
  // An app that vanished under the finger must not be dropped on a desk.
  if (drag_.layer && !GetHost().Android_IsInstalledPackage(AppOf(drag_.layer))) CancelDrag();
}

// The layers that exist are given to the apps in list order; only the difference is made or deleted.
void Launcher::SetupLauncherItems() {
  if (!GetListForm()) return Log("Error: Launcher items listform not found.");
  const LayerRef block = FindSubLayer(HomeAppUtil::kAppIconBlock);
  if (!block) return Log("Error: Icon template not found.");
  if (!HasHome()) return;

  std::vector<LayerRef> items = GetItemLayers();
  const Range range = GetItemRange();
  std::size_t used = 0;
  int place = 0;
  for (const AppListEntry& app : Home().appList) {
    // place counts the whole list, other pages' apps included, so it must advance before the range
    // test: on the page for 17 to 32 the 20th app gets position 20.
    const int position = Home().appListSortKind == SORT_BY_INDEX ? app.index : ++place;
    if (!range.Contains(position)) continue;
    if (used < items.size()) {
      HomeAppUtil::TagReceivableBadge(items[used], app.id);
    } else {
      items.push_back(AddItemLayer(block));
    }
    // Taken only after push_back, which may move the elements.
    const LayerRef& item = items[used++];
    HomeAppUtil::SetHomeItem(item, {.refItemAppID = app.id, .refIndex = position});
    UpdateItemLook(item, HomeAppUtil::ToImagePath(app.icon), app.name);
    ApplyMode(item);
  }
  // With 10 layers and 7 apps, used is 7 here and the last 3 layers go.
  for (; items.size() > used; items.pop_back()) items.back().Delete();
}

LayerRef Launcher::AddItemLayer(const LayerRef& block) {
  const LayerRef item = block.Duplicate();
  item.SetVisible(true);
  item.SetSelectable(true);
  item.SetEventHandler(ON_PRESS, "LauncherItem_OnPress");
  item.SetEventHandler(ON_RELEASE, "LauncherItem_OnRelease");
  item.SetEventHandler(ON_CLICK, "LauncherItem_OnClick");
  item.SetEventHandler(ON_LONG_PRESS, "LauncherItem_OnLongPress");
  GetListForm().AddLayer(item);
  return item;
}

void Launcher::UpdateItemLook(const LayerRef& item, const std::string& iconPath, const std::string& name) {
  HomeAppUtil::UpdateItemIconLayer(item, iconPath);
  HomeAppUtil::UpdateItemNameLayer(item, name, kIconNameLayerWidth);
}

void Launcher::ApplyThemeSettings() {
  if (!GetListForm()) return Log("Error: ItemsListForm not found.");
  for (const LayerRef& item : GetItemLayers()) {
    UpdateItemLook(item, HomeAppUtil::GetIconPath(GetHost(), ITEM_APP, AppOf(item)),
                   GetHost().Android_GetAppName(AppOf(item)));
  }
}

void Launcher::BuildAppListTable(LauncherPositions& table) const {
  for (const LayerRef& item : GetItemLayers()) {
    // Asked of the host rather than read from refIndex, so the table starts from the stored
    // positions; ApplyChangesToUI later moves the icons that differ.
    const int position = GetHost().Android_GetLauncherItemIndex(AppOf(item));
    if (!table.Add(position, {AppOf(item), item})) Log("Error: Duplicated index");
  }
}

// ---- Modes

void Launcher::SetMode(LauncherMode mode) {
  Mode = mode;
  for (const LayerRef& item : GetItemLayers()) ApplyMode(item);
}

void Launcher::ApplyMode(const LayerRef& item) {
  const LayerRef icon = item.FindLayer(HomeAppUtil::kAppIconLayer);
  if (Mode == MODE_NORMAL) {
    HomeAppUtil::StopIconEditModeEffect(icon);
  } else {
    HomeAppUtil::PlayIconEditModeEffect(icon);
  }
  UpdateItemBadgeLayer(item);
}

void Launcher::HandleUpdateMissedBadge() {
  for (const LayerRef& item : GetItemLayers()) UpdateItemBadgeLayer(item);
}

void Launcher::UpdateItemBadgeLayer(const LayerRef& item) {
  if (!item.FindLayer(HomeAppUtil::kAppIconLayer)) return;
  if (Mode == MODE_NORMAL) return HomeAppUtil::UpdateBadgeInformation(item, AppOf(item));

  const LayerRef badge = HomeAppUtil::GetBadgeLayer(item, AppOf(item));
  badge.SetSize(kMarkerSize, kMarkerSize);
  // An earlier badge text must not show over the marker.
  badge.SetText("");
  badge.SetTextureFileName(Mode == MODE_EDIT_ICON ? kEditMarker : kUninstallMarker);
  // Set both ways, as the layer is reused: every icon can be edited, but only a removable app gets
  // the delete marker.
  badge.SetVisible(Mode == MODE_EDIT_ICON || GetHost().Android_IsUninstallablePackage(AppOf(item)));
}

void Launcher::OnItemClick(const LayerRef& item) {
  if (inTransition_) return;
  HomeAppUtil::RestoreColor(item);
  // A copy, since AppOf refers into the layer, which may change or go while the calls below run.
  const std::string appID = AppOf(item);
  switch (Mode) {
    case MODE_NORMAL:
      return Home().ExecuteApplicationAt(appID, item);
    case MODE_EDIT_ICON:
      return GetHost().Agent_ShowIconSetting(appID);
    case MODE_UNINSTALL:
      // The same test as for the marker, so a tap on an unmarked icon does nothing.
      if (GetHost().Android_IsUninstallablePackage(appID)) GetHost().Android_UninstallPackage(appID);
  }
}

void Launcher::UpdateItemsInDesignTime() {
  // At run time the samples must not mix with real icons.
  if (!IsDesignTime()) return;
  const SampleIcons samples{FindNode(HomeAppUtil::kAppIconBlock), GetListForm(), GetGrid(), GridX, GridY};
  samples.Show(kSampleNames, [](const LayerRef& item, const std::string& name) {
    HomeAppUtil::UpdateItemNameLayer(item, name, kIconNameLayerWidth);
  });
}

}  // namespace orvanta
