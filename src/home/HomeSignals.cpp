// HomeApplication: the host's numbered signals.

#include "home/HomeApplication.h"
#include "home/Util.h"

namespace orvanta {

void HomeApplication::Android_OnAgentChanged(int signal) {
  engine.GetLog().Print(Format("signal : %d", signal));
  FromHost([&] { HandleSignal(signal); });
}

void HomeApplication::Android_OnAgentChangedWithString(int signal, Text str) {
  engine.GetLog().Print(Format("SIGNAL(string) : %d", signal));
  FromHost([&] { HandleListSignal(signal, str); });
}

void HomeApplication::HandleSignal(int signal) {
  switch (signal) {
    case AGENT_RESUME:
    case AGENT_RECEIVESMS:
    case AGENT_RECEIVECALL:
      return HandleResumeSignal(signal);
    case AGENT_PAUSE:
      return OnPause();
    case SETTING_ICON_CHANGED:
      events.OnBeforeUpdateAppList.BroadcastEvent();
      [[fallthrough]];
    case AGENT_ICON_THEME_APPLIED:
      RefreshAppList();
      return ApplySettingChanged(SETTING_ICON_CHANGED);
    case SETTING_WIDGETS_CHANGED:
      return ApplySettingChanged(signal);
    case AGENT_ANIMATION_PAUSE:
      if (config.enablePowerSaving) events.OnAnimationPause.BroadcastEvent();
      return;
    case AGENT_ANIMATION_RESUME:
      if (config.enablePowerSaving) events.OnAnimationResume.BroadcastEvent();
      return;
    case AGENT_CHANGE_ORIENTATION:
      return events.OnSensorOrientationChanged.BroadcastEvent();
    case AGENT_CHANGE_ACCELEROMETER:
      return events.OnSensorAccelerometerChanged.BroadcastEvent();
    default:
      if (initialized) HandleLayerSignal(signal);
  }
}

// The signals that work on the main page's layers.
void HomeApplication::HandleLayerSignal(int signal) {
  switch (signal) {
    case AGENT_THEME_APPLIED:
    case AGENT_RESTARTED:
      RefreshAppList();
      LoadTheme(true);
      return ApplySettingChanged(signal);
    case AGENT_SDCARD_MOUNTED:
    case AGENT_SDCARD_UNMOUNTED:
      RefreshAppList();
      return LoadTheme(true);
    case AGENT_WALLPAPER_THEME_APPLIED:
    case SETTING_WALLPAPER_CHANGED:
      LoadWallpaper(false);
      [[fallthrough]];
    case SETTING_SCREEN_CONFIG:
      ApplyWallpaperAnimSetting();
      return ApplySettingChanged(signal);
    case SETTING_DRAWER_CHANGED:
      return LoadDrawer(false);
    case SETTING_DOCKBAR_CONFIG:
      ApplyDockbarSetting();
      return ApplySettingChanged(signal);
  }
}

void HomeApplication::HandleResumeSignal(int signal) {
  // A handler called the host, and the host answered with another of these signals.
  if (signalhold_ != 0) return;
  signalhold_ = signal;
  engine.Dispatch([&] {
    OnResume();
    const int messages = GetMissedCount(kMissedMessages);
    const int calls = GetMissedCount(kMissedCalls);
    if (messages == missedmms_ && calls == missedcall_) return;
    missedmms_ = messages;
    missedcall_ = calls;
    events.OnUpdateMissedBadge.BroadcastEvent(signal);
  });
  signalhold_ = 0;
}

void HomeApplication::HandleListSignal(int signal, Text str) {
  if (signal == AGENT_UPDATE_PACKAGE_LIST) return OnUpdatePackageList(str);
  if (signal < AGENT_PACKAGE_ADDED || signal > AGENT_SHORTCUT_REMOVED) return;
  if (signal != AGENT_SHORTCUT_REMOVED) {
    events.OnBeforeUpdateAppList.BroadcastEvent();
    RefreshAppList();
  }

  std::vector<std::string> ids = Util::SplitStringWithTab(str);
  if (ids.empty()) return engine.GetLog().Print("Error: Invalid items string.");
  ids.erase(ids.begin());  // the count, which does not limit a list of IDs
  switch (signal) {
    case AGENT_PACKAGE_ADDED:
      return events.OnPackageAdded.BroadcastEvent(ids);
    case AGENT_PACKAGE_REMOVED:
      return events.OnPackageRemoved.BroadcastEvent(ids);
    case AGENT_PACKAGE_CHANGED:
      return events.OnPackageChanged.BroadcastEvent(ParsePackageRecords(str));
    case AGENT_SHORTCUT_REMOVED:
      return events.OnShortcutRemoved.BroadcastEvent(ids);
  }
}

}  // namespace orvanta
