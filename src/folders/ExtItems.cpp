#include "folders/ExtItems.h"

#include <utility>

#include "home/Host.h"
#include "home/Util.h"

namespace orvanta::ExtItems {

std::vector<HomeItem> Load(Host& host, const std::string& containerID, int itemType) {
  std::vector<HomeItem> entries;
  for (const std::string& id : Util::SplitStringWithTab(host.Android_GetExtItems(containerID, itemType))) {
    entries.push_back({id, host.Android_GetExtItemType(id), host.Android_GetExtItemRefID(id),
                       host.Android_GetExtItemIndex(id)});
  }
  return entries;
}

std::optional<HomeItem> Add(Host& host, const std::string& containerID, int itemType,
                            const std::string& refID, const std::string& name) {
  const std::string id = host.Android_AddExtItem(containerID, itemType, name, refID, "");
  if (id.empty()) return std::nullopt;
  return HomeItem{id, itemType, refID, host.Android_GetExtItemIndex(id)};
}

void UpdateIndexes(Host& host, const std::vector<LayerRef>& items) {
  int index = 0;
  for (const LayerRef& layer : items) {
    HomeItem* item = layer.Find<HomeItem>();
    if (!item) continue;
    ++index;
    if (std::exchange(item->refIndex, index) != index)
      host.Android_UpdateExtItemIndex(item->refItemID, index);
  }
}

}  // namespace orvanta::ExtItems
