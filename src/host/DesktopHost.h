#pragma once

#include <string>
#include <utility>
#include <vector>

#include "home/Host.h"
#include "host/Additions.h"
#include "host/AppWidgets.h"
#include "host/Apps.h"
#include "host/Device.h"
#include "host/HostContext.h"
#include "host/Menus.h"
#include "host/RequestLog.h"
#include "host/Settings.h"
#include "host/screens/PromptScreen.h"
#include "host/system/WebClient.h"

namespace orvanta {

struct HostOptions {
  // "" keeps the profile in memory.
  std::string profileFolder;
  // Where desktop entries are read.
  std::vector<std::string> appFolders;
  bool sampleApps = true;
  // Whether a new profile is filled.
  bool starterHome = true;
  // Stored before the home starts; "" keeps the theme.
  std::string theme;
  std::vector<std::pair<std::string, std::string>> options;
  // Ends the program's sleep, from any thread, so that it calls FinishStep.
  Mailbox::Task wake;
};

// What the home's desks are doing, which the host cannot see from outside.
enum class DeskState { kAtRest, kMoving, kHidden };

// The host on Linux. It converts between the home's code page and the UTF-8 of its parts, which do the work.
class DesktopHost final : public Host {
 public:
  // Throws when the profile cannot be used or there is no such theme; nothing has been stored then.
  DesktopHost(Engine& engine, const HostOptions& options);

  // Loads the main scene, which starts the home. Throws when it does not load.
  void Start(HostCallbacks& home);
  // Call after every input event, signal and frame: delivers the answers that are due and commits what was
  // written, as one transaction.
  void FinishStep(DeskState desks);
  // True when the key was the host's and must not reach the home. MENU reaches it, and then opens the host's
  // option menu, unless something of the host's is in front.
  bool HandleKey(int key);
  // A prompt or an app's card is in front of the home.
  bool CoversHome() const;
  // Nothing on the screen has a use for the navigation keys.
  bool ShowsCardOnly() const { return CoversHome() && !context.prompts.Current(); }
  // The web has yet to answer a request.
  bool IsFetching() { return web_.IsBusy(); }
  // The store took no change at its last try, or the home waits to reload from it; it is tried now and then,
  // at the longest every kLongestStoreWaitMs.
  bool WaitsForStore() const { return waitsForStore_; }
  static constexpr double kLongestStoreWaitMs = 16000;

  HostContext context;
  Settings settings{context};
  Apps apps;
  AppWidgets appWidgets{context};
  Additions additions{context, apps, appWidgets};
  Menus menus{context, settings, apps, additions};
  Device device{context};
  RequestLog requests;

  // Options and themes
  std::string Android_GetOptionValue(Text key) override;
  std::string Android_GetCurrentThemeFile(Text partName) override;
  bool Agent_FallBackToDefaultTheme() override;
  std::string Android_GetWidgetFile(Text widgetID) override;
  std::string Android_GetLocalString(Text key) override;
  std::string Agent_GetQuickMenuTitle(int captionID) override;

  // Apps and shortcuts
  std::string Android_GetAppList() override;
  std::string Android_GetAppIcon(Text appID) override;
  std::string Android_GetAppName(Text appID) override;
  void Android_ExecuteApp(Text appID, int left, int top, int right, int bottom) override;
  void Android_ExecuteOrLinkForMarket(Text package, Text activity) override;
  bool Android_IsInstalledPackage(Text appID) override;
  bool Android_IsUninstallablePackage(Text appID) override;
  void Android_UninstallPackage(Text appID) override;
  void Android_DetailPackage(Text appID) override;
  void Android_DeleteShortcut(Text shortcutID) override;
  void Android_RequestSignal(int signal) override;
  int Agent_GetMissedContentType(Text appID) override;
  int Agent_GetMissedContentCount(int contentType) override;

  // Launcher positions
  int Android_GetLauncherItemIndex(Text appID) override;
  void Android_UpdateLauncherItemIndex(Text appID, int position) override;
  void Android_MoveLauncherItem(Text appID, int position) override;

  // The desk store
  std::string Android_GetDeskItems(int storeIndex) override;
  int Android_GetDeskItemType(Text itemID) override;
  std::string Android_GetDeskItemAppID(Text itemID) override;
  HostCell Android_GetDeskItemPos(Text itemID) override;
  std::string Android_GetItemFromPosition(int storeIndex, int cellX, int cellY, int columns,
                                          int rows) override;
  std::string Android_AddDeskItem(int storeIndex, int cellX, int cellY, int itemType, Text appID) override;
  std::string Android_MoveDeskItem(Text itemID, int storeIndex, int cellX, int cellY) override;
  void Android_DeleteDeskItem(Text itemID, bool canUninstall) override;

