#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/Widget.h"
#include "home/AppList.h"
#include "home/HomeAppConfig.h"
#include "home/HomeAppConst.h"
#include "home/HomeApplicationEvents.h"
#include "home/HomeParts.h"
#include "home/Host.h"
#include "home/HostCallbacks.h"

namespace orvanta {

// Registers the home's handlers and scene functions.
void RegisterHome(Engine& engine);

// The application object: it loads the theme into the main page, turns what the host says into events, and
// does for the parts what only it can do. While it lives, every layer of its engine reaches it
// (home/HomeWidget.h). Make it before the main scene loads, whose <call> of "HomeApplication.Initialize"
// starts it. Parts that only have something to tell broadcast on `events` themselves.
class HomeApplication final : public HostCallbacks {
 public:
  static constexpr float version = 1.1f;

  HomeApplication(Engine& engine, Host& host, HomeAppConfig config = {});
  HomeApplication(const HomeApplication&) = delete;
  ~HomeApplication() override;

  Engine& engine;
  Host& host;
  HomeApplicationEvents& events;
  const HomeAppConfig config;

  // ---- State, for the parts to read
  bool initialized = false;
  // The theme, or the default one in its place, has been set up; false while neither has.
  bool themeSetUp = false;
  ThemeTemplate currentTemplate = TEMPLATE_NORMAL;
  std::string targetPlatform = "Android";
  HomeMode homeMode = HOME_MODE_NORMAL;
  bool homeScreenHided = false;
  bool useDockbar = true;
  LauncherType launcherType = LC_TYPE_DOCKMENU;
  AppListSortKind appListSortKind = SORT_BY_ALPHABET;
  // Empty until the host's package list has arrived, and replaced as a whole at every change.
  std::vector<AppListEntry> appList;
  bool packageListUpdated = false;

  // ---- The main page and its layers
  SceneRef mainScene;
  PageRef mainPage;
  LayerRef wallpaperController;
  LayerRef inlineTransition, inlineScreen, inlineDockbar, inlineDrawer, inlineFolder, inlineShortcutMenu,
      inlineScreenSelector, inlineCustomHome;

  // ---- The parts. deskController.As<DeskController>() gives the whole class.
  Ref<IDeskController> deskController;
  Ref<IDrawer> drawer;
  Ref<IDockMenu> dockMenu;
  std::shared_ptr<IFolder> folder;
  std::shared_ptr<IShortcutMenu> shortcutMenu;
  // Sets `drawer` or `dockMenu`, whichever the layer is, and clears the other.
  void SetLauncherContainer(const LayerRef& container);

  // ---- Start-up and themes. Loading the theme, or its wallpaper, takes the scenes of the current home mode.
  void Initialize(const PageRef& page);
  void LoadTheme(bool forceReloading);
  void ReadThemeManifest();
  void LoadWallpaper(bool forceReloading);
  void LoadWallpaperAnotherHome(bool forceReloading);
  void LoadScreenAnotherHome(bool forceReloading);
  void LoadHomeAppPart(Text partName, const LayerRef& inlineLayer, Text defaultPath, bool forceReloading);
  void LoadHomeAppPartStatic(const LayerRef& inlineLayer, Text path);
  void UnloadWallpaper(const LayerRef& controller);
  void UnloadHomeAppPart(const LayerRef& inlineLayer);
  // Drops the subscriptions of the layer's scene and of the scenes in it.
  void UnregisterHomeEventHandlers(const LayerRef& inlineLayer);
  // By part name: "Wallpaper", "Screen", "Dockbar", "Drawer", "Transition" and so on.
  LayerRef GetInlineLayer(std::string_view partName) const;
  SceneRef GetTransitionScene() const { return inlineTransition.GetInlineScene(); }
  // Takes effect on the next frame.
  void SetHomeMode(HomeMode mode);

  // ---- Options, and what shows
  // True unless the option is "false".
  bool IsOptionOn(Text key) const;
  void ApplySettingChanged(int signal);
  void ApplyDockbarSetting();
  void ApplyWallpaperAnimSetting();
  // `optimize` hides and stills what an open launcher covers.
  void AdjustRenderingOptions(bool optimize, bool showWallpaper);
  void SetModeAsHome();
  void ShowHomeScreen();
  void HideHomeScreen();

  // ---- Launchers and the app list
  void SetLauncherType(LauncherType type);
  void UpdateAppListTable(Text itemsStr);
  void SortAppList();
  // Moves apps that share a stored position to free ones.
  void FixAppIndexes();
  // The list signals. Each takes the host's text, and ends in the event of its name.
  void OnUpdatePackageList(Text str);
  void OnPackageAdded(Text str);
  void OnPackageRemoved(Text str);
  void OnPackageChanged(Text str);
  void OnShortcutRemoved(Text str);

  void OnLauncherOptionMenuClick(int menuID);
  // The containers report a DockMenuMode or a DrawerMode.
  void OnDockMenuModChange(int dockmenuMod);
  void OnDrawerModChange(int drawerMod);
  void OnDrawerUp() { RequestAppListOnce(); }

