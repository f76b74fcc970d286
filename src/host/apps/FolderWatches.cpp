#include "host/apps/FolderWatches.h"

#include <fcntl.h>
#include <sys/inotify.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <deque>
#include <filesystem>

namespace orvanta {
namespace {

namespace fs = std::filesystem;

// What changes a folder's list or a file in it, or takes the folder away.
constexpr std::uint32_t kChanges = IN_CREATE | IN_DELETE | IN_MODIFY | IN_CLOSE_WRITE | IN_ATTRIB |
                                   IN_MOVED_FROM | IN_MOVED_TO | IN_DELETE_SELF | IN_MOVE_SELF;
// What takes a folder on a route away.
constexpr std::uint32_t kGoing = IN_DELETE_SELF | IN_MOVE_SELF;
// What changes what a name in a folder on a route leads to.
constexpr std::uint32_t kEntries = IN_CREATE | IN_DELETE | IN_MOVED_FROM | IN_MOVED_TO | kGoing;
// As the kernel does, a path that leads through more links than this names nothing.
constexpr int kMostLinks = 40;
// A folder that keeps coming and going between two looks is gone through unwatched.
constexpr int kMostLooks = 3;
// Named in a text that tells of unwatched folders.
constexpr std::size_t kFoldersNamed = 3;

std::string PathOf(const std::string& folder) {
  std::error_code error;
  const fs::path path = fs::absolute(folder, error).lexically_normal();
  std::string text = error ? folder : path.string();
  if (text.size() > 1 && text.ends_with('/')) text.pop_back();
  return text;
}

// Each once, in order, as absolute paths.
std::vector<std::string> NamedPaths(const std::vector<std::string>& folders) {
  std::vector<std::string> named;
  for (const std::string& folder : folders) named.push_back(PathOf(folder));
  std::sort(named.begin(), named.end());
  named.erase(std::unique(named.begin(), named.end()), named.end());
  return named;
}

std::string Join(const std::string& folder, const std::string& name) {
  return folder == "/" ? folder + name : folder + "/" + name;
}

std::string ParentOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  return slash == 0 || slash == std::string::npos ? "/" : path.substr(0, slash);
}

bool IsAtOrBelow(const std::string& path, const std::string& folder) {
  return path == folder || path.starts_with(folder == "/" ? folder : folder + '/');
}

std::deque<std::string> PartsOf(const std::string& path) {
  std::deque<std::string> parts;
  for (std::size_t at = 0; at < path.size();) {
    const std::size_t slash = std::min(path.find('/', at), path.size());
    if (slash > at) parts.push_back(path.substr(at, slash - at));
    at = slash + 1;
  }
  return parts;
}

// Both limits give EMFILE; which one it is shows in whether the program may still open a file.
std::string WhyNoInstance() {
  const FileDescriptor probe(open("/dev/null", O_RDONLY | O_CLOEXEC));
  return probe.Get() >= 0 ? "the user's inotify instances are used up; raise fs.inotify.max_user_instances"
                          : "the program's open files are used up; raise its limit (ulimit -n)";
}

}  // namespace

std::string DescribeUnwatched(int error, const std::vector<std::string>& folders) {
  std::string text = std::to_string(folders.size()) + (folders.size() == 1 ? " folder is" : " folders are") +
                     " not watched for changes (";
  for (std::size_t i = 0; i < folders.size() && i < kFoldersNamed; ++i) text += (i ? ", " : "") + folders[i];
  if (folders.size() > kFoldersNamed)
    text += " and " + std::to_string(folders.size() - kFoldersNamed) + " more";
  text += "): ";
  if (error == ENOSPC)
    return text + "the user's inotify watches are used up; raise fs.inotify.max_user_watches";
  if (error == EMFILE) return text + WhyNoInstance();
  return text + std::strerror(error);
}

FolderWatches::FolderWatches(bool trees, std::stop_token stop) : trees_(trees), stop_(std::move(stop)) {
  Open();
}

void FolderWatches::Open() {
  if (inotify_.Get() >= 0) return;
  inotify_ = FileDescriptor(inotify_init1(IN_NONBLOCK | IN_CLOEXEC));
  openError_ = inotify_.Get() < 0 ? errno : 0;
}

int FolderWatches::Add(const std::string& folder, std::uint32_t mask, int& error) {
  const int id = inotify_add_watch(inotify_.Get(), folder.c_str(), mask | IN_MASK_ADD | IN_ONLYDIR);
  error = id < 0 ? errno : 0;
  return id;
}

