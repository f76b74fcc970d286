#include <cmath>

#include "desk/Desk.h"
#include "home/HomeAppUtil.h"

namespace orvanta {
namespace {

// What the host is told of a touch on an app widget.
constexpr int kWidgetPress = 1;
constexpr int kWidgetTap = 2;
constexpr int kWidgetCancel = 4;
constexpr float kWidgetTapSlop = 15;

}  // namespace

// ---- Touches on items. They go on to the controller beneath, so that a swipe may start on an item.

void Desk::OnItemPress(const LayerRef& item, Vec2 point) {
  pressPoint_ = item.LocalToWorld(point);
  SendWidgetTouch(item, kWidgetPress, point);
  if (IsIconType(RecordOf(item).refItemType)) HomeAppUtil::TintPressed(item);
  Home().CloseShortcutMenu();
  GetCurrentEvent().recycle = true;
}

void Desk::OnItemRelease(const LayerRef& item, Vec2 point) {
  // In the world's frame: a desk that follows the finger carries the widget along under it.
  const Vec2 moved = item.LocalToWorld(point) - pressPoint_;
  const bool isTap = !GetEngine().IsCancellingTouch() && std::abs(moved.x) < kWidgetTapSlop &&
                     std::abs(moved.y) < kWidgetTapSlop;
  SendWidgetTouch(item, isTap ? kWidgetTap : kWidgetCancel, point);
  if (IsIconType(RecordOf(item).refItemType)) HomeAppUtil::UndoTint(item);
  Home().CloseShortcutMenu();
  GetCurrentEvent().recycle = true;
}

void Desk::OnItemClick(const LayerRef& item, Vec2) {
  if (isInTransition_) return;
  HomeAppUtil::UndoTint(item);
  const HomeItem record = RecordOf(item);
  if (IsAppOrShortcut(record.refItemType)) {
    Home().ExecuteApplicationAt(record.refItemAppID, item);
  } else if (record.refItemType == ITEM_FOLDER) {
    Home().OpenFolder(record.refItemAppID);
  } else if (record.refItemType == ITEM_LIVE_FOLDER) {
    GetHost().Android_OpenFolder(record.refItemAppID);
  }
}

void Desk::OnItemLongPress(const LayerRef& item, Vec2 point) {
  SendWidgetTouch(item, kWidgetCancel, point);
  if (isInTransition_) return;
  HomeAppUtil::UndoTint(item);
  // In the 3D room the depth is the wall's, and stays: making up for it would push the item off its place.
  if (Home().currentTemplate != TEMPLATE_3DROOM) HomeAppUtil::MoveToZ0(item);
  if (!GetEngine().SetDraggingObject(item)) return;
  AllowDrag(true);
  item.SetSelect(true);
  GetCurrentEvent().notifyParent = true;
  const int type = RecordOf(item).refItemType;
  if (IsAppOrShortcut(type) || type == ITEM_FOLDER) Home().OpenShortcutMenu(item);
}

// Nothing for an item that is no app widget.
void Desk::SendWidgetTouch(const LayerRef& item, int action, Vec2 point) const {
  const HomeItem& record = RecordOf(item);
  if (record.refItemType != ITEM_WIDGET) return;
  GetHost().Android_OnWidgetEvent(record.refItemAppID, action, point.x + item.GetWidth() / 2,
                                  item.GetHeight() / 2 - point.y);
}

// ---- Events of the home

bool Desk::HandleFolderCreated(int folderKind, Text newFolderID, Vec2 pos) {
  return static_cast<bool>(
      AddIcon(folderKind == FOLDER_SPECIAL ? ITEM_LIVE_FOLDER : ITEM_FOLDER, newFolderID, pos));
}

bool Desk::HandleShortcutCreated(Text newShortcutID, Vec2 pos) {
  return static_cast<bool>(AddIcon(ITEM_SHORTCUT, newShortcutID, pos));
}

void Desk::HandleFolderNameChanged(Text folderID, Text newName) {
  for (const LayerRef& item : HomeAppUtil::FindItemLayersByAppID(*this, folderID)) {
    if (IsFolderOrLiveFolder(RecordOf(item).refItemType)) UpdateItemNameLayer(item, newName);
  }
}

// While an item is dragged, a finger over the desk finds a folder icon or the desk itself.
void Desk::HandleHomeItemBeginDrag(const LayerRef&, const LayerRef&, float, float) {
  SetSelectable(true);
  for (const LayerRef& item : GetItems()) {
    if (RecordOf(item).refItemType != ITEM_FOLDER) HomeAppUtil::ChangeSelectable(item, false);
  }
}

void Desk::HandleHomeItemEndDrag(const LayerRef&, const LayerRef&, float, float) {
  SetSelectable(false);
  for (const LayerRef& item : GetItems()) HomeAppUtil::RestoreSelectable(item);
}

void Desk::HandleSettingChanged(int signal) {
  if (signal == AGENT_THEME_APPLIED || signal == SETTING_ICON_CHANGED || signal == SETTING_WIDGETS_CHANGED)
    ApplyThemeSettings();
}

void Desk::HandlePackageChanged(const std::vector<PackageRecord>& records) {
  for (const PackageRecord& record : records) {
    for (const LayerRef& item : HomeAppUtil::FindItemLayersByAppID(*this, record.appID)) {
      UpdateItemNameLayer(item, record.appName);
      UpdateItemIconLayer(item, HomeAppUtil::GetIconPath(GetHost(), ITEM_APP, record.appID));
    }
  }
}

void Desk::HandleScreenMoveStart(const LayerRef&, int, int) {
  isInTransition_ = true;
  Home().CloseShortcutMenu();
}

void Desk::HandleScreenMoveEnd(const LayerRef&, int, int) { isInTransition_ = false; }

void Desk::HandleDeskItemDeletedByAgent(Text appID) { RemoveItemLayers({appID}); }

void Desk::HandleUpdateMissedBadge(int) {
  for (const LayerRef& item : GetItems()) {
    const HomeItem& record = RecordOf(item);
    if (IsAppOrShortcut(record.refItemType)) HomeAppUtil::UpdateBadgeInformation(item, record.refItemAppID);
  }
}

}  // namespace orvanta
