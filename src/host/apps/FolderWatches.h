#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <stop_token>
#include <string>
#include <unordered_map>
#include <vector>

#include "host/apps/LinkedFolderWalk.h"
#include "host/system/FileDescriptor.h"

struct inotify_event;

namespace orvanta {

// The inotify watches that keep an eye on some named folders, and with trees on the folders below them, as
// FolderWatcher runs them. It holds no lock: its owner makes one call at a time.
//
// One descriptor serves every folder: a watch costs the kernel a little and us a map entry, where a file
// monitor object each would cost megabytes over the icon folders. The kernel gives one watch to a folder
// however it is reached, so a watch may serve in both of these ways at once:
// - Watched for changes: each named folder that exists and, with trees, each folder below it, reached as
//   LinkedFolderWalk reaches them, so each real folder once. Such a watch is known by the path it was first
//   reached by in the last walk (`watched_`), and holds what that path named when it was watched. Once the
//   path names another folder, or none, the watches at and below it go and the folder it names now, if any,
//   is watched; the folders below that wait for the next walk.
// - On a route: the path of each named folder, and of each link below one that leads to a folder or as yet
//   nowhere, is resolved as the kernel does (`routes_`, with what each named last). Each real folder on the
//   way is watched for its own moving or going; the folder that holds a link on the way, or where the next
//   part of a path is missing, is watched for entries of that name (`awaited`). An event in any of them
//   resolves every route again, and a path that now names another folder counts as a change. So a missing
//   folder is waited for through the nearest folder that is there, a level at a time, and what happens above
//   it but on its way is no change.
// Masks only grow while a watch lives, and an event that none of its purposes asks for is passed over; a
// watch without a purpose is removed. Handling events lists no folder: what only a walk could mend (the
// folders below one that came; all of them once the kernel lost events) the next Watch does, which walks
// every tree anew and drops the watches that it no longer reaches. Folders that the kernel would not watch
// are kept with the reason (`unwatched_`), to be told once for each reason until none is left for it.
class FolderWatches {
 public:
  // With `trees`, the folders below the named ones are watched too, as far as LinkedFolderWalk takes them.
  // Once `stop` is asked, a walk under way ends at its next folder.
  explicit FolderWatches(bool trees, std::stop_token stop = {});

  // To wait on for events; below 0 while the kernel gives none.
  int Descriptor() const { return inotify_.Get(); }
  // From now on these and no others.
  void Watch(const std::vector<std::string>& folders);
  // Handles what the kernel has to tell, and answers whether a watched folder changed, or a named path or a
  // link followed came to name another folder.
  bool ReadEvents();
  // What newly keeps folders from being watched, a text for each reason, since the last call.
  std::vector<std::string> TakeNews();

 private:
  struct Watched {
    std::string path;
    FolderIdentity identity{};
    bool forChanges = false;
    // The walk that last reached it for changes.
    unsigned walk = 0;
    bool onRoute = false;
    std::set<std::string> awaited;

    bool IsIdle() const { return !forChanges && !onRoute && awaited.empty(); }
  };
  struct Route {
    std::string path;
    bool named;
    std::optional<FolderIdentity> names;
  };

  void Open();
  int Add(const std::string& folder, std::uint32_t mask, int& error);
  Watched& Purpose(int id, const std::string& folder);
  void Remove(int id);
  void RemoveIdle();

  void WatchChanges(const std::string& folder, FolderIdentity identity);
  void StopWatchingChanges(std::map<std::string, int>::iterator watched);
  void ForgetFrom(const std::string& path);
  void Recheck(const std::string& path, bool mayWatch);

  // The steps of Watch.
  void RouteNamed(const std::vector<std::string>& named);
  std::vector<std::string> WalkTrees(const std::vector<std::string>& named);
  void WatchNamed();
  void RouteLinks(const std::vector<std::string>& links);
  void ForgetUnreached();

  bool Reroute();
  // One step along a path, as a route takes it.
  struct Step {
    enum Kind { kFolder, kLink, kNothing } kind;
    // Where a link leads.
    std::string target;
  };
  std::optional<FolderIdentity> Resolve(const std::string& path);
  Step StepInto(const std::string& at, const std::string& name);
  int PutOnRoute(const std::string& folder);
  void Await(const std::string& folder, const std::string& name);

  bool OnEvent(const inotify_event& event);

  bool trees_;
  std::stop_token stop_;
  FileDescriptor inotify_;
  int openError_ = 0;
  std::unordered_map<int, Watched> watches_;
  std::map<std::string, int> watched_;
  std::vector<Route> routes_;
  // The steps taken while the routes are resolved, by the path that each leads to.
  std::unordered_map<std::string, Step> steps_;
  unsigned walk_ = 0;
  bool walking_ = false;
  // Set while events are read: whether the routes are to be resolved again.
  bool rerouting_ = false;
  // Whether events were lost since the last Watch.
  bool lost_ = false;
  // Those on routes are found again as the routes are resolved.
  std::map<std::string, int> unwatched_;
  std::map<std::string, int> unwatchedOnRoutes_;
  std::set<int> told_;
};

// A text that names the folders and says why `error` keeps them from being watched, with what to do about it.
std::string DescribeUnwatched(int error, const std::vector<std::string>& folders);

}  // namespace orvanta