FolderWatches::Watched& FolderWatches::Purpose(int id, const std::string& folder) {
  const auto [watch, isNew] = watches_.try_emplace(id);
  if (isNew) watch->second.path = folder;
  return watch->second;
}

void FolderWatches::Remove(int id) {
  inotify_rm_watch(inotify_.Get(), id);
  watches_.erase(id);
}

void FolderWatches::RemoveIdle() {
  for (auto watch = watches_.begin(); watch != watches_.end();) {
    if (!watch->second.IsIdle()) {
      ++watch;
      continue;
    }
    inotify_rm_watch(inotify_.Get(), watch->first);
    watch = watches_.erase(watch);
  }
}

// `identity` is what the path named before the watch was added: should it name another folder by the time
// the watch is there, that change is still to be reported and mends the watch.
void FolderWatches::WatchChanges(const std::string& folder, FolderIdentity identity) {
  int error = 0;
  const int id = Add(folder, kChanges, error);
  if (id < 0) {
    // Gone meanwhile, which an event tells.
    if (error != ENOENT && error != ENOTDIR) unwatched_[folder] = error;
    return;
  }
  unwatched_.erase(folder);
  if (const auto known = watched_.find(folder); known != watched_.end() && known->second != id) {
    StopWatchingChanges(known);
  }
  Watched& watch = Purpose(id, folder);
  if (watch.forChanges && watch.path != folder) {
    // Reached by another name first. A walk gives it the name that it reaches it by first.
    if (!walking_ || watch.walk == walk_) return;
    watched_.erase(watch.path);
  }
  watch.path = folder;
  watch.identity = identity;
  watch.forChanges = true;
  watch.walk = walk_;
  watched_[folder] = id;
}

void FolderWatches::StopWatchingChanges(std::map<std::string, int>::iterator watched) {
  const int id = watched->second;
  watched_.erase(watched);
  Watched& watch = watches_.at(id);
  watch.forChanges = false;
  if (watch.IsIdle()) Remove(id);
}

// A folder that went, or that its path no longer names, takes the watches below it along.
void FolderWatches::ForgetFrom(const std::string& path) {
  for (auto watched = watched_.lower_bound(path);
       watched != watched_.end() && IsAtOrBelow(watched->first, path);) {
    StopWatchingChanges(watched++);
  }
  for (auto unwatched = unwatched_.lower_bound(path);
       unwatched != unwatched_.end() && IsAtOrBelow(unwatched->first, path);) {
    unwatched = unwatched_.erase(unwatched);
  }
}

// Whether `path` names the folder watched by it, and if not, watches the one that it names now, if any and if
// `mayWatch`.
void FolderWatches::Recheck(const std::string& path, bool mayWatch) {
  const std::optional<FolderIdentity> now = FolderAt(path);
  if (const auto watched = watched_.find(path);
      watched != watched_.end() && now != watches_.at(watched->second).identity) {
    ForgetFrom(path);
  }
  if (now && mayWatch && !watched_.contains(path)) WatchChanges(path, *now);
}

void FolderWatches::Watch(const std::vector<std::string>& folders) {
  Open();
  const std::vector<std::string> named = NamedPaths(folders);
  unwatched_.clear();
  if (inotify_.Get() < 0) {
    for (const std::string& folder : named) unwatched_[folder] = openError_;
    return;
  }
  ++walk_;
  walking_ = true;
  RouteNamed(named);
  std::vector<std::string> links;
  if (trees_) {
    links = WalkTrees(named);
    // What is left serves no one.
    if (stop_.stop_requested()) {
      walking_ = false;
      return;
    }
  } else {
    WatchNamed();
  }
  RouteLinks(links);
  ForgetUnreached();
  walking_ = false;
}

// The routes come before the folders are looked at, so that what changes meanwhile is seen; those of the
// links stay until the walk has found them again. Those that are known are as events left them, unless the
// kernel lost some or a route is to go.
void FolderWatches::RouteNamed(const std::vector<std::string>& named) {
  std::vector<std::string> before;
  for (const Route& route : routes_) {
    if (route.named) before.push_back(route.path);
  }
  std::sort(before.begin(), before.end());
  const bool anew = lost_ || !std::includes(named.begin(), named.end(), before.begin(), before.end());
  lost_ = false;
  std::erase_if(routes_, [&](const Route& route) { return route.named && anew; });
  steps_.clear();
  for (const std::string& folder : named) {
    if (anew || !std::binary_search(before.begin(), before.end(), folder)) {
      routes_.push_back({folder, true, std::nullopt});
      if (!anew) routes_.back().names = Resolve(folder);
    }
  }
  if (anew) Reroute();
}

