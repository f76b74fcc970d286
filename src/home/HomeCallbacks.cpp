// HomeApplication: the host's callbacks that report a single happening.

#include "home/HomeApplication.h"

namespace orvanta {

// The callbacks capture their arguments by reference, and some return a result that the work fills
// in. They therefore count on Dispatch running the work before it returns: work kept for later
// would read arguments that are gone.
void HomeApplication::FromHost(const std::function<void()>& work) { engine.Dispatch(work); }

// A call that comes before initialization is logged and dropped, not kept for later. The caller is
// not told: a result variable that the work would have set keeps its starting value, so such a
// callback needs a default that is a valid answer.
void HomeApplication::FromHostOnceInitialized(const std::function<void()>& work) {
  if (!initialized) return engine.GetLog().Print("Home application is not initialized.");
  FromHost(work);
}

// Goes through FromHost alone, so the request is broadcast even before initialization. The result
// is false until the broadcast says that the item was placed.
bool HomeApplication::Android_OnFolderCreated(int folderKind, Text newFolderID) {
  bool placed = false;
  FromHost([&] { placed = events.OnFolderCreated.BroadcastEventWithCheckDone(folderKind, newFolderID); });
  return placed;
}

bool HomeApplication::Android_OnShortcutCreated(Text newShortcutID) {
  bool placed = false;
  FromHost([&] { placed = events.OnShortcutCreated.BroadcastEventWithCheckDone(newShortcutID); });
  return placed;
}

void HomeApplication::Android_OnFolderNameChanged(Text folderID, Text newName) {
  FromHost([&] { events.OnFolderNameChanged.BroadcastEvent(folderID, newName); });
}

void HomeApplication::Android_OnOrvantaWidgetCreated(Text widgetID) {
  FromHostOnceInitialized([&] { events.OnOrvantaWidgetCreated.BroadcastEvent(widgetID); });
}

void HomeApplication::Android_OnDeskItemDeletedByAgent(Text appID) {
  FromHostOnceInitialized([&] { events.OnDeskItemDeletedByAgent.BroadcastEvent(appID); });
}

// The app ID and the item's UUID have the same type, so the compiler does not notice a swap. Keep
// the order in which OnCreateWidget declares them.
void HomeApplication::Android_OnCreateWidget(int deskID, Text widgetAppID, Text itemUUID) {
  FromHostOnceInitialized([&] { events.OnCreateWidget.BroadcastEvent(deskID, widgetAppID, itemUUID); });
}

void HomeApplication::Android_OnDeleteWidget(Text widgetAppID) {
  FromHostOnceInitialized([&] { events.OnDeleteWidget.BroadcastEvent(widgetAppID); });
}

void HomeApplication::Android_OnUpdateWidget(Text widgetAppID) {
  FromHostOnceInitialized([&] { events.OnUpdateWidget.BroadcastEvent(widgetAppID); });
}

void HomeApplication::Agent_OnWidgetSizeChanged(int deskID, Text widgetAppID) {
  FromHostOnceInitialized([&] { events.OnWidgetSizeChanged.BroadcastEvent(deskID, widgetAppID); });
}

void HomeApplication::Script_UpdateWidgetPosition(int deskID, Text widgetAppID) {
  FromHostOnceInitialized([&] { events.UpdateWidgetPosition.BroadcastEvent(deskID, widgetAppID); });
}

void HomeApplication::Agent_OnUpdateWidgetLayout(int deskID, Text widgetAppID, Text itemUUID) {
  FromHostOnceInitialized([&] { events.OnUpdateWidgetLayout.BroadcastEvent(deskID, widgetAppID, itemUUID); });
}

void HomeApplication::Agent_OnUpdateDeskLayout(int deskID) {
  FromHostOnceInitialized([&] { events.OnUpdateDeskLayout.BroadcastEvent(deskID); });
}

// Returns 1 when there is room. A 0 can mean that a handler answered so, that the broadcast
// yielded no value (value_or), or that the home is not initialized and the work never ran.
int HomeApplication::Agent_RequestItemPosition(int deskID, float width, float height) {
  int room = 0;
  FromHostOnceInitialized(
      [&] { room = events.RequestItemPosition.BroadcastEventWithResult(deskID, width, height).value_or(0); });
  return room;
}

// Talks to the wallpaper's controller directly, with no event between. The null check stands in
// for the initialization check: without a controller the call is passed over and nothing is
// logged.
void HomeApplication::Android_OnLiveWallpaperActivated() {
  if (IWallpaperController* wallpaper = Wallpaper()) FromHost([&] { wallpaper->OnLiveWallpaperActivated(); });
}

void HomeApplication::Android_OnLiveWallpaperDeactivated() {
  if (IWallpaperController* wallpaper = Wallpaper())
    FromHost([&] { wallpaper->OnLiveWallpaperDeactivated(); });
}

// Calls the method, not the event of the same name: the method first carries out the two sort
// commands and then broadcasts the event itself. Broadcasting here would leave the launcher
// unsorted.
void HomeApplication::Android_OnLauncherOptionMenu(int menuID) {
  FromHostOnceInitialized([&] { OnLauncherOptionMenuClick(menuID); });
}

void HomeApplication::Android_OnMultiTouchDown(float x1, float y1, float x2, float y2) {
  FromHostOnceInitialized([&] { events.OnMultiTouchDown.BroadcastEvent(x1, y1, x2, y2); });
}

void HomeApplication::Android_OnMultiTouchMove(float x1, float y1, float x2, float y2) {
  FromHostOnceInitialized([&] { events.OnMultiTouchMove.BroadcastEvent(x1, y1, x2, y2); });
}

void HomeApplication::Android_OnMultiTouchUp(float x1, float y1, float x2, float y2) {
  FromHostOnceInitialized([&] { events.OnMultiTouchUp.BroadcastEvent(x1, y1, x2, y2); });
}

// Answers from the host skip the initialization check, so one that arrives early is still
// broadcast. The event is shared by all requests; the id is what lets a subscriber tell its own
// answer from another's.
void HomeApplication::Android_OnResponseHttpService(int id, Text result, bool success) {
  FromHost([&] { events.OnResponseHttpService.BroadcastEvent(id, result, success); });
}

void HomeApplication::Android_OnResponseHttpImage(int id, Text savePath, bool success) {
  FromHost([&] { events.OnResponseHttpImage.BroadcastEvent(id, savePath, success); });
}

void HomeApplication::Android_OnTextInputed(int id, Text comment) {
  FromHost([&] { events.OnTextInputed.BroadcastEvent(id, comment); });
}

void HomeApplication::Android_OnDialogSelected(int dialogID, int index) {
  FromHost([&] { events.OnDialogSelected.BroadcastEvent(dialogID, index); });
}

void HomeApplication::Android_OnResponseTaskInfo() {
  FromHost([&] { events.OnResponseTaskInfo.BroadcastEvent(); });
}

// All three values are plain ints and pass through unchecked, so their order has to match the
// event's declaration: plug, status, level.
void HomeApplication::Android_OnBatteryChanged(int plug, int status, int level) {
  FromHost([&] { events.OnBatteryChanged.BroadcastEvent(plug, status, level); });
}

void HomeApplication::Android_OnDaxtrelService(int event, int reason, Text topic, Text extra) {
  FromHost([&] { events.OnDaxtrelService.BroadcastEvent(event, reason, topic, extra); });
}

}  // namespace orvanta
