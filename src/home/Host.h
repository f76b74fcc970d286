#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace orvanta {

// A desk cell, counted from 1; 0, 0 when the item has none.
struct HostCell {
  int x = 0;
  int y = 0;
};

struct HostSize {
  float width = 0;
  float height = 0;
};

// One instant as a day count, the seconds of that day and the milliseconds of that second.
struct HostTime {
  int date = 0;
  int sec = 0;
  int msec = 0;
};

// Everything the home asks of the system it runs on. Each function is called on the engine's thread and
// answers at once; what takes longer comes back through HostCallbacks, never from inside the call that asked
// for it.
//
// Names and other texts for people are in code page 949; IDs, paths and addresses pass through unconverted.
// A "list" is one text with tabs between its fields. An ID that the host does not know reads as "", 0 or, for
// a type, -2, and writing to it does nothing.
class Host {
 public:
  using Text = const std::string&;

  virtual ~Host() = default;

  // Options and themes

  // The option's text; "" when unset.
  virtual std::string Android_GetOptionValue(Text key) = 0;
  // The theme's scene for "Screen", "Dockbar", "Drawer", "Wallpaper", "Clock" or "Search"; "" when it has
  // none.
  virtual std::string Android_GetCurrentThemeFile(Text partName) = 0;
  // Gives the bundled default theme's files in place of the chosen theme's, which stays chosen, until a theme
  // is applied; false when they are the default's already.
  virtual bool Agent_FallBackToDefaultTheme() = 0;
  // The scene of any other built-in widget; "" when there is none.
  virtual std::string Android_GetWidgetFile(Text widgetID) = 0;
  // The text for "folder_name", "title_new_folder" or "title_edit_folder_name".
  virtual std::string Android_GetLocalString(Text key) = 0;
  // The quick menu's caption: 1 change icon, 2 app info, 3 uninstall, 4 delete icon.
  virtual std::string Agent_GetQuickMenuTitle(int captionID) = 0;

  // Apps and shortcuts

  // A count, then that many pairs of app ID and name, in name order.
  virtual std::string Android_GetAppList() = 0;
  // The icon of an app or shortcut; a path without ".png" names a system icon.
  virtual std::string Android_GetAppIcon(Text appID) = 0;
  // The name of an app or shortcut.
  virtual std::string Android_GetAppName(Text appID) = 0;
  // Starts an app or shortcut from its icon's screen rectangle (all 0 when it has none).
  virtual void Android_ExecuteApp(Text appID, int left, int top, int right, int bottom) = 0;
  // Starts the activity, or shows where to get the package when it is not installed.
  virtual void Android_ExecuteOrLinkForMarket(Text package, Text activity) = 0;
  // Whether the app, or the app behind a shortcut, is there.
  virtual bool Android_IsInstalledPackage(Text appID) = 0;
  // Whether the user may uninstall it.
  virtual bool Android_IsUninstallablePackage(Text appID) = 0;
  // Asks the user and uninstalls; signal 22 follows.
  virtual void Android_UninstallPackage(Text appID) = 0;
  // Shows the app's information.
  virtual void Android_DetailPackage(Text appID) = 0;
  // Deletes the shortcut itself.
  virtual void Android_DeleteShortcut(Text shortcutID) = 0;
  // Asks for a signal: 50 is answered by signal 20 with the app list.
  virtual void Android_RequestSignal(int signal) = 0;
  // What the app's badge counts: 1 messages, 2 calls, -1 nothing.
  virtual int Agent_GetMissedContentType(Text appID) = 0;
  // The number of missed messages (1) or calls (2).
  virtual int Agent_GetMissedContentCount(int contentType) = 0;

  // Launcher positions, counted from 1

  // The app's position; one that has none gets the next free one.
  virtual int Android_GetLauncherItemIndex(Text appID) = 0;
  // Stores the app's position.
  virtual void Android_UpdateLauncherItemIndex(Text appID, int position) = 0;
  // Stores the position that a repair gave the app.
  virtual void Android_MoveLauncherItem(Text appID, int position) = 0;

  // The desk store. storeIndex is the desk's number, plus 20 in the other home