// Watches every folder that a walk of the trees reaches, and answers the links that it met which lead to a
// folder or, as yet, nowhere.
std::vector<std::string> FolderWatches::WalkTrees(const std::vector<std::string>& named) {
  std::vector<std::string> links;
  LinkedFolderWalk walk(
      [&](const LinkedFolderWalk::Folder& folder) {
        WatchChanges(folder.path, folder.identity);
        if (folder.isLink) links.push_back(folder.path);
      },
      // One that leads nowhere yet may come to lead to a folder.
      [&](const LinkedFolderWalk::Folder&, const fs::directory_entry& entry) {
        std::error_code error;
        if (entry.is_symlink(error) && !fs::exists(entry.status(error))) links.push_back(entry.path());
      },
      stop_);
  for (const std::string& folder : named) walk.Walk(folder);
  return links;
}

// What a named route names was looked at after the route was watched: a watch on that needs nothing.
void FolderWatches::WatchNamed() {
  for (const Route& route : routes_) {
    if (!route.named || !route.names) continue;
    const auto watched = watched_.find(route.path);
    if (watched != watched_.end() && watches_.at(watched->second).identity == route.names) {
      watches_.at(watched->second).walk = walk_;
    } else {
      WatchChanges(route.path, *route.names);
    }
  }
}

// The links that the walk met are routes from now on, and only they.
void FolderWatches::RouteLinks(const std::vector<std::string>& links) {
  std::vector<std::string> linked;
  for (const Route& route : routes_) {
    if (!route.named) linked.push_back(route.path);
  }
  if (links == linked) return;
  std::erase_if(routes_, [](const Route& route) { return !route.named; });
  for (const std::string& link : links) routes_.push_back({link, false, std::nullopt});
  Reroute();
}

// The folders that this walk did not reach are watched for changes no more.
void FolderWatches::ForgetUnreached() {
  for (auto watched = watched_.begin(); watched != watched_.end();) {
    if (watches_.at(watched->second).walk == walk_) {
      ++watched;
    } else {
      StopWatchingChanges(watched++);
    }
  }
}

// Answers whether a route names another folder than it did.
bool FolderWatches::Reroute() {
  steps_.clear();
  unwatchedOnRoutes_.clear();
  for (auto& [id, watch] : watches_) {
    watch.onRoute = false;
    watch.awaited.clear();
  }
  bool changed = false;
  for (Route& route : routes_) {
    const std::optional<FolderIdentity> now = Resolve(route.path);
    changed = changed || now != route.names;
    route.names = now;
    // A link below a folder that went is no longer followed.
    const bool reached = route.named || watched_.contains(ParentOf(route.path));
    if (!walking_) Recheck(route.path, reached);
  }
  RemoveIdle();
  return changed;
}

// As the kernel resolves `path`. Routes share their first steps, which are taken once in each resolving.
std::optional<FolderIdentity> FolderWatches::Resolve(const std::string& path) {
  std::deque<std::string> parts = PartsOf(path);
  std::string at = "/";
  for (int links = 0; !parts.empty();) {
    const std::string name = std::move(parts.front());
    parts.pop_front();
    if (name == ".") continue;
    if (name == "..") {
      at = ParentOf(at);
      continue;
    }
    const std::string next = Join(at, name);
    auto [known, isNew] = steps_.try_emplace(next);
    if (isNew) known->second = StepInto(at, name);
    const Step& step = known->second;
    if (step.kind == Step::kNothing) return std::nullopt;
    if (step.kind == Step::kFolder) {
      at = next;
      continue;
    }
    if (++links > kMostLinks) return std::nullopt;
    const std::deque<std::string> more = PartsOf(step.target);
    parts.insert(parts.begin(), more.begin(), more.end());
    if (step.target.starts_with('/')) at = "/";
  }
  return FolderAt(at);
}

