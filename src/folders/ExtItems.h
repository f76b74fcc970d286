#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/LayerRef.h"
#include "home/HomeItem.h"

namespace orvanta {

class Host;

// The host's store of extra items, as the custom desks use it: ordered entries in named containers.
namespace ExtItems {

// The container's entries of that type, by ascending index.
std::vector<HomeItem> Load(Host& host, const std::string& containerID, int itemType = ITEM_ANY_TYPE);
// Stores an entry as the container's last; nothing when the store refuses it.
std::optional<HomeItem> Add(Host& host, const std::string& containerID, int itemType,
                            const std::string& refID, const std::string& name = "");
// Stores the order of these layers, each a HomeItem. One that has its index already causes no write.
void UpdateIndexes(Host& host, const std::vector<LayerRef>& items);

}  // namespace ExtItems
}  // namespace orvanta