  // ---- Services. An app ID may be one of the virtual ones.
  void ExecuteApplication(Text appID, int viewLeft, int viewTop, int viewRight, int viewBottom);
  void ExecuteApplicationAt(Text appID, const LayerRef& layer);
  void OpenFolder(Text folderID);
  void OpenShortcutMenu(const LayerRef& item);
  void CloseShortcutMenu() { inlineShortcutMenu.SetVisible(false); }
  void OnKeyDown(int keyCode);
  int GetMissedCount(int apptype) { return host.Agent_GetMissedContentCount(apptype); }

  // ---- The screen selector and the custom home, whose scenes come from outside
  void OpenScreenSelector(const LayerRef& controller);
  void OnSelectDesk();
  std::string GetCustomHomeFilePath() const;
  void OpenCustomHome();
  void OnShowCustomHome();
  void OnCloseCustomHome();

  // ---- Sensors. Those that are on rest while the home is paused.
  void EnableAccelometerSensor(bool enable);
  void EnableOrientationSensor(bool enable);
  bool IsAccelometerSensorEnabled() const { return accelerometerSensorEnabled_; }
  bool IsOrientationSensorEnabled() const { return orientationSensorEnabled_; }
  void OnPause();
  void OnResume();

  // ---- HostCallbacks. Each wakes the engine and runs protected, as a handler does.
  void Android_OnAgentChanged(int signal) override;
  void Android_OnAgentChangedWithString(int signal, Text str) override;
  bool Android_OnFolderCreated(int folderKind, Text newFolderID) override;
  bool Android_OnShortcutCreated(Text newShortcutID) override;
  void Android_OnFolderNameChanged(Text folderID, Text newName) override;
  void Android_OnOrvantaWidgetCreated(Text widgetID) override;
  void Android_OnDeskItemDeletedByAgent(Text appID) override;
  void Android_OnCreateWidget(int deskID, Text widgetAppID, Text itemUUID) override;
  void Android_OnDeleteWidget(Text widgetAppID) override;
  void Android_OnUpdateWidget(Text widgetAppID) override;
  void Agent_OnWidgetSizeChanged(int deskID, Text widgetAppID) override;
  void Script_UpdateWidgetPosition(int deskID, Text widgetAppID) override;
  void Agent_OnUpdateWidgetLayout(int deskID, Text widgetAppID, Text itemUUID) override;
  void Agent_OnUpdateDeskLayout(int deskID) override;
  int Agent_RequestItemPosition(int deskID, float width, float height) override;
  void Android_OnLiveWallpaperActivated() override;
  void Android_OnLiveWallpaperDeactivated() override;
  void Android_OnLauncherOptionMenu(int menuID) override;
  void Android_OnMultiTouchDown(float x1, float y1, float x2, float y2) override;
  void Android_OnMultiTouchMove(float x1, float y1, float x2, float y2) override;
  void Android_OnMultiTouchUp(float x1, float y1, float x2, float y2) override;
  void Android_OnResponseHttpService(int id, Text result, bool success) override;
  void Android_OnResponseHttpImage(int id, Text savePath, bool success) override;
  void Android_OnTextInputed(int id, Text comment) override;
  void Android_OnDialogSelected(int dialogID, int index) override;
  void Android_OnResponseTaskInfo() override;
  void Android_OnBatteryChanged(int plug, int status, int level) override;
  void Android_OnDaxtrelService(int event, int reason, Text topic, Text extra) override;

 private:
  friend void RegisterHome(Engine& engine);

  bool FindPartLayers(const PageRef& page);
  // The layers that the custom home covers: all but its own and the dock bar.
  std::vector<LayerRef> GetCoveredLayers() const;
  IWallpaperController* Wallpaper() const { return wallpaperController.As<IWallpaperController>(); }
  std::string SetUpTheme(bool forceReloading);
  void LoadThemeParts(bool forceReloading);
  void LoadScreen(bool forceReloading);
  bool HasOtherHome() const;
  void SwitchHomeMode(HomeMode mode);
  void LoadDrawer(bool forceReloading);
  bool LoadPartScene(const LayerRef& inlineLayer, Text themePath, Text defaultPath, bool forceReloading);
  void CreatePopups();
  void FinishHomeModeChange();
  void UpdateDockbarVisibility();

  void RefreshAppList();
  void AnnounceAndRefreshAppList();
  void RequestAppListOnce();
  void SortLauncher(AppListSortKind kind);
  void SelectLauncherOptionMenu();
  ScreenSelector* FindScreenSelector() const;
  void EnableScreenSelector(bool enable);

  void FromHost(const std::function<void()>& work);
  void FromHostOnceInitialized(const std::function<void()>& work);
  void HandleSignal(int signal);
  void HandleLayerSignal(int signal);
  void HandleResumeSignal(int signal);
  void HandleListSignal(int signal, Text str);

  // The home that the next frame goes to: the last one asked for since the last switch or theme load.
  std::optional<HomeMode> requestedHomeMode_;
  bool optimized_ = false;
  bool customHomeShown_ = false;
  bool appListRequested_ = false;
  bool accelerometerSensorEnabled_ = false;
  bool orientationSensorEnabled_ = false;
  // The resume, message or call signal that is being handled, else 0.
  int signalhold_ = 0;
  int missedmms_ = 0;
  int missedcall_ = 0;
};

}  // namespace orvanta
