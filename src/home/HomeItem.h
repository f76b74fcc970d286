#pragma once

#include <string>

#include "home/HomeAppConst.h"

namespace orvanta {

// Attached to every layer that the user can start, drag or act on: layer.Find<HomeItem>(). What else a
// container keeps on its items is an attachment of its own.
struct HomeItem {
  // The item's ID in the store that keeps it; "" for one that is in no store, such as a launcher's icon.
  std::string refItemID;
  int refItemType = ITEM_APP;
  // The app, shortcut, folder or widget that it shows.
  std::string refItemAppID;
  // In an ordered container, its place from 1.
  int refIndex = 0;
};

inline bool IsAppOrShortcut(int itemType) { return itemType == ITEM_APP || itemType == ITEM_SHORTCUT; }
inline bool IsFolderOrLiveFolder(int itemType) {
  return itemType == ITEM_FOLDER || itemType == ITEM_LIVE_FOLDER;
}

}  // namespace orvanta
