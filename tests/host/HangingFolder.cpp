/*
 * Makes adding an inotify watch hang on demand. The definition of inotify_add_watch at the end
 * sends calls through AwaitRelease and then on to the system's own. HangingFolder objects share
 * one state with those calls, so a second object replaces the first one's ending.
 */
#include "HangingFolder.h"

#include <dlfcn.h>
#include <sys/inotify.h>

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <optional>

namespace orvanta {
namespace {

struct Hang {
  std::mutex lock;
  std::condition_variable changed;
  // Empty means that no call is held; waiting calls go on once it is reset.
  std::optional<std::string> ending;
  int hanging = 0;
};

// Also for the calls made before main.
Hang& TheHang() {
  static Hang hang;
  return hang;
}

void AwaitRelease(const char* path) {
  Hang& hang = TheHang();
  std::unique_lock hold(hang.lock);
  if (!hang.ending || !std::string_view(path).ends_with(*hang.ending)) return;
  ++hang.hanging;
  hang.changed.notify_all();
  // The wait gives up the lock, so that Release and IsHanging can take it meanwhile.
  hang.changed.wait_for(hold, std::chrono::seconds(20), [&] { return !hang.ending; });
  --hang.hanging;
  hang.changed.notify_all();
}

}  // namespace

HangingFolder::HangingFolder(std::string ending) {
  const std::lock_guard hold(TheHang().lock);
  TheHang().ending = std::move(ending);
}

bool HangingFolder::AwaitHanging() const {
  Hang& hang = TheHang();
  std::unique_lock hold(hang.lock);
  return hang.changed.wait_for(hold, std::chrono::seconds(10), [&] { return hang.hanging > 0; });
}

bool HangingFolder::IsHanging() const {
  const std::lock_guard hold(TheHang().lock);
  return TheHang().hanging > 0;
}

void HangingFolder::Release() {
  const std::lock_guard hold(TheHang().lock);
  TheHang().ending.reset();
  TheHang().changed.notify_all();
}

}  // namespace orvanta

int inotify_add_watch(int fd, const char* path, std::uint32_t mask) noexcept {
  using AddWatch = int (*)(int, const char*, std::uint32_t);
  // RTLD_NEXT finds the definition after this one; calling by name would recurse.
  static const auto system = reinterpret_cast<AddWatch>(dlsym(RTLD_NEXT, "inotify_add_watch"));
  orvanta::AwaitRelease(path);
  return system(fd, path, mask);
}
