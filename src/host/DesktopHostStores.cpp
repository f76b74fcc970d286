// The stores.
#include "engine/Encoding.h"
#include "home/HomeAppConst.h"
#include "host/DesktopHost.h"

namespace orvanta {
namespace {

// Keeps the order of the list it is given, which is the order the home sees. With ITEM_ANY_TYPE
// nothing is filtered out; with another type only the items of exactly that type remain.
std::string IdList(const std::vector<StoredItem>& items, int type = ITEM_ANY_TYPE) {
  std::vector<std::string> ids;
  for (const StoredItem& item : items) {
    if (type == ITEM_ANY_TYPE || item.type == type) ids.push_back(item.id);
  }
  return JoinWithTabs(ids);
}

}  // namespace

// An unknown ID gives a blank item of type ITEM_UNKNOWN rather than an error. The getters below
// rely on this: for an item that is gone they return the blank's fields, and the home can tell by
// the type.
StoredItem DesktopHost::Item(Store store, Text id) const {
  return context.profile.items.Find(store, id).value_or(StoredItem{.type = ITEM_UNKNOWN});
}

// ---- Launcher positions

int DesktopHost::Android_GetLauncherItemIndex(Text appID) { return context.profile.LauncherPosition(appID); }

void DesktopHost::Android_UpdateLauncherItemIndex(Text appID, int position) {
  context.profile.SetLauncherPosition(appID, position);
}

// Sets the position of this one app, just like an update; no other app is shifted here to make
// room.
void DesktopHost::Android_MoveLauncherItem(Text appID, int position) {
  Android_UpdateLauncherItemIndex(appID, position);
}

// ---- Desks

std::string DesktopHost::Android_GetDeskItems(int storeIndex) {
  return IdList(context.profile.items.List(Store::kDesk, std::to_string(storeIndex)));
}

int DesktopHost::Android_GetDeskItemType(Text itemID) { return Item(Store::kDesk, itemID).type; }

std::string DesktopHost::Android_GetDeskItemAppID(Text itemID) { return Item(Store::kDesk, itemID).ref; }

HostCell DesktopHost::Android_GetDeskItemPos(Text itemID) {
  const StoredItem item = Item(Store::kDesk, itemID);
  return {item.x, item.y};
}

std::string DesktopHost::Android_GetItemFromPosition(int storeIndex, int cellX, int cellY, int columns,
                                                     int rows) {
  for (const StoredItem& item : context.profile.items.List(Store::kDesk, std::to_string(storeIndex))) {
    // Compares the cell an item is stored at, not the area it covers. The far edges are excluded:
    // cellX 1 with 2 columns matches x 1 and 2, but not 3. When several items match, the first in
    // list order wins.
    if (item.x >= cellX && item.x < cellX + columns && item.y >= cellY && item.y < cellY + rows)
      return item.id;
  }
  return "";
}

// The place is handed on as given, with no test here of whether the cells are free.
// Android_GetItemFromPosition answers that question.
std::string DesktopHost::Android_AddDeskItem(int storeIndex, int cellX, int cellY, int itemType, Text appID) {
  return context.profile.items.AddToDesk(storeIndex, cellX, cellY, itemType, appID);
}

std::string DesktopHost::Android_MoveDeskItem(Text itemID, int storeIndex, int cellX, int cellY) {
  context.profile.items.MoveOnDesks(itemID, storeIndex, cellX, cellY);
  // A move keeps the item's ID, so the home gets back the one it passed in.
  return itemID;
}

// Only the item is deleted. The app, folder or shortcut it refers to stays, and whether it could
// be uninstalled plays no part.
void DesktopHost::Android_DeleteDeskItem(Text itemID, bool) {
  context.profile.items.Delete(Store::kDesk, itemID);
}

// ---- The dock

std::string DesktopHost::Android_GetDockbarItems() {
  // There is one dock, so its items need no container to tell them apart, unlike those of desks
  // and folders.
  return IdList(context.profile.items.List(Store::kDock, ""));
}

int DesktopHost::Android_GetDockbarItemType(Text itemID) { return Item(Store::kDock, itemID).type; }

std::string DesktopHost::Android_GetDockbarItemAppID(Text itemID) { return Item(Store::kDock, itemID).ref; }

std::string DesktopHost::Android_AddDockbarItem(int index, int itemType, Text appID) {
  return context.profile.items.InsertInDock(index, itemType, appID);
}

void DesktopHost::Android_DeleteDockbarItem(Text itemID, bool) {
  context.profile.items.Delete(Store::kDock, itemID);
}

// ---- Folders

std::string DesktopHost::Android_GetFolderName(Text folderID) {
  // A folder without an object yields the name of a blank one, so callers need not check first.
  return Utf8ToCp949(context.profile.objects.Find(folderID).value_or(StoredObject{}).name);
}

std::string DesktopHost::Android_GetFolderIcon(Text folderID, int state) {
  // Only state 1 selects the second form of the icon; every other value gives the ordinary one.
  return FolderIconPath(context.profile, folderID, state == 1);
}

std::string DesktopHost::Android_GetFolderItems(Text folderID) {
  return IdList(context.profile.items.List(Store::kFolder, folderID));
}

int DesktopHost::Android_GetFolderItemType(Text itemID) { return Item(Store::kFolder, itemID).type; }

std::string DesktopHost::Android_GetFolderItemAppID(Text itemID) { return Item(Store::kFolder, itemID).ref; }

std::string DesktopHost::Android_AddFolderItem(Text folderID, int itemType, Text appID) {
  // Items are filed under the folder's ID, so without this check an item could be stored in a
  // folder that does not exist, where nothing would show it. The empty ID tells the home that
  // nothing was added.
  if (!context.profile.objects.Find(folderID)) return "";
  return context.profile.items.Append(Store::kFolder, folderID, itemType, appID);
}

void DesktopHost::Android_DeleteFolderItem(Text itemID, bool) {
  context.profile.items.Delete(Store::kFolder, itemID);
}

// Goes through the same call as a deleted shortcut, since both are objects of the profile that
// items refer to.
void DesktopHost::Android_DeleteFolder(Text folderID) { context.profile.ForgetObject(folderID); }

// Opens the prompt and changes nothing itself; the folder still has its old name when this
// returns.
void DesktopHost::Android_EditFolderName(Text folderID) {
  requests.Add(__func__, {folderID});
  menus.OpenRename(folderID);
}

void DesktopHost::Android_OpenFolder(Text folderID) {
  requests.Add(__func__, {folderID});
  menus.OpenLiveFolder(folderID);
}

// ---- Extra items

std::string DesktopHost::Android_GetExtItems(Text containerID, int itemType) {
  // The one list that the home can narrow by type, as a container may hold extra items of several
  // types.
  return IdList(context.profile.items.List(Store::kExtra, containerID), itemType);
}

int DesktopHost::Android_GetExtItemType(Text itemID) { return Item(Store::kExtra, itemID).type; }

std::string DesktopHost::Android_GetExtItemName(Text itemID) {
  return Utf8ToCp949(Item(Store::kExtra, itemID).name);
}

std::string DesktopHost::Android_GetExtItemRefID(Text itemID) { return Item(Store::kExtra, itemID).ref; }

// Extra items have no cell, so x serves as their index.
int DesktopHost::Android_GetExtItemIndex(Text itemID) { return Item(Store::kExtra, itemID).x; }

std::string DesktopHost::Android_AddExtItem(Text containerID, int itemType, Text name, Text refID, Text) {
  // Names are stored as UTF-8 and converted back in Android_GetExtItemName, so both directions
  // must change together. The last argument is not stored.
  return context.profile.items.Append(Store::kExtra, containerID, itemType, refID, Cp949ToUtf8(name));
}

void DesktopHost::Android_UpdateExtItemIndex(Text itemID, int index) {
  context.profile.items.SetPlace(Store::kExtra, itemID, index);
}

void DesktopHost::Android_UpdateExtItemName(Text itemID, Text name) {
  context.profile.items.SetName(Store::kExtra, itemID, Cp949ToUtf8(name));
}

void DesktopHost::Android_DeleteExtItem(Text itemID) {
  // An extra item's ID can itself name a container. Without this check, an ID that names a
  // container but no item would still have its contents deleted.
  if (!context.profile.items.Find(Store::kExtra, itemID)) return;
  // The contents go first, then the item itself, so that none are left under an ID that no longer
  // exists.
  context.profile.items.DeleteContainer(Store::kExtra, itemID);
  context.profile.items.Delete(Store::kExtra, itemID);
}

}  // namespace orvanta
