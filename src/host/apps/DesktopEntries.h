#pragma once

#include <map>
#include <stop_token>
#include <string>
#include <utility>
#include <vector>

#include "host/apps/App.h"

namespace orvanta {

// Where the profile is kept unless the user names a folder.
std::string UsersProfileFolder();

// Where this machine keeps its desktop entries, the user's own folder first.
std::vector<std::string> SystemAppFolders();

// What a reading of the app folders leaves out, for the log.
struct EntriesLeftOut {
  // The entry files that cannot be read (too large, no regular file, or not to be opened), with the reason.
  std::vector<std::pair<std::string, std::string>> passedOver;
  // The folders that hold more folders below them than a walk takes (LinkedFolderWalk::kMostFolders).
  std::vector<std::string> crowded;
};

// The entries that a menu should show and that can be started: those that only the session bus can start
// need one. An entry's ID is its path below its folder, with "/" made "-"; of two with one ID, that of the
// earlier folder counts. Once `stop` is asked, no further entry is read.
std::vector<App> ReadDesktopEntries(const std::vector<std::string>& folders, bool withSessionBus,
                                    EntriesLeftOut* leftOut = nullptr, std::stop_token stop = {});

// Every ID once, with the file that counts for it as above, the earlier folders' first. Nothing is read.
std::vector<std::pair<std::string, std::string>> DesktopEntryFiles(const std::vector<std::string>& folders);

// By the IDs that versions before path IDs gave the entries in these folders, the ID that each of those
// entries has now, where that differs. An entry that does not show now under an ID of its own is left out,
// and so is a name that is the ID of an app that shows now: it keeps that app.
std::map<std::string, std::string> FormerAppIDs(const std::vector<std::string>& folders);

}  // namespace orvanta
