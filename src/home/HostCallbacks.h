#pragma once

#include <string>

namespace orvanta {

// What the host tells the home, always on the engine's thread. Texts are as in Host. A deskID is a desk's
// number, never its store index.
class HostCallbacks {
 public:
  using Text = const std::string&;

  virtual ~HostCallbacks() = default;

  // Numbered signals, plain or with a list: a count and then the fields, separated by tabs.
  virtual void Android_OnAgentChanged(int signal) = 0;
  virtual void Android_OnAgentChangedWithString(int signal, Text str) = 0;

  // The user made a folder (kind 1) or live folder (2), or a shortcut; true when the home placed it.
  virtual bool Android_OnFolderCreated(int folderKind, Text newFolderID) = 0;
  virtual bool Android_OnShortcutCreated(Text newShortcutID) = 0;
  virtual void Android_OnFolderNameChanged(Text folderID, Text newName) = 0;
  // The user chose a built-in widget.
  virtual void Android_OnOrvantaWidgetCreated(Text widgetID) = 0;
  // The host itself deleted the desk items that show appID.
  virtual void Android_OnDeskItemDeletedByAgent(Text appID) = 0;

  // App widgets. itemUUID is "" for a widget that is not stored yet.
  virtual void Android_OnCreateWidget(int deskID, Text widgetAppID, Text itemUUID) = 0;
  virtual void Android_OnDeleteWidget(Text widgetAppID) = 0;
  virtual void Android_OnUpdateWidget(Text widgetAppID) = 0;
  virtual void Agent_OnWidgetSizeChanged(int deskID, Text widgetAppID) = 0;
  virtual void Script_UpdateWidgetPosition(int deskID, Text widgetAppID) = 0;
  virtual void Agent_OnUpdateWidgetLayout(int deskID, Text widgetAppID, Text itemUUID) = 0;
  virtual void Agent_OnUpdateDeskLayout(int deskID) = 0;
  // 1 when the desk has room for an item of that size; 0 when it has not, or nobody answered.
  virtual int Agent_RequestItemPosition(int deskID, float width, float height) = 0;

  // The system's live wallpaper.
  virtual void Android_OnLiveWallpaperActivated() = 0;
  virtual void Android_OnLiveWallpaperDeactivated() = 0;

  // An option-menu command: 10 edit icons, 11 uninstall, 12 sort by name, 13 sort by position.
  virtual void Android_OnLauncherOptionMenu(int menuID) = 0;

  // Two fingers, in screen units from the top left.
  virtual void Android_OnMultiTouchDown(float x1, float y1, float x2, float y2) = 0;
  virtual void Android_OnMultiTouchMove(float x1, float y1, float x2, float y2) = 0;
  virtual void Android_OnMultiTouchUp(float x1, float y1, float x2, float y2) = 0;

  // Answers to the home's requests.
  virtual void Android_OnResponseHttpService(int id, Text result, bool success) = 0;
  virtual void Android_OnResponseHttpImage(int id, Text savePath, bool success) = 0;
  virtual void Android_OnTextInputed(int id, Text comment) = 0;
  // index counts from 0.
  virtual void Android_OnDialogSelected(int dialogID, int index) = 0;
  virtual void Android_OnResponseTaskInfo() = 0;

  // plug: 0 none, 1 mains, 2 USB. status: 1 unknown, 2 charging, 3 discharging, 4 not charging, 5 full.
  virtual void Android_OnBatteryChanged(int plug, int status, int level) = 0;
  // A message of the push service.
  virtual void Android_OnDaxtrelService(int event, int reason, Text topic, Text extra) = 0;
};

}  // namespace orvanta