  // The list of the desk's item IDs.
  virtual std::string Android_GetDeskItems(int storeIndex) = 0;
  // The item's type.
  virtual int Android_GetDeskItemType(Text itemID) = 0;
  // The app, folder, shortcut or widget that the item shows.
  virtual std::string Android_GetDeskItemAppID(Text itemID) = 0;
  // The item's origin cell.
  virtual HostCell Android_GetDeskItemPos(Text itemID) = 0;
  // An item whose origin lies in that block of cells; "" when there is none.
  virtual std::string Android_GetItemFromPosition(int storeIndex, int cellX, int cellY, int columns,
                                                  int rows) = 0;
  // Stores an item and answers its ID; "" when the store refuses it.
  virtual std::string Android_AddDeskItem(int storeIndex, int cellX, int cellY, int itemType, Text appID) = 0;
  // Stores the item's new desk and cell, and answers its ID.
  virtual std::string Android_MoveDeskItem(Text itemID, int storeIndex, int cellX, int cellY) = 0;
  // Deletes the item, but not what it shows.
  virtual void Android_DeleteDeskItem(Text itemID, bool canUninstall) = 0;

  // The dock store

  // The list of the dock's item IDs, in order.
  virtual std::string Android_GetDockbarItems() = 0;
  // The item's type.
  virtual int Android_GetDockbarItemType(Text itemID) = 0;
  // The app or shortcut that the item shows.
  virtual std::string Android_GetDockbarItemAppID(Text itemID) = 0;
  // Inserts an item at a place from 1 (last when beyond the end) and answers its ID; "" when refused.
  virtual std::string Android_AddDockbarItem(int index, int itemType, Text appID) = 0;
  // Deletes the item, but not what it shows.
  virtual void Android_DeleteDockbarItem(Text itemID, bool canUninstall) = 0;

  // Folders

  // The name of a folder or live folder.
  virtual std::string Android_GetFolderName(Text folderID) = 0;
  // Its icon: state 0 at rest, 1 while an item is held over it.
  virtual std::string Android_GetFolderIcon(Text folderID, int state) = 0;
  // The list of the folder's item IDs, in order.
  virtual std::string Android_GetFolderItems(Text folderID) = 0;
  // The item's type.
  virtual int Android_GetFolderItemType(Text itemID) = 0;
  // The app or shortcut that the item shows.
  virtual std::string Android_GetFolderItemAppID(Text itemID) = 0;
  // Appends an item and answers its ID; "" when refused.
  virtual std::string Android_AddFolderItem(Text folderID, int itemType, Text appID) = 0;
  // Deletes the item, but not what it shows.
  virtual void Android_DeleteFolderItem(Text itemID, bool canUninstall) = 0;
  // Deletes the folder with its items.
  virtual void Android_DeleteFolder(Text folderID) = 0;
  // Prompts for a new name; Android_OnFolderNameChanged follows unless the user cancels.
  virtual void Android_EditFolderName(Text folderID) = 0;
  // Opens a live folder.
  virtual void Android_OpenFolder(Text folderID) = 0;

  // The extra-item store of the custom desks

  // The list of the IDs of the container's entries of that type (-1 for all), by ascending index.
  virtual std::string Android_GetExtItems(Text containerID, int itemType) = 0;
  // The entry's type.
  virtual int Android_GetExtItemType(Text itemID) = 0;
  // The entry's name.
  virtual std::string Android_GetExtItemName(Text itemID) = 0;
  // The app, shortcut or widget that the entry shows.
  virtual std::string Android_GetExtItemRefID(Text itemID) = 0;
  // The entry's place in its container, from 1.
  virtual int Android_GetExtItemIndex(Text itemID) = 0;
  // Appends an entry and answers its ID; "" when refused. Nothing reads `extra`.
  virtual std::string Android_AddExtItem(Text containerID, int itemType, Text name, Text refID,
                                         Text extra) = 0;
  // Stores the entry's place.
  virtual void Android_UpdateExtItemIndex(Text itemID, int index) = 0;
  // Stores the entry's name.
  virtual void Android_UpdateExtItemName(Text itemID, Text name) = 0;
  // Deletes the entry, and with it the entries of the container that bears its ID.
  virtual void Android_DeleteExtItem(Text itemID) = 0;

  // Toasts, menus and prompts. A cancelled prompt sends no answer

