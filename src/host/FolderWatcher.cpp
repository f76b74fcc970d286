#include "host/FolderWatcher.h"

#include <glib.h>
#include <sys/inotify.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <map>
#include <mutex>
#include <set>
#include <unordered_map>

#include "host/FileDescriptor.h"

namespace orvanta {
namespace {

// What changes a folder's list or a file in it.
constexpr std::uint32_t kChanges = IN_CREATE | IN_DELETE | IN_MODIFY | IN_CLOSE_WRITE | IN_ATTRIB |
                                   IN_MOVED_FROM | IN_MOVED_TO | IN_DELETE_SELF | IN_MOVE_SELF | IN_ONLYDIR;
// What brings the next part of a missing folder's path, or takes away the folder that waits for it. Added to
// what the folder is watched for already, should it be one of the watched ones by another name.
constexpr std::uint32_t kArrivals = IN_CREATE | IN_MOVED_TO | IN_DELETE_SELF | IN_MOVE_SELF | IN_ONLYDIR;

std::string PathOf(const std::string& folder) {
  std::error_code error;
  const std::filesystem::path path = std::filesystem::absolute(folder, error).lexically_normal();
  std::string text = error ? folder : path.string();
  if (text.size() > 1 && text.ends_with('/')) text.pop_back();
  return text;
}

std::string Join(const std::string& folder, const char* name) {
  return folder == "/" ? folder + name : folder + "/" + name;
}

std::string ParentOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  return slash == 0 || slash == std::string::npos ? "/" : path.substr(0, slash);
}

// The start of `path` that is one level below `folder`, which is above it.
std::string NextBelow(const std::string& folder, const std::string& path) {
  return path.substr(0, path.find('/', folder == "/" ? 1 : folder.size() + 1));
}

// As the reader does, links to folders count as the folders they lead to, below the named ones too.
bool IsFolder(const std::filesystem::directory_entry& entry) {
  std::error_code error;
  return entry.status(error).type() == std::filesystem::file_type::directory;
}

bool IsLink(const std::filesystem::directory_entry& entry) {
  std::error_code error;
  return entry.is_symlink(error);
}

bool IsFolder(const std::string& path) {
  std::error_code error;
  return std::filesystem::is_directory(path, error);
}

// What AddWatch answers for a folder that is watched for changes already by the name it was first reached
// by, through a link or a loop of them.
constexpr int kWatchedByAnotherName = -1;

}  // namespace

// One inotify descriptor serves every folder: a watch costs the kernel a little and us a map entry, where a
// file monitor object each would cost megabytes over the icon folders. The caller's Watch and the GLib
// thread's handling of events share it under a lock, which neither holds while it waits for anything.
struct FolderWatcher::Loop {
  // What the source is made of; it owns the loop.
  struct Source {
    GSource source;
    Loop* loop;
  };

  std::mutex lock;
  Reach reach = Reach::kFolders;
  std::chrono::milliseconds quietTime{};
  // Empty once the watcher is gone.
  std::function<void()> onChanged;
  FileDescriptor inotify{inotify_init1(IN_NONBLOCK | IN_CLOEXEC)};
  // A watch that `waits` is on a folder above a named one that is missing, for the next part of its path.
  struct Watched {
    int id;
    bool waits;
  };
  // By folder, so that a folder that goes takes the watches below it along; and by watch, as events name
  // them.
  std::map<std::string, Watched> watches;
  std::unordered_map<int, std::string> folders;
  // Sorted, so that those below a folder are found together.
  std::vector<std::string> named;
  // Whether the watches may hold waits that are no longer needed.
  bool moved = false;

  void Watch(const std::vector<std::string>& folders) {
    named.clear();
    for (const std::string& folder : folders) named.push_back(PathOf(folder));
    std::sort(named.begin(), named.end());
    named.erase(std::unique(named.begin(), named.end()), named.end());
    for (auto watch = watches.begin(); watch != watches.end();) {
      watch = watch->second.waits || IsNamed(watch->first) ? std::next(watch) : Remove(watch);
    }
    for (const std::string& folder : named) Place(folder);
    Prune();
  }

  bool IsNamed(const std::string& folder) const {
    for (std::string at = folder;; at = ParentOf(at)) {
      if (std::binary_search(named.begin(), named.end(), at)) return true;
      if (reach != Reach::kTrees || at == "/") return false;
    }
  }

  bool IsWatched(const std::string& folder) const {
    const auto watch = watches.find(folder);
    return watch != watches.end() && !watch->second.waits;
  }