// Answers what `name` in the folder `at` is, as a route meets it: a real folder is put on the route, with the
// watch before the look at what is below it, so that nothing is missed between the two; for anything else the
// folder `at` awaits what comes there instead.
FolderWatches::Step FolderWatches::StepInto(const std::string& at, const std::string& name) {
  const std::string next = Join(at, name);
  for (int looks = 0;; ++looks) {
    const int error = PutOnRoute(next);
    if (error == 0) return {Step::kFolder, ""};
    // A link, something else or nothing: what comes there instead shows in the folder that holds it. With
    // the watches used up, that one would fail too.
    if (error != ENOSPC) Await(at, name);
    struct stat status {};
    if (lstat(next.c_str(), &status) != 0) return {Step::kNothing, ""};
    if (S_ISLNK(status.st_mode)) {
      std::error_code unreadable;
      const fs::path target = fs::read_symlink(next, unreadable);
      return unreadable ? Step{Step::kNothing, ""} : Step{Step::kLink, target.string()};
    }
    if (!S_ISDIR(status.st_mode)) return {Step::kNothing, ""};
    // One that may not be watched is gone through; one that came between the two looks is looked at again.
    if ((error != ENOENT && error != ENOTDIR) || looks == kMostLooks) return {Step::kFolder, ""};
  }
}

// Answers 0, or why `folder` is not watched as a real folder.
int FolderWatches::PutOnRoute(const std::string& folder) {
  int error = 0;
  const int id = Add(folder, kGoing | IN_DONT_FOLLOW, error);
  if (id < 0) {
    // A folder that may not be read is still gone through, and its going seen in the folder above it.
    if (error == ENOSPC) unwatchedOnRoutes_[folder] = error;
    return error;
  }
  Purpose(id, folder).onRoute = true;
  return 0;
}

void FolderWatches::Await(const std::string& folder, const std::string& name) {
  int error = 0;
  const int id = Add(folder, kEntries | IN_DONT_FOLLOW, error);
  if (id < 0) {
    if (error != ENOENT && error != ENOTDIR) unwatchedOnRoutes_[folder] = error;
    return;
  }
  Purpose(id, folder).awaited.insert(name);
}

bool FolderWatches::ReadEvents() {
  alignas(inotify_event) char buffer[16 * 1024];
  bool changed = false;
  rerouting_ = false;
  for (ssize_t length; (length = read(inotify_.Get(), buffer, sizeof buffer)) > 0;) {
    for (const char* at = buffer; at < buffer + length;) {
      const auto* event = reinterpret_cast<const inotify_event*>(at);
      at += sizeof(inotify_event) + event->len;
      changed = OnEvent(*event) || changed;
    }
  }
  if (rerouting_) changed = Reroute() || changed;
  return changed;
}

bool FolderWatches::OnEvent(const inotify_event& event) {
  // What was lost the caller's next Watch finds, which follows every report.
  if (event.mask & IN_Q_OVERFLOW) {
    lost_ = true;
    return true;
  }
  const auto found = watches_.find(event.wd);
  if (found == watches_.end()) return false;
  Watched& watch = found->second;
  const bool forChanges = watch.forChanges;
  if (event.mask & (IN_IGNORED | kGoing)) {
    rerouting_ = rerouting_ || watch.onRoute || (event.mask & IN_IGNORED);
    // Forgetting may take the watch away.
    const std::string path = watch.path;
    if (forChanges) ForgetFrom(path);
    // The kernel has let this one go with its folder.
    if (event.mask & IN_IGNORED) watches_.erase(event.wd);
    return forChanges;
  }
  if (event.len == 0) return forChanges;
  const std::string name = event.name;
  if (watch.awaited.contains(name)) rerouting_ = true;
  // A link to a folder comes and goes without IN_ISDIR.
  if (forChanges && trees_ && (event.mask & (IN_CREATE | IN_DELETE | IN_MOVED_FROM | IN_MOVED_TO))) {
    Recheck(Join(watch.path, name), true);
  }
  return forChanges;
}

std::vector<std::string> FolderWatches::TakeNews() {
  std::map<int, std::vector<std::string>> byReason;
  std::map<std::string, int> unwatched = unwatchedOnRoutes_;
  unwatched.insert(unwatched_.begin(), unwatched_.end());
  for (const auto& [folder, error] : unwatched) byReason[error].push_back(folder);
  std::vector<std::string> news;
  std::set<int> reasons;
  for (const auto& [error, folders] : byReason) {
    if (!told_.contains(error)) news.push_back(DescribeUnwatched(error, folders));
    reasons.insert(error);
  }
  told_ = std::move(reasons);
  return news;
}

}  // namespace orvanta