  // Shows a numbered toast.
  virtual void Android_RequestToast(int messageID) = 0;
  // Shows the toast with that text key, such as "toast_folder_is_full".
  virtual void Android_ShowToast(Text key) = 0;
  // Selects the option menu: 0 home, 1 and 2 the paged launcher in position and name order, 3 the drawer.
  virtual void Agent_SetOptionMenuVisible(int group) = 0;
  // Opens the menu that adds something to the current desk.
  virtual void Android_ShowContextMenu() = 0;
  // Lets the user choose the icon of an app, shortcut or folder; signal 41 follows.
  virtual void Agent_ShowIconSetting(Text appID) = 0;
  // Prompts for a text of minLength to maxLength characters; answers the ID that Android_OnTextInputed will
  // carry.
  virtual int Android_InputText(Text title, Text initialText, int minLength, int maxLength) = 0;
  // Offers a list; Android_OnDialogSelected brings the choice.
  virtual void Android_ShowCommonDialog(int dialogID, Text title, const std::vector<std::string>& items) = 0;

  // App widgets, which the host draws. Their IDs are whole numbers in text form

  // Makes the view of a stored widget; Android_OnCreateWidget follows.
  virtual void Agent_DoCreateWidget(int storeIndex, Text widgetID, Text itemID) = 0;
  // The size of the widget's view.
  virtual HostSize Android_GetWidgetSize(Text widgetID) = 0;
  // Where to draw the view: its centre in world coordinates, and its size (-1, -1 keep it).
  virtual void Android_SetWidgetPosition(Text widgetID, int storeIndex, float x, float y, float width,
                                         float height) = 0;
  // A touch from the view's top left, y down: action 1 press, 2 tap, 4 any other end.
  virtual void Android_OnWidgetEvent(Text widgetID, int action, float x, float y) = 0;
  // Removes the view for good.
  virtual void Android_DeleteWidgetView(Text widgetID) = 0;
  // Message 4: the widget was placed (result 1) or refused (0). Message 5, with "0" and 0: all desks were
  // deleted.
  virtual void Agent_PostHomeMessage(int message, Text widgetID, int result) = 0;
  // The number of the desk that shows.
  virtual void Agent_SetCurrentDeskID(int deskID) = 0;

  // The system's wallpaper

  // 1 lets the system's wallpaper show through the home, 0 covers it.
  virtual void Android_SetTransparent(int transparent) = 0;
  // Scrolls it, x from 0 to 1.
  virtual void Android_SetLiveWallpaperPosition(float x, float y) = 0;

  // Sensors

  // Start and stop the reports that arrive as signal 201.
  virtual void Android_StartAccelerometer() = 0;
  virtual void Android_EndAccelerometer() = 0;
  // The latest acceleration, in m/s².
  virtual float Android_GetAccelerometerValueY() = 0;
  virtual float Android_GetAccelerometerValueZ() = 0;
  // Start and stop the reports that arrive as signal 200.
  virtual void Android_StartOrientation() = 0;
  virtual void Android_EndOrientation() = 0;
  // The latest orientation, in degrees.
  virtual float Android_GetOrientationValueRoll() = 0;
  virtual float Android_GetOrientationValuePitch() = 0;

  // The device

  // Milliseconds on the engine's clock; only differences mean anything.
  virtual std::int64_t Android_GetCurrentTimeAsMsec() = 0;
  // The same instant, split up.
  virtual HostTime Android_GetCurrentTimeRec() = 0;
  // Milliseconds since the device started.
  virtual std::int64_t Android_GetElapsedRealTime() = 0;
  // Vibrates for that long.
  virtual void Android_Vibrate(int milliseconds) = 0;
  // Counts the running tasks; Android_OnResponseTaskInfo follows.
  virtual void Android_RequestRunningTaskInfo() = 0;
  // The latest count.
  virtual int Android_GetRunningTaskCount() = 0;
  // Opens the task list.
  virtual void Android_StartRunningTaskManager() = 0;
  // Fetches an http or https address; answers the ID that Android_OnResponseHttpService will carry.
  virtual int Android_RequestHttpService(Text address) = 0;
  // Opens an http or https link outside the home.
  virtual void Agent_OpenURL(Text address) = 0;
  // Registers a sound file, named as a scene would name it from the root, and answers its sound ID.
  virtual int Agent_AddSoundEffect(Text path) = 0;
  // Plays it without waiting.
  virtual void Agent_PlaySoundEffect(int soundID) = 0;
};

}  // namespace orvanta
