// HomeApplication: the app list, and the modes of the launchers that show it.

#include <algorithm>
#include <set>

#include "home/HomeApplication.h"

namespace orvanta {

// Rebuilds the whole list from the host's text, asking the host for each app's icon and stored
// index. Does nothing until OnUpdatePackageList has delivered a first list.
void HomeApplication::UpdateAppListTable(Text itemsStr) {
  if (!packageListUpdated) return;
  std::vector<AppListEntry> entries;
  for (const auto& [id, name] : ParsePackageRecords(itemsStr)) {
    // A record without an ID ends the list; what follows it is not read.
    if (id.empty()) break;
    // The last value is the record's place in the text, from 1: the third record gets 3. Sorting
    // by alphaIndex thus brings back the host's order and compares no names.
    entries.push_back({id, name, host.Android_GetAppIcon(id), host.Android_GetLauncherItemIndex(id),
                       static_cast<int>(entries.size()) + 1});
  }
  appList = std::move(entries);
  SortAppList();
}

void HomeApplication::RefreshAppList() {
  // Checked here as well, so that the host is not asked for a list that would be dropped.
  if (packageListUpdated) UpdateAppListTable(host.Android_GetAppList());
}

void HomeApplication::OnUpdatePackageList(Text str) {
  // Both flags come first: the table refuses to fill without packageListUpdated, and
  // appListRequested_ keeps RequestAppListOnce from asking for what has just arrived.
  packageListUpdated = appListRequested_ = true;
  UpdateAppListTable(str);
  events.OnUpdatePackageList.BroadcastEvent(str);
}

void HomeApplication::SortAppList() {
  const auto key = appListSortKind == SORT_BY_INDEX ? &AppListEntry::index : &AppListEntry::alphaIndex;
  // Stable, so apps that share an index keep their order from one sort to the next.
  std::ranges::stable_sort(appList, {}, key);
}

void HomeApplication::SetLauncherType(LauncherType type) {
  launcherType = type;
  const bool byPosition =
      type == LC_TYPE_DOCKMENU && host.Android_GetOptionValue(OPTION_ICON_SORT_KIND) == OPT_SORT_BY_POSITION;
  appListSortKind = byPosition ? SORT_BY_INDEX : SORT_BY_ALPHABET;
  // Before the first list this has no effect, but the order chosen above is used once the list
  // arrives.
  RefreshAppList();
}

// Gives each app an index of its own. The first holder keeps it and later ones move to the lowest
// free index: 1, 2, 2, 5 becomes 1, 2, 3, 5. All indexes are gathered before any is handed out, so
// a moved app cannot take one that a later app holds.
void HomeApplication::FixAppIndexes() {
  std::set<int> taken;
  std::vector<AppListEntry*> displaced;
  for (AppListEntry& app : appList) {
    if (!taken.insert(app.index).second) displaced.push_back(&app);
  }
  int position = 1;
  for (AppListEntry* app : displaced) {
    while (!taken.insert(position).second) ++position;
    engine.GetLog().Print(Format("Index Fixed (%s) : %d -> %d", app->name.c_str(), app->index, position));
    app->index = position;
    host.Android_MoveLauncherItem(app->id, position);
  }
}

void HomeApplication::RequestAppListOnce() {
  if (!std::exchange(appListRequested_, true)) host.Android_RequestSignal(REQUEST_APPLIST);
}

void HomeApplication::OnLauncherOptionMenuClick(int menuID) {
  if (menuID == OPTIONMENU_COMMAND_LAUNCHER_SORTBYNAME) {
    SortLauncher(SORT_BY_ALPHABET);
  } else if (menuID == OPTIONMENU_COMMAND_LAUNCHER_SORTBYPOSITION) {
    SortLauncher(SORT_BY_INDEX);
    host.Android_RequestToast(MSG_CUSTOM_SORT_MODE);
  }
  events.OnLauncherOptionMenuClick.BroadcastEvent(menuID);
}

void HomeApplication::SortLauncher(AppListSortKind kind) {
  // Sent before anything changes, so handlers still find the old list and order.
  events.OnBeforeUpdateAppList.BroadcastEvent();
  appListSortKind = kind;
  SelectLauncherOptionMenu();
  OnUpdatePackageList(host.Android_GetAppList());
}

// The menu offers the order that is not in force.
void HomeApplication::SelectLauncherOptionMenu() {
  host.Agent_SetOptionMenuVisible(appListSortKind == SORT_BY_INDEX
                                      ? OPTIONMENU_GROUP_LAUNCHER_SORTBYNAME
                                      : OPTIONMENU_GROUP_LAUNCHER_SORTBYPOSITION);
}

void HomeApplication::OnDockMenuModChange(int dockmenuMod) {
  switch (dockmenuMod) {
    case DOCKMENU_MODE_HOME:
    case DOCKMENU_MODE_RECYCLE_BIN:
      SetModeAsHome();
      break;
    case DOCKMENU_MODE_LAUNCHER:
      AdjustRenderingOptions(true, false);
      RequestAppListOnce();
      SelectLauncherOptionMenu();
      break;
  }
  EnableScreenSelector(dockmenuMod == DOCKMENU_MODE_HOME);
}

// Unlike the dock menu's launcher, an open drawer leaves the wallpaper showing. While the drawer
// moves, the screen shows again, but the option menu stays as it was and the screen selector is
// off.
void HomeApplication::OnDrawerModChange(int drawerMod) {
  switch (drawerMod) {
    case DRAWER_MODE_DOWN:
      SetModeAsHome();
      break;
    case DRAWER_MODE_UP:
      AdjustRenderingOptions(true, true);
      RequestAppListOnce();
      host.Agent_SetOptionMenuVisible(OPTIONMENU_GROUP_LAUNCHER_DRAWER_TYPE);
      break;
    case DRAWER_MODE_MOVE:
      AdjustRenderingOptions(false, true);
      break;
  }
  EnableScreenSelector(drawerMod == DRAWER_MODE_DOWN);
}

}  // namespace orvanta
