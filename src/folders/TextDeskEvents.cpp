// TextDesk: what the desk controller tells it.

#include <algorithm>

#include "folders/TextDesk.h"
#include "home/HomeAppUtil.h"
#include "home/Host.h"

namespace orvanta {

bool TextDesk::ExistsOrvantaWidget(Text widgetID, const LayerRef& except) {
  return std::ranges::any_of(items_, [&](const LayerRef& layer) {
    const HomeItem* item = layer.Find<HomeItem>();
    return layer != except && item->refItemType == ITEM_EXT_WIDGET && item->refItemAppID == widgetID;
  });
}

bool TextDesk::HandleFolderCreated(int /*folderKind*/, Text /*newFolderID*/, Vec2 /*pos*/) {
  itemsLayer_.Log("Error: folder is not supported");
  return Refuse(kToastNoFolders);
}

bool TextDesk::HandleShortcutCreated(Text newShortcutID, Vec2 /*pos*/) {
  return CanAddNewIcon() ? AddItem(ITEM_SHORTCUT, newShortcutID) : Refuse(kToastNoRoom);
}

void TextDesk::HandleOrvantaWidgetCreated(Text widgetID, Vec2 /*pos*/) {
  if (!HomeAppUtil::CheckExistsOrvantaWidget(itemsLayer_, widgetID)) AddItem(ITEM_EXT_WIDGET, widgetID);
}

void TextDesk::HandleCreateWidget(Text /*widgetID*/, Text /*itemID*/, Vec2 /*pos*/) {
  itemsLayer_.Log("Error: widget is not supported");
  Refuse(kToastNoWidgets);
}

void TextDesk::HandleSettingChanged(int signal) {
  if (signal != SETTING_ICON_CHANGED) return;
  for (const LayerRef& layer : items_) {
    const HomeItem* item = layer.Find<HomeItem>();
    if (Line* line = layer.Find<Line>())
      line->name = HomeAppUtil::GetAppName(GetHost(), item->refItemType, item->refItemAppID);
  }
  ArrangeItems();
}

void TextDesk::HandlePackageChanged(const std::vector<PackageRecord>& records) {
  for (const PackageRecord& record : records) {
    for (const LayerRef& layer : HomeAppUtil::FindItemLayersByAppID(itemsLayer_, record.appID)) {
      if (Line* line = layer.Find<Line>()) line->name = record.appName;
    }
  }
  ArrangeItems();
}

// What these entries show is gone, so a shortcut goes with its entry.
void TextDesk::RemoveItemsOf(IDs appIDs) {
  for (const std::string& appID : appIDs) {
    for (const LayerRef& layer : HomeAppUtil::FindItemLayersByAppID(itemsLayer_, appID)) {
      const bool isShortcut = layer.Find<HomeItem>()->refItemType == ITEM_SHORTCUT;
      RemoveItem(layer);
      if (isShortcut) GetHost().Android_DeleteShortcut(appID);
    }
  }
  UpdateItemStyles();
  ArrangeItems();
}

}  // namespace orvanta
