#include "folders/FolderDesk.h"

namespace orvanta {

IDeskDelegate& FolderDesk::InnerDesk() {
  if (innerDesk_) return *innerDesk_;
  return noDesk_;
}

// ---- For the inner desk and for the icons in the folders

void FolderDesk::HandleSettingChanged(int signal) {
  InnerDesk().HandleSettingChanged(signal);
  for (const auto& folder : folders_) folder->itemListView->HandleSettingChanged(signal);
}

void FolderDesk::HandlePackageRemoved(IDs appIDs) {
  InnerDesk().HandlePackageRemoved(appIDs);
  for (const auto& folder : folders_) folder->itemListView->HandlePackageRemoved(appIDs);
}

void FolderDesk::HandlePackageChanged(const std::vector<PackageRecord>& records) {
  InnerDesk().HandlePackageChanged(records);
  for (const auto& folder : folders_) folder->itemListView->HandlePackageChanged(records);
}

void FolderDesk::HandleShortcutRemoved(IDs shortcutIDs) {
  InnerDesk().HandleShortcutRemoved(shortcutIDs);
  for (const auto& folder : folders_) folder->itemListView->HandleShortcutRemoved(shortcutIDs);
}

// ---- Drags. That of a folder is none of the inner desk's business.

void FolderDesk::HandleHomeItemBeginDrag(const LayerRef& source, const LayerRef& item, float x, float y) {
  // A touch that became a drag brings the list no release, which would leave every desk unable to page.
  HoldBackDeskSwipes(false);
  if (source != folderList_) InnerDesk().HandleHomeItemBeginDrag(source, item, x, y);
}

void FolderDesk::HandleHomeItemEndDrag(const LayerRef& source, const LayerRef& item, float x, float y) {
  if (source != folderList_) InnerDesk().HandleHomeItemEndDrag(source, item, x, y);
}

// ---- For the inner desk alone

bool FolderDesk::ExistsOrvantaWidget(Text widgetID, const LayerRef& except) {
  return InnerDesk().ExistsOrvantaWidget(widgetID, except);
}

bool FolderDesk::HandleFolderCreated(int folderKind, Text newFolderID, Vec2 pos) {
  return InnerDesk().HandleFolderCreated(folderKind, newFolderID, pos);
}

bool FolderDesk::HandleShortcutCreated(Text newShortcutID, Vec2 pos) {
  return InnerDesk().HandleShortcutCreated(newShortcutID, pos);
}

void FolderDesk::HandleOrvantaWidgetCreated(Text widgetID, Vec2 pos) {
  InnerDesk().HandleOrvantaWidgetCreated(widgetID, pos);
}

void FolderDesk::HandleCreateWidget(Text widgetID, Text itemID, Vec2 pos) {
  InnerDesk().HandleCreateWidget(widgetID, itemID, pos);
}

void FolderDesk::HandleDeleteWidget(Text widgetID) { InnerDesk().HandleDeleteWidget(widgetID); }
void FolderDesk::HandleUpdateWidget(Text widgetID) { InnerDesk().HandleUpdateWidget(widgetID); }
void FolderDesk::HandleWidgetSizeChanged(Text widgetID) { InnerDesk().HandleWidgetSizeChanged(widgetID); }
void FolderDesk::UpdateWidgetPosition(Text widgetID) { InnerDesk().UpdateWidgetPosition(widgetID); }

int FolderDesk::RequestItemPosition(float width, float height) {
  return InnerDesk().RequestItemPosition(width, height);
}

void FolderDesk::HandleUpdateWidgetLayout(Text widgetID, Text itemID) {
  InnerDesk().HandleUpdateWidgetLayout(widgetID, itemID);
}

void FolderDesk::HandleUpdateDeskLayout() { InnerDesk().HandleUpdateDeskLayout(); }

void FolderDesk::HandleFolderNameChanged(Text folderID, Text newName) {
  InnerDesk().HandleFolderNameChanged(folderID, newName);
}

void FolderDesk::HandleScreenMoveStart(const LayerRef& sender, int deskIndex, int deskCount) {
  InnerDesk().HandleScreenMoveStart(sender, deskIndex, deskCount);
}

void FolderDesk::HandleScreenMove(const LayerRef& sender, bool isVertical, float currentPos, float total,
                                  int deskCount) {
  InnerDesk().HandleScreenMove(sender, isVertical, currentPos, total, deskCount);
}

void FolderDesk::HandleScreenMoveEnd(const LayerRef& sender, int deskIndex, int deskCount) {
  InnerDesk().HandleScreenMoveEnd(sender, deskIndex, deskCount);
}

void FolderDesk::HandleDeskItemDeletedByAgent(Text appID) { InnerDesk().HandleDeskItemDeletedByAgent(appID); }
void FolderDesk::HandleUpdateMissedBadge(int signal) { InnerDesk().HandleUpdateMissedBadge(signal); }

}  // namespace orvanta