  // Watches `folder`, or while it is missing the nearest folder above it that exists, and answers whether
  // the folder itself is watched. As in Add, the watch comes before the look below it: a part of the path
  // made meanwhile is then seen or reported, perhaps both.
  bool Place(const std::string& folder) {
    for (std::string at = folder;;) {
      const int error = at == folder ? Add(folder) : AddWatch(at, true);
      if (error == 0 && at == folder) return true;
      if (error == 0) {
        at = NextBelow(at, folder);
        if (!IsFolder(at)) return false;
      } else if ((error == ENOENT || error == ENOTDIR) && at != "/") {
        at = ParentOf(at);
      } else {
        return false;
      }
    }
  }

  // With a tree, every folder below it too, also below one that is watched already: one made while events
  // were lost has no watch yet. The watch comes before the look at its folder: a subfolder made meanwhile is
  // then listed or reported, perhaps both. Answers 0 or why the folder cannot be watched.
  int Add(const std::string& folder) {
    if (const int error = AddWatch(folder, false)) return error == kWatchedByAnotherName ? 0 : error;
    if (reach != Reach::kTrees) return 0;
    // The real folders come before the links, so that a folder keeps its own name where it has one, and a
    // link that goes leaves it watched. A folder watched already by another name ends a loop of links.
    std::vector<std::string> links;
    AddRealBelow(folder, links);
    for (std::size_t i = 0; i < links.size(); ++i) {
      const std::string link = links[i];
      if (AddWatch(link, false) == 0) AddRealBelow(link, links);
    }
    return 0;
  }

  // Watches the folders below `folder` that are not links, and gathers the links to folders.
  void AddRealBelow(const std::string& folder, std::vector<std::string>& links) {
    std::error_code error;
    for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end;
         it.increment(error)) {
      if (!IsFolder(*it)) continue;
      if (IsLink(*it)) {
        links.push_back(it->path());
      } else if (AddWatch(it->path(), false) == 0) {
        AddRealBelow(it->path(), links);
      }
    }
  }

  int AddWatch(const std::string& folder, bool waits) {
    if (const auto known = watches.find(folder); known != watches.end() && (waits || !known->second.waits))
      return 0;
    if (inotify.Get() < 0) return EBADF;
    const int id =
        inotify_add_watch(inotify.Get(), folder.c_str(), waits ? kArrivals | IN_MASK_ADD : kChanges);
    if (id < 0) return errno;
    // The same folder by another name. A watch for changes stays one, by its first name.
    if (const auto known = folders.find(id); known != folders.end() && known->second != folder) {
      if (!watches.at(known->second).waits) return waits ? 0 : kWatchedByAnotherName;
      watches.erase(known->second);
    }
    watches[folder] = {id, waits};
    folders[id] = folder;
    return 0;
  }

  std::map<std::string, Watched>::iterator Remove(std::map<std::string, Watched>::iterator watch) {
    inotify_rm_watch(inotify.Get(), watch->second.id);
    folders.erase(watch->second.id);
    return watches.erase(watch);
  }

  // A folder that went takes the watches at and below it along. Answers whether it was watched.
  bool Forget(const std::string& path) {
    const auto folder = watches.find(path);
    if (folder == watches.end()) return false;
    Remove(folder);
    // The keys that begin with "path/" sort together.
    for (auto below = watches.lower_bound(path + '/');
         below != watches.end() && below->first.starts_with(path + '/');) {
      below = Remove(below);
    }
    return true;
  }

  // Places the named folders at and below `path` again, which came or went; answers whether one came.
  bool Replace(const std::string& path) {
    moved = true;
    bool came = false;
    const auto place = [&](const std::string& folder) {
      if (!IsWatched(folder)) came = Place(folder) || came;
    };
    if (std::binary_search(named.begin(), named.end(), path)) place(path);
    for (auto below = std::lower_bound(named.begin(), named.end(), path + '/');
         below != named.end() && below->starts_with(path + '/'); ++below) {
      place(*below);
    }
    return came;
  }

  // Drops the waits of folders that have come since, or that wait further up now.
  void Prune() {
    std::set<std::string> needed;
    for (const std::string& folder : named) {
      if (watches.contains(folder)) continue;
      for (std::string at = folder; at != "/";) {
        at = ParentOf(at);
        if (const auto watch = watches.find(at); watch != watches.end()) {
          if (watch->second.waits) needed.insert(at);
          break;
        }
      }
    }
    for (auto watch = watches.begin(); watch != watches.end();) {
      watch = watch->second.waits && !needed.contains(watch->first) ? Remove(watch) : std::next(watch);
    }
    moved = false;
  }

  // Events were lost, a folder made meanwhile among them: every watch is made anew.
  void Recover() {
    for (auto watch = watches.begin(); watch != watches.end();) watch = Remove(watch);
    for (const std::string& folder : named) Place(folder);
    moved = true;
  }

  // Answers whether a watched folder changed.
  bool ReadEvents() {
    alignas(inotify_event) char buffer[16 * 1024];
    bool changed = false;
    for (ssize_t length; (length = read(inotify.Get(), buffer, sizeof buffer)) > 0;) {
      for (const char* at = buffer; at < buffer + length;) {
        const auto* event = reinterpret_cast<const inotify_event*>(at);
        at += sizeof(inotify_event) + event->len;
        changed = OnEvent(*event) || changed;
      }
    }
    if (moved) Prune();
    return changed;
  }

  bool OnEvent(const inotify_event& event) {
    if (event.mask & IN_Q_OVERFLOW) {
      Recover();
      return true;
    }
    const auto folder = folders.find(event.wd);
    if (folder == folders.end()) return false;
    // Forget may take the entries away.
    const std::string path = folder->second;
    const bool changed = !watches.at(path).waits;
    // The folder went, or is elsewhere now: what was named there is waited for again.
    if (event.mask & (IN_IGNORED | IN_MOVE_SELF)) {
      Forget(path);
      return Replace(path) || changed;
    }
    if (event.len == 0) return changed;
    const std::string below = Join(path, event.name);
    // A link to a folder comes and goes without IN_ISDIR.
    bool isFolder = (event.mask & IN_ISDIR) != 0;
    if (event.mask & (IN_DELETE | IN_MOVED_FROM)) {
      const bool watched = Forget(below);
      if (watched && !isFolder) AddTreesAgain();
      isFolder = isFolder || watched;
    } else if (event.mask & (IN_CREATE | IN_MOVED_TO)) {
      isFolder = isFolder || IsFolder(below);
      if (isFolder && changed && reach == Reach::kTrees) Add(below);
    }
    return isFolder ? Replace(below) || changed : changed;
  }

  // A link that went may have held the watch of a folder that is also reached by its own name, one that came
  // after the link did or that is below a named folder placed later.
  void AddTreesAgain() {
    for (const std::string& folder : named) {
      if (IsWatched(folder)) Add(folder);
    }
  }

  // Reading comes first: a change puts off the report of those before it.
  gboolean Dispatch(GSource* source) {
    const std::lock_guard hold(lock);
    if (!onChanged) return G_SOURCE_REMOVE;
    if (ReadEvents()) {
      const std::chrono::microseconds delay = quietTime;
      g_source_set_ready_time(source, g_get_monotonic_time() + delay.count());
    } else if (const gint64 ready = g_source_get_ready_time(source);
               ready >= 0 && g_source_get_time(source) >= ready) {
      g_source_set_ready_time(source, -1);
      onChanged();
    }
    return G_SOURCE_CONTINUE;
  }
};

