#include "host/FolderWatcher.h"

#include <glib-unix.h>
#include <sys/inotify.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <unordered_map>

#include "host/FileDescriptor.h"
#include "host/GLib.h"

namespace orvanta {
namespace {

// What changes a folder's list or a file in it.
constexpr std::uint32_t kChanges = IN_CREATE | IN_DELETE | IN_MODIFY | IN_CLOSE_WRITE | IN_ATTRIB |
                                   IN_MOVED_FROM | IN_MOVED_TO | IN_DELETE_SELF | IN_MOVE_SELF | IN_ONLYDIR;

std::string PathOf(const std::string& folder) {
  std::error_code error;
  const std::filesystem::path path = std::filesystem::absolute(folder, error).lexically_normal();
  std::string text = error ? folder : path.string();
  if (text.size() > 1 && text.ends_with('/')) text.pop_back();
  return text;
}

// The reader does not follow links to folders below the named ones.
bool IsFolder(const std::filesystem::path& path) {
  std::error_code error;
  return std::filesystem::is_directory(std::filesystem::symlink_status(path, error));
}

}  // namespace

// Lives on the GLib thread, which alone touches it after it is made. One inotify descriptor serves every
// folder: a watch costs the kernel a little and us a map entry, where a file monitor object each would cost
// megabytes over the icon folders.
struct FolderWatcher::Loop {
  Reach reach = Reach::kFolders;
  std::chrono::milliseconds quietTime;
  std::function<void()> onChanged;
  FileDescriptor inotify{inotify_init1(IN_NONBLOCK | IN_CLOEXEC)};
  std::unique_ptr<GSource, decltype(&g_source_unref)> reader{nullptr, g_source_unref};
  // Fires at its ready time, which every change puts off.
  std::unique_ptr<GSource, decltype(&g_source_unref)> quietTimer{nullptr, g_source_unref};
  GSourceFuncs timerFunctions{};
  // By folder, so that a folder that goes takes the watches below it along; and by watch, as events name
  // them.
  std::map<std::string, int> watches;
  std::unordered_map<int, std::string> folders;
  std::vector<std::string> named;

  void Start(GMainContext* context) {
    timerFunctions.dispatch = [](GSource* source, GSourceFunc, gpointer self) -> gboolean {
      g_source_set_ready_time(source, -1);
      static_cast<Loop*>(self)->onChanged();
      return G_SOURCE_CONTINUE;
    };
    quietTimer.reset(g_source_new(&timerFunctions, sizeof(GSource)));
    g_source_set_callback(quietTimer.get(), nullptr, this, nullptr);
    g_source_attach(quietTimer.get(), context);
    if (inotify.Get() < 0) return;
    reader.reset(g_unix_fd_source_new(inotify.Get(), G_IO_IN));
    const GUnixFDSourceFunc read = [](int, GIOCondition, gpointer self) -> gboolean {
      static_cast<Loop*>(self)->ReadEvents();
      return G_SOURCE_CONTINUE;
    };
    g_source_set_callback(reader.get(), G_SOURCE_FUNC(read), this, nullptr);
    g_source_attach(reader.get(), context);
  }

  void Stop() {
    for (GSource* source : {quietTimer.get(), reader.get()}) {
      if (source) g_source_destroy(source);
    }
    quietTimer.reset();
    reader.reset();
  }

  void Watch(const std::vector<std::string>& folders) {
    named.clear();
    for (const std::string& folder : folders) named.push_back(PathOf(folder));
    for (auto watch = watches.begin(); watch != watches.end();) {
      watch = IsNamed(watch->first) ? std::next(watch) : Remove(watch);
    }
    for (const std::string& folder : named) Add(folder);
  }

  bool IsNamed(const std::string& folder) const {
    return std::any_of(named.begin(), named.end(), [&](const std::string& root) {
      return folder == root || (reach == Reach::kTrees && folder.starts_with(root + "/"));
    });
  }

  // With a tree, every folder below it too. The watch comes before the look at its folder: a subfolder made
  // meanwhile is then listed or reported, perhaps both. A missing folder fails here and is not looked for.
  void Add(const std::string& folder) {
    if (watches.contains(folder) || inotify.Get() < 0) return;
    const int watch = inotify_add_watch(inotify.Get(), folder.c_str(), kChanges);
    if (watch < 0) return;
    // The same folder by another name.
    if (const auto known = folders.find(watch); known != folders.end()) watches.erase(known->second);
    watches[folder] = watch;
    folders[watch] = folder;
    if (reach != Reach::kTrees) return;
    std::error_code error;
    for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end;
         it.increment(error)) {
      if (IsFolder(it->path())) Add(it->path());
    }
  }

  std::map<std::string, int>::iterator Remove(std::map<std::string, int>::iterator watch) {
    inotify_rm_watch(inotify.Get(), watch->second);
    folders.erase(watch->second);
    return watches.erase(watch);
  }

  // A folder that went takes the watches at and below it along.
  void Forget(const std::string& path) {
    const auto folder = watches.find(path);
    if (folder == watches.end()) return;
    Remove(folder);
    // The keys that begin with "path/" sort together.
    for (auto below = watches.lower_bound(path + '/');
         below != watches.end() && below->first.starts_with(path + '/');) {
      below = Remove(below);
    }
  }

  void ReadEvents() {
    alignas(inotify_event) char buffer[16 * 1024];
    bool changed = false;
    for (ssize_t length; (length = read(inotify.Get(), buffer, sizeof buffer)) > 0;) {
      for (const char* at = buffer; at < buffer + length;) {
        const auto* event = reinterpret_cast<const inotify_event*>(at);
        at += sizeof(inotify_event) + event->len;
        changed = true;
        OnEvent(*event);
      }
    }
    if (!changed) return;
    const std::chrono::microseconds delay = quietTime;
    g_source_set_ready_time(quietTimer.get(), g_get_monotonic_time() + delay.count());
  }

  void OnEvent(const inotify_event& event) {
    const auto folder = folders.find(event.wd);
    if (folder == folders.end()) return;
    if (event.mask & IN_IGNORED) {
      watches.erase(folder->second);
      folders.erase(folder);
      return;
    }
    if (event.len == 0 || !(event.mask & IN_ISDIR)) return;
    const std::string path = folder->second + "/" + event.name;
    if (event.mask & (IN_CREATE | IN_MOVED_TO)) {
      if (reach == Reach::kTrees && IsFolder(path)) Add(path);
    } else if (event.mask & (IN_DELETE | IN_MOVED_FROM)) {
      Forget(path);
    }
  }
};

FolderWatcher::FolderWatcher(GLibThread& glib, Reach reach, std::chrono::milliseconds quietTime,
                             std::function<void()> onChanged)
    : glib_(glib), loop_(std::make_unique<Loop>()) {
  loop_->reach = reach;
  loop_->quietTime = quietTime;
  loop_->onChanged = std::move(onChanged);
  glib_.Run([&] { loop_->Start(glib_.Context()); });
}

FolderWatcher::~FolderWatcher() {
  glib_.Run([this] { loop_->Stop(); });
}

void FolderWatcher::Watch(const std::vector<std::string>& folders) {
  glib_.Run([&] { loop_->Watch(folders); });
}

}  // namespace orvanta
