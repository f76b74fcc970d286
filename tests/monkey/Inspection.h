#pragma once

#include <string>
#include <vector>

#include "home/HomeApplication.h"
#include "host/DesktopHost.h"

namespace orvanta {

// The layer and all that it holds: children, sub layers and the current pages of inline scenes.
std::vector<LayerRef> LayersIn(const LayerRef& layer);

// Both look at a home that has come to rest with no finger on it, and answer a line for each fault.
// Where what a container shows differs from its store.
std::vector<std::string> FindDisagreements(HomeApplication& home, DesktopHost& host);
// What a gesture has left behind.
std::vector<std::string> FindStuckParts(HomeApplication& home);

}  // namespace orvanta
