#pragma once

#include <string>
#include <vector>

#include "host/apps/App.h"

namespace orvanta {

// The apps that come with the home. They have no program; starting one shows its card.
std::vector<App> SampleApps();

// What an item can start although no launcher lists it: the search and the home's own commands.
std::vector<App> UnlistedApps();

// The ID of the sample app with that key, such as "camera".
std::string SampleAppID(const std::string& key);

// The bundled icon with that key: a sample app's, "default" or "shortcut".
std::string BundledIcon(const std::string& key);
// The path of a bundled icon at twice its size.
std::string LargeIcon(const std::string& bundledIcon);

}  // namespace orvanta
