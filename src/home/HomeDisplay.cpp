// HomeApplication: which of the parts show.

#include "engine/Paths.h"
#include "home/HomeAppUtil.h"
#include "home/HomeApplication.h"
#include "home/Util.h"

namespace orvanta {
namespace {

constexpr char kUseDockBar[] = "common:UseDockBar";
constexpr char kUseAnimation[] = "common:UseAnimation";

}  // namespace

bool HomeApplication::IsOptionOn(Text key) const { return host.Android_GetOptionValue(key) != "false"; }

void HomeApplication::ApplySettingChanged(int signal) {
  events.OnSettingChanged.BroadcastEvent(signal);
  if (signal == SETTING_DOCKBAR_CONFIG) ApplyDockbarSetting();
}

void HomeApplication::ApplyDockbarSetting() {
  useDockbar = IsOptionOn(kUseDockBar);
  UpdateDockbarVisibility();
}

// The one place that decides whether the dock bar shows. Its own switch is for what lasts (the option, a 3D
// room that never has one, a hidden home); the other for what covers the home for a while: an open launcher,
// which draws over everything, and the custom home.
void HomeApplication::UpdateDockbarVisibility() {
  inlineDockbar.SetOwnVisible(useDockbar && currentTemplate != TEMPLATE_3DROOM && !homeScreenHided);
  inlineDockbar.SetVisible(useDockbar && !optimized_ && !customHomeShown_);
}

void HomeApplication::ApplyWallpaperAnimSetting() {
  if (IWallpaperController* wallpaper = Wallpaper()) wallpaper->EnableAnimation(IsOptionOn(kUseAnimation));
}

void HomeApplication::AdjustRenderingOptions(bool optimize, bool showWallpaper) {
  optimized_ = optimize;
  inlineScreen.SetVisible(!optimize);
  UpdateDockbarVisibility();
  if (IWallpaperController* wallpaper = Wallpaper()) {
    wallpaperController.SetOwnVisible(showWallpaper && wallpaper->IsWallpaperAvailable());
    wallpaper->EnableAnimation(IsOptionOn(kUseAnimation) && !optimize);
  }
}

void HomeApplication::SetModeAsHome() {
  AdjustRenderingOptions(false, true);
  host.Agent_SetOptionMenuVisible(OPTIONMENU_GROUP_HOMESCREEN);
}

void HomeApplication::HideHomeScreen() {
  if (homeScreenHided) return;
  if (deskController) deskController->HideDesks();
  homeScreenHided = true;
  UpdateDockbarVisibility();
  inlineDrawer.SetOwnVisible(false);
  host.Android_RequestToast(MSG_HOME_SCREEN_HIDED);
}

void HomeApplication::ShowHomeScreen() {
  if (!homeScreenHided) return;
  if (deskController) deskController->ShowDesks();
  homeScreenHided = false;
  UpdateDockbarVisibility();
  inlineDrawer.SetOwnVisible(true);
}

ScreenSelector* HomeApplication::FindScreenSelector() const {
  return inlineScreenSelector.GetInlineCurrentPage().Find<ScreenSelector>();
}

void HomeApplication::EnableScreenSelector(bool enable) {
  if (ScreenSelector* selector = FindScreenSelector()) selector->enable = enable;
}

void HomeApplication::OpenScreenSelector(const LayerRef& controller) {
  const ScreenSelector* selector = FindScreenSelector();
  if (!selector || !selector->enable || selector->activated || selector->locked) return;
  inlineScreen.SetOwnVisible(false);
  inlineScreenSelector.SetOwnVisible(true);
  Call call{controller};
  engine.CallFunction("ScreenSelector.Activate", call);
}

void HomeApplication::OnSelectDesk() {
  inlineScreen.SetOwnVisible(true);
  inlineScreenSelector.SetOwnVisible(false);
}

std::string HomeApplication::GetCustomHomeFilePath() const {
  if (Util::FileExists(config.customHomeFile)) return config.customHomeFile;
  if (Util::FileExists(config.cardCustomHomeFile)) return ":" + config.cardCustomHomeFile;
  return "";
}

void HomeApplication::OpenCustomHome() {
  const std::string file = Util::StripColon(GetCustomHomeFilePath());
  if (file.empty()) return;
  // Both places lie outside the bundled root, so the engine has to be let in.
  engine.GetPaths().GrantFolder(file.substr(0, file.rfind('/')));
  LoadHomeAppPartStatic(inlineCustomHome, ":" + file);

  if (!engine.HasFunction("ShowCustomHome")) return;
  inlineCustomHome.SetOwnVisible(true);
  Call call{inlineCustomHome.GetInlineCurrentPage()};
  engine.CallFunction("ShowCustomHome", call);
}

// The dock bar is not among them: what it shows is decided in one place, which the option may reach
// meanwhile.
std::vector<LayerRef> HomeApplication::GetCoveredLayers() const {
  return {wallpaperController, inlineTransition,   inlineScreen,        inlineDrawer,
          inlineFolder,        inlineShortcutMenu, inlineScreenSelector};
}

void HomeApplication::OnShowCustomHome() {
  for (const LayerRef& layer : GetCoveredLayers()) HomeAppUtil::ChangeVisible(layer, false);
  customHomeShown_ = true;
  UpdateDockbarVisibility();
}

void HomeApplication::OnCloseCustomHome() {
  for (const LayerRef& layer : GetCoveredLayers()) HomeAppUtil::RestoreVisible(layer);
  customHomeShown_ = false;
  UpdateDockbarVisibility();
}

}  // namespace orvanta