  // The dock store
  std::string Android_GetDockbarItems() override;
  int Android_GetDockbarItemType(Text itemID) override;
  std::string Android_GetDockbarItemAppID(Text itemID) override;
  std::string Android_AddDockbarItem(int index, int itemType, Text appID) override;
  void Android_DeleteDockbarItem(Text itemID, bool canUninstall) override;

  // Folders
  std::string Android_GetFolderName(Text folderID) override;
  std::string Android_GetFolderIcon(Text folderID, int state) override;
  std::string Android_GetFolderItems(Text folderID) override;
  int Android_GetFolderItemType(Text itemID) override;
  std::string Android_GetFolderItemAppID(Text itemID) override;
  std::string Android_AddFolderItem(Text folderID, int itemType, Text appID) override;
  void Android_DeleteFolderItem(Text itemID, bool canUninstall) override;
  void Android_DeleteFolder(Text folderID) override;
  void Android_EditFolderName(Text folderID) override;
  void Android_OpenFolder(Text folderID) override;

  // The extra-item store of the custom desks
  std::string Android_GetExtItems(Text containerID, int itemType) override;
  int Android_GetExtItemType(Text itemID) override;
  std::string Android_GetExtItemName(Text itemID) override;
  std::string Android_GetExtItemRefID(Text itemID) override;
  int Android_GetExtItemIndex(Text itemID) override;
  std::string Android_AddExtItem(Text containerID, int itemType, Text name, Text refID, Text extra) override;
  void Android_UpdateExtItemIndex(Text itemID, int index) override;
  void Android_UpdateExtItemName(Text itemID, Text name) override;
  void Android_DeleteExtItem(Text itemID) override;

  // Toasts
  void Android_RequestToast(int messageID) override;
  void Android_ShowToast(Text key) override;
  void Agent_SetOptionMenuVisible(int group) override;
  void Android_ShowContextMenu() override;
  void Agent_ShowIconSetting(Text appID) override;
  int Android_InputText(Text title, Text initialText, int minLength, int maxLength) override;
  void Android_ShowCommonDialog(int dialogID, Text title, const std::vector<std::string>& items) override;

  // App widgets
  void Agent_DoCreateWidget(int storeIndex, Text widgetID, Text itemID) override;
  HostSize Android_GetWidgetSize(Text widgetID) override;
  void Android_SetWidgetPosition(Text widgetID, int storeIndex, float x, float y, float width,
                                 float height) override;
  void Android_OnWidgetEvent(Text widgetID, int action, float x, float y) override;
  void Android_DeleteWidgetView(Text widgetID) override;
  void Agent_PostHomeMessage(int message, Text widgetID, int result) override;
  void Agent_SetCurrentDeskID(int deskID) override;

  // The system's wallpaper
  void Android_SetTransparent(int transparent) override;
  void Android_SetLiveWallpaperPosition(float x, float y) override;

  // Sensors
  void Android_StartAccelerometer() override;
  void Android_EndAccelerometer() override;
  float Android_GetAccelerometerValueY() override;
  float Android_GetAccelerometerValueZ() override;
  void Android_StartOrientation() override;
  void Android_EndOrientation() override;
  float Android_GetOrientationValueRoll() override;
  float Android_GetOrientationValuePitch() override;

  // The device
  std::int64_t Android_GetCurrentTimeAsMsec() override;
  HostTime Android_GetCurrentTimeRec() override;
  std::int64_t Android_GetElapsedRealTime() override;
  void Android_Vibrate(int milliseconds) override;
  void Android_RequestRunningTaskInfo() override;
  int Android_GetRunningTaskCount() override;
  void Android_StartRunningTaskManager() override;
  int Android_RequestHttpService(Text address) override;
  void Agent_OpenURL(Text address) override;
  int Agent_AddSoundEffect(Text path) override;
  void Agent_PlaySoundEffect(int soundID) override;

 private:
  void OnEmptyPlaceHeld();
  void Commit();
  void Reload(bool storeIsBack);
  void OnReloadNotStored();
  void WaitForStore();
  void WaitLongerForStore();
  StoredItem Item(Store store, Text id) const;

  PromptScreen promptScreen_{context.engine, context.prompts};
  WebClient web_{context.mailbox};
  std::vector<std::string> sounds_;
  DeskState desks_ = DeskState::kAtRest;
  bool coveredHome_ = false;  // at the end of the last step
  // Text prompts and web requests are numbered together.
  int lastRequestID_ = 0;
  bool reloadIsDue_ = false;
  // Until then the home may still be setting itself up after a reload.
  double reloadEnd_ = 0;
  // Until the store takes changes again, a timer tries it; then a reload follows if one is owed.
  bool waitsForStore_ = false;
  bool reloadWhenStoreIsBack_ = false;
  bool storeTryIsDue_ = false;
  double storeTryMs_ = 0;  // the wait until the next try; 0 until one is needed
  // The last reload came when a try found that the store takes changes.
  bool reloadWasTry_ = false;
  // The toast has said that another program holds the store.
  bool toldInUse_ = false;
};

}  // namespace orvanta
