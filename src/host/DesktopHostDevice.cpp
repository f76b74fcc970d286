// The system's wallpaper, sensors, time, tasks, the web and sounds.
#include <algorithm>
#include <ctime>

#include "engine/Media.h"
#include "engine/Paths.h"
#include "host/DesktopHost.h"

namespace orvanta {
namespace {

constexpr std::int64_t kMsPerSecond = 1000;
constexpr std::int64_t kSecondsPerDay = 24 * 60 * 60;

}  // namespace

void DesktopHost::Android_SetTransparent(int transparent) {
  context.screen.ShowSystemWallpaper(transparent != 0);
}

// Only the horizontal position counts; the vertical one is dropped.
void DesktopHost::Android_SetLiveWallpaperPosition(float x, float) {
  context.screen.ScrollSystemWallpaper(x);
}

// This only switches the reports on or off. While they are off, Device::Flick does nothing at all.
void DesktopHost::Android_StartAccelerometer() { device.ReportAcceleration(true); }
void DesktopHost::Android_EndAccelerometer() { device.ReportAcceleration(false); }
// A flick goes straight through the screen.
float DesktopHost::Android_GetAccelerometerValueY() { return 0; }
float DesktopHost::Android_GetAccelerometerValueZ() { return device.AccelerationZ(); }

// Device::Tilt stores its angles even while reports are off, so roll and pitch are current as soon
// as the home starts listening.
void DesktopHost::Android_StartOrientation() { device.ReportOrientation(true); }
void DesktopHost::Android_EndOrientation() { device.ReportOrientation(false); }
float DesktopHost::Android_GetOrientationValueRoll() { return device.Roll(); }
float DesktopHost::Android_GetOrientationValuePitch() { return device.Pitch(); }

std::int64_t DesktopHost::Android_GetCurrentTimeAsMsec() {
  return static_cast<std::int64_t>(context.engine.Now());
}

HostTime DesktopHost::Android_GetCurrentTimeRec() {
  // The clock is read once, so that day, second and millisecond belong to the same moment. For
  // example, 90,061,007 ms is 90,061 s, which gives day 1, second 3,661 and millisecond 7.
  const std::int64_t now = Android_GetCurrentTimeAsMsec();
  const std::int64_t seconds = now / kMsPerSecond;
  return {static_cast<int>(seconds / kSecondsPerDay), static_cast<int>(seconds % kSecondsPerDay),
          static_cast<int>(now % kMsPerSecond)};
}

std::int64_t DesktopHost::Android_GetElapsedRealTime() {
  timespec sinceBoot{};
  // CLOCK_BOOTTIME also counts the time the machine was suspended, which CLOCK_MONOTONIC leaves
  // out, and setting the clock does not move it. 12 s and 345,678,901 ns give 12,345.
  clock_gettime(CLOCK_BOOTTIME, &sinceBoot);
  return sinceBoot.tv_sec * kMsPerSecond + sinceBoot.tv_nsec / 1'000'000;
}

// The log entry is the only effect.
void DesktopHost::Android_Vibrate(int milliseconds) { requests.Add(__func__, {milliseconds}); }

void DesktopHost::Android_RequestRunningTaskInfo() {
  // The answer carries no data; the home can then ask for the number with
  // Android_GetRunningTaskCount. It is posted so that it does not arrive inside the request
  // itself.
  context.mailbox.Post([this] { context.Home().Android_OnResponseTaskInfo(); });
}

int DesktopHost::Android_GetRunningTaskCount() { return static_cast<int>(apps.Running().size()); }

void DesktopHost::Android_StartRunningTaskManager() {
  requests.Add(__func__);
  menus.OpenTaskList();
}

int DesktopHost::Android_RequestHttpService(Text address) {
  requests.Add(__func__, {address});
  // The lambda keeps its own copy of the number, as lastRequestID_ may have moved on to later
  // requests or prompts when the answer comes. The home matches the answer to the number returned
  // here, also when the fetch failed.
  const int id = ++lastRequestID_;
  web_.Fetch(address, [this, id](const WebAnswer& answer) {
    context.Home().Android_OnResponseHttpService(id, answer.body, answer.success);
  });
  return id;
}

void DesktopHost::Agent_OpenURL(Text address) {
  requests.Add(__func__, {address});
  // Only web addresses reach the apps; for any other the toast is all that happens.
  if (!StartsWithWebScheme(address)) return context.Toast("toast_cannot_open_link");
  apps.Open(address);
}

int DesktopHost::Agent_AddSoundEffect(Text path) {
  // A path that was added before keeps its place and gets its old ID again. IDs are the index plus
  // one, so the third new path is 3 and 0 is never a sound. Entries must not be reordered, or IDs
  // the home holds would play something else.
  const std::size_t index = std::find(sounds_.begin(), sounds_.end(), path) - sounds_.begin();
  if (index == sounds_.size()) sounds_.push_back(path);
  return static_cast<int>(index) + 1;
}

void DesktopHost::Agent_PlaySoundEffect(int soundID) {
  if (soundID < 1 || soundID > static_cast<int>(sounds_.size())) return;
  // The path is resolved at each play and not when it is added. A file that cannot be found plays
  // nothing, without an error.
  if (const std::optional<std::string> file = context.engine.GetPaths().Resolve(sounds_[soundID - 1])) {
    context.engine.GetMedia().PlaySound(*file, false);
  }
}

}  // namespace orvanta
