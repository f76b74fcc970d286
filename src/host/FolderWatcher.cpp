#include "host/FolderWatcher.h"

#include <filesystem>
#include <map>
#include <set>

#include "host/GLib.h"

namespace orvanta {

// Lives on the GLib thread, which alone touches it after it is made.
struct FolderWatcher::Loop {
  std::chrono::milliseconds quietTime;
  std::function<void()> onChanged;
  // Fires at its ready time, which every change puts off.
  std::unique_ptr<GSource, decltype(&g_source_unref)> quietTimer{nullptr, g_source_unref};
  GSourceFuncs timerFunctions{};
  // By folder, so that a folder that goes takes its monitors along and one that comes back gets new ones.
  std::map<std::string, GObjectPtr<GFileMonitor>> monitors;
  std::set<std::string> roots;

  void StartQuietTimer(GMainContext* context) {
    timerFunctions.dispatch = [](GSource* source, GSourceFunc, gpointer self) -> gboolean {
      g_source_set_ready_time(source, -1);
      static_cast<Loop*>(self)->onChanged();
      return G_SOURCE_CONTINUE;
    };
    quietTimer.reset(g_source_new(&timerFunctions, sizeof(GSource)));
    g_source_set_callback(quietTimer.get(), nullptr, this, nullptr);
    g_source_attach(quietTimer.get(), context);
  }

  // The folder and every folder below it. A monitor comes before the listing of its folder: a subfolder made
  // meanwhile is then listed or reported, perhaps both.
  void WatchTree(const std::string& named) {
    const GObjectPtr<GFile> file(g_file_new_for_path(named.c_str()));
    // As the monitors name what they report.
    const std::string folder = TakeText(g_file_get_path(file.get()));
    if (!monitors.contains(folder)) {
      GObjectPtr<GFileMonitor> monitor(
          g_file_monitor_directory(file.get(), G_FILE_MONITOR_NONE, nullptr, nullptr));
      if (!monitor) return;
      g_signal_connect(monitor.get(), "changed", G_CALLBACK(OnChanged), this);
      monitors.emplace(folder, std::move(monitor));
    }
    std::error_code error;
    for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end;
         it.increment(error)) {
      if (IsFolder(it->path())) WatchTree(it->path());
    }
  }

  // The folders that were named keep their monitors, which see them come back.
  void Forget(const std::string& folder) {
    std::erase_if(monitors, [&](const auto& watched) {
      const bool below = watched.first == folder || watched.first.starts_with(folder + "/");
      return below && !roots.contains(watched.first);
    });
  }

  // The reader does not follow links to folders either.
  static bool IsFolder(const std::filesystem::path& path) {
    std::error_code error;
    return std::filesystem::is_directory(std::filesystem::symlink_status(path, error));
  }

  static void OnChanged(GFileMonitor*, GFile* file, GFile*, GFileMonitorEvent event, Loop* self) {
    const std::string path = TakeText(g_file_get_path(file));
    if (event == G_FILE_MONITOR_EVENT_CREATED && IsFolder(path)) {
      self->WatchTree(path);
    } else if (event == G_FILE_MONITOR_EVENT_DELETED) {
      self->Forget(path);
    }
    const std::chrono::microseconds delay = self->quietTime;
    g_source_set_ready_time(self->quietTimer.get(), g_get_monotonic_time() + delay.count());
  }
};

FolderWatcher::FolderWatcher(GLibThread& glib, const std::vector<std::string>& folders,
                             std::chrono::milliseconds quietTime, std::function<void()> onChanged)
    : glib_(glib), loop_(std::make_unique<Loop>()) {
  loop_->quietTime = quietTime;
  loop_->onChanged = std::move(onChanged);
  // Watching before the caller reads the folders, so that nothing written in between is missed.
  glib_.Run([&] {
    loop_->StartQuietTimer(glib_.Context());
    for (const std::string& folder : folders) {
      const GObjectPtr<GFile> file(g_file_new_for_path(folder.c_str()));
      loop_->roots.insert(TakeText(g_file_get_path(file.get())));
      loop_->WatchTree(folder);
    }
  });
}

FolderWatcher::~FolderWatcher() {
  glib_.Run([this] {
    g_source_destroy(loop_->quietTimer.get());
    loop_->quietTimer.reset();
    loop_->monitors.clear();
  });
}

}  // namespace orvanta
