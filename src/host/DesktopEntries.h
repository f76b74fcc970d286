#pragma once

#include <sys/types.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "host/App.h"

namespace orvanta {

// Where the profile is kept unless the user names a folder.
std::string UsersProfileFolder();

// Where this machine keeps its desktop entries, the user's own folder first.
std::vector<std::string> SystemAppFolders();

// The entries that a menu should show and that can be started: those that only the session bus can start
// need one. An entry's ID is its path below its folder, with "/" made "-"; of two with one ID, that of the
// earlier folder counts.
std::vector<App> ReadDesktopEntries(const std::vector<std::string>& folders, bool withSessionBus);

// Starts the entry's program, without the bus, and answers its process, which the caller must reap; nothing
// on failure. The program starts in the folder that the entry names, else in the user's home.
std::optional<pid_t> LaunchDesktopEntry(const std::string& entryFile);

// Whether the user's session has a bus. This never starts one.
bool SessionBusRuns();

// Asks the session bus to start the app that owns `busName`, or to bring it to the front. Call it on a GLib
// thread: `done` hears there whether the app answered.
void ActivateOnSessionBus(const std::string& busName, std::function<void(bool started)> done);

// Hands an address to the user's default handler.
bool OpenInDefaultHandler(const std::string& address);

}  // namespace orvanta
