#pragma once

#include <sys/types.h>

#include <optional>
#include <string>
#include <vector>

#include "host/App.h"

namespace orvanta {

// Where the profile is kept unless the user names a folder.
std::string UsersProfileFolder();

// Where this machine keeps its desktop entries, the user's own folder first.
std::vector<std::string> SystemAppFolders();

// The entries that a menu should show. Of two with one ID, that of the earlier folder counts.
std::vector<App> ReadDesktopEntries(const std::vector<std::string>& folders);

// Starts the entry's program and answers its process, which the caller must reap; nothing on failure.
std::optional<pid_t> LaunchDesktopEntry(const std::string& entryFile);

// Hands an address to the user's default handler.
bool OpenInDefaultHandler(const std::string& address);

}  // namespace orvanta
