#include "host/FolderWatcher.h"

#include <algorithm>
#include <filesystem>
#include <map>

#include "host/GLib.h"

namespace orvanta {
namespace {

// As the monitors name what they report.
std::string PathOf(const std::string& folder) {
  const GObjectPtr<GFile> file(g_file_new_for_path(folder.c_str()));
  return TakeText(g_file_get_path(file.get()));
}

bool Exists(const std::string& folder) {
  std::error_code error;
  return std::filesystem::is_directory(folder, error);
}

// The reader does not follow links to folders below the named ones.
bool IsFolder(const std::filesystem::path& path) {
  std::error_code error;
  return std::filesystem::is_directory(std::filesystem::symlink_status(path, error));
}

}  // namespace

// Lives on the GLib thread, which alone touches it after it is made.
struct FolderWatcher::Loop {
  Reach reach = Reach::kFolders;
  std::chrono::milliseconds quietTime;
  std::function<void()> onChanged;
  // Fires at its ready time, which every change puts off.
  std::unique_ptr<GSource, decltype(&g_source_unref)> quietTimer{nullptr, g_source_unref};
  GSourceFuncs timerFunctions{};
  // By folder, so that a folder that goes takes its monitors along and one that comes back gets new ones.
  std::map<std::string, GObjectPtr<GFileMonitor>> monitors;
  std::vector<std::string> named;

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

  void Watch(const std::vector<std::string>& folders) {
    named.clear();
    for (const std::string& folder : folders) named.push_back(PathOf(folder));
    std::erase_if(monitors, [&](const auto& watched) { return !IsNamed(watched.first); });
    for (const std::string& folder : named) Add(folder);
  }

  bool IsNamed(const std::string& folder) const {
    return std::any_of(named.begin(), named.end(), [&](const std::string& root) {
      return folder == root || (reach == Reach::kTrees && folder.starts_with(root + "/"));
    });
  }

  // With a tree, every folder below it too. A monitor comes before the look at its folder: a folder that goes
  // meanwhile is then found missing or reported, and a subfolder made meanwhile is listed or reported.
  void Add(const std::string& folder) {
    if (monitors.contains(folder) || !Exists(folder)) return;
    const GObjectPtr<GFile> file(g_file_new_for_path(folder.c_str()));
    GObjectPtr<GFileMonitor> monitor(
        g_file_monitor_directory(file.get(), G_FILE_MONITOR_NONE, nullptr, nullptr));
    if (!monitor || !Exists(folder)) return;
    g_signal_connect(monitor.get(), "changed", G_CALLBACK(OnChanged), this);
    monitors.emplace(folder, std::move(monitor));
    if (reach != Reach::kTrees) return;
    std::error_code error;
    for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end;
         it.increment(error)) {
      if (IsFolder(it->path())) Add(it->path());
    }
  }

  // A folder that went takes the monitors at and below it along: those would look for it every few seconds.
  void Forget(const std::string& path) {
    const auto folder = monitors.find(path);
    if (folder == monitors.end()) return;
    monitors.erase(folder);
    // The keys that begin with "path/" sort together, between these two.
    monitors.erase(monitors.lower_bound(path + '/'), monitors.lower_bound(path + char('/' + 1)));
  }

  static void OnChanged(GFileMonitor*, GFile* file, GFile*, GFileMonitorEvent event, Loop* self) {
    const std::string path = TakeText(g_file_get_path(file));
    if (event == G_FILE_MONITOR_EVENT_CREATED && self->reach == Reach::kTrees && IsFolder(path)) {
      self->Add(path);
    } else if (event == G_FILE_MONITOR_EVENT_DELETED) {
      self->Forget(path);
    }
    const std::chrono::microseconds delay = self->quietTime;
    g_source_set_ready_time(self->quietTimer.get(), g_get_monotonic_time() + delay.count());
  }
};

FolderWatcher::FolderWatcher(GLibThread& glib, Reach reach, std::chrono::milliseconds quietTime,
                             std::function<void()> onChanged)
    : glib_(glib), loop_(std::make_unique<Loop>()) {
  loop_->reach = reach;
  loop_->quietTime = quietTime;
  loop_->onChanged = std::move(onChanged);
  glib_.Run([&] { loop_->StartQuietTimer(glib_.Context()); });
}

FolderWatcher::~FolderWatcher() {
  glib_.Run([this] {
    g_source_destroy(loop_->quietTimer.get());
    loop_->quietTimer.reset();
    loop_->monitors.clear();
  });
}

void FolderWatcher::Watch(const std::vector<std::string>& folders) {
  glib_.Run([&] { loop_->Watch(folders); });
}

}  // namespace orvanta
