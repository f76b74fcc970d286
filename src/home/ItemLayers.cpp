/*
 * Ties item layers to what they show: fetches icon paths and names from the host, writes them into
 * an item's icon and label layers, and finds or deletes layers by app ID. SetHomeItem attaches the
 * HomeItem record that the search and the deletion go by, so layers without that record are passed
 * over.
 */
#include <algorithm>

#include "home/HomeAppUtil.h"
#include "home/Host.h"

namespace orvanta::HomeAppUtil {

std::string ToImagePath(const std::string& hostIcon) {
  // An empty path stays empty, so UpdateItemIconLayer can still tell that there is no icon.
  const bool systemIcon = !hostIcon.empty() && hostIcon.find(".png") == std::string::npos;
  return systemIcon ? hostIcon + ".icn" : hostIcon;
}

std::string GetIconPath(Host& host, int itemType, const std::string& id) {
  // Folder icons are returned as the host gives them, without the ".icn" step that app and
  // shortcut icons go through.
  if (IsFolderOrLiveFolder(itemType)) return host.Android_GetFolderIcon(id, 0);
  if (!IsAppOrShortcut(itemType)) return "";
  return ToImagePath(host.Android_GetAppIcon(id));
}

std::string GetAppName(Host& host, int itemType, const std::string& id) {
  if (IsFolderOrLiveFolder(itemType)) return host.Android_GetFolderName(id);
  return IsAppOrShortcut(itemType) ? host.Android_GetAppName(id) : "";
}

HomeItem& SetHomeItem(const LayerRef& layer, HomeItem item) {
  // The name is built before the move below empties the item.
  layer.SetName("App_" + item.refItemAppID);
  return layer.Attach(std::move(item));
}

bool UpdateItemIconLayer(const LayerRef& item, const std::string& iconPath) {
  // With no path the layer keeps the texture it has.
  if (iconPath.empty()) return false;
  const LayerRef icon = item.FindLayer(kAppIconLayer);
  (icon ? icon : item).SetTextureFileName(iconPath);
  return true;
}

void UpdateItemNameLayer(const LayerRef& item, const std::string& name, float width) {
  const LayerRef label = item.FindLayer(kAppNameLayer);
  label.SetText(name);
  label.SetWidth(width);
  label.SetTextVAlign(kAlignStart);
}

void UpdateItemNameLayerImpl(const LayerRef& item, const std::string& name, NameFit fit) {
  const LayerRef label = item.FindLayer(kAppNameLayer);
  label.SetText(name);
  // An empty name, or a fit without modifyWidth, leaves the label's width alone.
  if (name.empty() || !fit.modifyWidth) return;
  // At the full width first, so that a name of several lines is measured as it wraps there.
  label.SetWidth(fit.maxWidth);
  label.SetWidth(std::min(label.GetLinesWidth(), fit.maxWidth) + fit.padding);
}

std::vector<LayerRef> FindItemLayersByAppID(const LayerRef& container, const std::string& appID) {
  // An item that shows nothing has "" as its ID, so an empty search would otherwise match all of
  // those.
  if (appID.empty()) return {};
  std::vector<LayerRef> layers = container.GetLayers();
  std::erase_if(layers, [&](const LayerRef& layer) {
    const HomeItem* item = layer.Find<HomeItem>();
    return !item || item->refItemAppID != appID;
  });
  return layers;
}

bool DeleteItemLayersByAppIDs(const LayerRef& container, const std::vector<std::string>& appIDs) {
  bool deleted = false;
  for (const std::string& appID : appIDs) {
    // The search returns its own list, so deleting layers does not disturb the loop.
    for (const LayerRef& layer : FindItemLayersByAppID(container, appID)) {
      layer.Delete();
      deleted = true;
    }
  }
  return deleted;
}

}  // namespace orvanta::HomeAppUtil