void FolderWatcher::SourceUnref::operator()(GSource* source) const { g_source_unref(source); }

FolderWatcher::FolderWatcher(GLibThread& glib, Reach reach, std::chrono::milliseconds quietTime,
                             std::function<void()> onChanged) {
  static GSourceFuncs functions{
      .prepare = nullptr,
      .check = nullptr,
      .dispatch = [](GSource* source, GSourceFunc,
                     gpointer) { return reinterpret_cast<Loop::Source*>(source)->loop->Dispatch(source); },
      .finalize = [](GSource* source) { delete reinterpret_cast<Loop::Source*>(source)->loop; },
      .closure_callback = nullptr,
      .closure_marshal = nullptr,
  };
  source_.reset(g_source_new(&functions, sizeof(Loop::Source)));
  loop_ = reinterpret_cast<Loop::Source*>(source_.get())->loop = new Loop;
  loop_->reach = reach;
  loop_->quietTime = quietTime;
  loop_->onChanged = std::move(onChanged);
  if (loop_->inotify.Get() >= 0) g_source_add_unix_fd(source_.get(), loop_->inotify.Get(), G_IO_IN);
  // Safe from any thread; what it reports arrives on the GLib thread.
  g_source_attach(source_.get(), glib.Context());
}

FolderWatcher::~FolderWatcher() {
  {
    const std::lock_guard hold(loop_->lock);
    loop_->onChanged = nullptr;
  }
  g_source_destroy(source_.get());
}

void FolderWatcher::Watch(const std::vector<std::string>& folders) {
  const std::lock_guard hold(loop_->lock);
  loop_->Watch(folders);
}

}  // namespace orvanta
