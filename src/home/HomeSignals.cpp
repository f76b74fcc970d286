// HomeApplication: the host's numbered signals.

#include "home/HomeApplication.h"
#include "home/Util.h"

namespace orvanta {
namespace {

// All that follows the count, which does not limit a list of IDs. Nothing for a text without a field.
std::optional<std::vector<std::string>> ReadListFields(Engine& engine, const std::string& list) {
  // The first field is the count and is left out: fields 2, a, b give a and b. A count alone gives
  // an empty list, which is a valid result and is still broadcast.
  const std::vector<std::string> fields = Util::SplitStringWithTab(list);
  if (!fields.empty()) return std::vector(fields.begin() + 1, fields.end());
  engine.GetLog().Print("Error: Invalid items string.");
  return std::nullopt;
}

}  // namespace

void HomeApplication::Android_OnAgentChanged(int signal) {
  engine.GetLog().Print(Format("signal : %d", signal));
  FromHost([&] { HandleSignal(signal); });
}

void HomeApplication::Android_OnAgentChangedWithString(int signal, Text str) {
  engine.GetLog().Print(Format("SIGNAL(string) : %d", signal));
  FromHost([&] { HandleListSignal(signal, str); });
}

// Signals handled here work before initialization too. The rest go to HandleLayerSignal once the
// home is initialized and are ignored until then.
void HomeApplication::HandleSignal(int signal) {
  switch (signal) {
    case AGENT_RESUME:
    case AGENT_RECEIVESMS:
    case AGENT_RECEIVECALL:
      return HandleResumeSignal(signal);
    case AGENT_PAUSE:
      return OnPause();
    case SETTING_ICON_CHANGED:
      // Handlers are warned while the old list still stands; the refresh below then fetches the
      // icons again.
      events.OnBeforeUpdateAppList.BroadcastEvent();
      [[fallthrough]];
    case AGENT_ICON_THEME_APPLIED:
      RefreshAppList();
      // Both icon signals are reported as SETTING_ICON_CHANGED, so a handler has one value to
      // check.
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
      // Loaded first, so that the animation setting below is applied to the new wallpaper.
      LoadWallpaper(false);
      [[fallthrough]];
    case SETTING_SCREEN_CONFIG:
      ApplyWallpaperAnimSetting();
      return ApplySettingChanged(signal);
    case SETTING_DRAWER_CHANGED:
      return LoadDrawer(false);
    case SETTING_DOCKBAR_CONFIG:
      // Applied before the event as well, so that handlers find the dock bar already up to date.
      ApplyDockbarSetting();
      return ApplySettingChanged(signal);
  }
}

void HomeApplication::HandleResumeSignal(int signal) {
  // A handler called the host, and the host answered with another of these signals.
  if (signalhold_ != 0) return;
  // A value other than 0 marks a resume in progress. It is set before OnResume, whose handlers may
  // call the host, and cleared once the work is done.
  signalhold_ = signal;
  engine.Dispatch([&] {
    OnResume();
    const int messages = GetMissedCount(kMissedMessages);
    const int calls = GetMissedCount(kMissedCalls);
    // Leaves the lambda only, so signalhold_ is still cleared. With 2 messages and 0 calls
    // remembered, reading 2 and 0 sends nothing, while 3 and 0 updates the badge.
    if (messages == missedmms_ && calls == missedcall_) return;
    missedmms_ = messages;
    missedcall_ = calls;
    events.OnUpdateMissedBadge.BroadcastEvent(signal);
  });
  signalhold_ = 0;
}

void HomeApplication::HandleListSignal(int signal, Text str) {
  switch (signal) {
    case AGENT_UPDATE_PACKAGE_LIST:
      return OnUpdatePackageList(str);
    case AGENT_PACKAGE_ADDED:
      return OnPackageAdded(str);
    case AGENT_PACKAGE_REMOVED:
      return OnPackageRemoved(str);
    case AGENT_PACKAGE_CHANGED:
      return OnPackageChanged(str);
    case AGENT_SHORTCUT_REMOVED:
      return OnShortcutRemoved(str);
  }
}

// The list is refreshed before the event, so handlers find the new app in it. A text that cannot
// be read suppresses the event but not the refresh.
void HomeApplication::OnPackageAdded(Text str) {
  AnnounceAndRefreshAppList();
  if (const auto ids = ReadListFields(engine, str)) events.OnPackageAdded.BroadcastEvent(*ids);
}

void HomeApplication::OnPackageRemoved(Text str) {
  AnnounceAndRefreshAppList();
  if (const auto ids = ReadListFields(engine, str)) events.OnPackageRemoved.BroadcastEvent(*ids);
}

void HomeApplication::OnPackageChanged(Text str) {
  AnnounceAndRefreshAppList();
  // The fields serve only as a check that the text can be read; the event carries records parsed
  // from the same text.
  if (ReadListFields(engine, str)) events.OnPackageChanged.BroadcastEvent(ParsePackageRecords(str));
}

void HomeApplication::OnShortcutRemoved(Text str) {
  if (const auto ids = ReadListFields(engine, str)) events.OnShortcutRemoved.BroadcastEvent(*ids);
}

// The announcement has to come first, while handlers can still see the old entries. It goes out
// even when no list has arrived yet and the refresh does nothing.
void HomeApplication::AnnounceAndRefreshAppList() {
  events.OnBeforeUpdateAppList.BroadcastEvent();
  RefreshAppList();
}

}  // namespace orvanta
