#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace orvanta {

// Reports that something changed in some folders, or also in any folder below them, and that they have been
// quiet since. Below them, links to folders are followed and each real folder is watched once. The wait lets
// an upgrade delete a file and write it again without its app counting as removed. A named folder that is
// missing is waited for through the nearest folder above it that exists, a level at a time, and a path that
// comes to name another folder, through a folder on its way that went or a link that leads elsewhere, has the
// new one watched: either counts as a change. Nothing is polled, so nothing wakes the program at rest.
// FolderWatches has the rules.
//
// What waits for what: every call that may wait on a file system (adding a watch, a look at a path, listing
// a folder) is made on the watcher's own thread, which adds the watches, walks the trees, handles the
// kernel's events and reports, and which holds no lock while it does. A folder that does not answer, as on a
// network mount whose server went away, so holds up that thread alone, and with it only the callers of Watch
// that wait for their own watches; events that come meanwhile wait in the kernel, and should it lose some,
// they count as a change once the walk ends. Neither the GLib thread, nor another watcher, nor the watcher's
// end waits behind it.
class FolderWatcher {
 public:
  enum class Reach { kFolders, kTrees };

 private:
  struct State;

 public:
  // Watches for a thread that may outlive the watcher: once the watcher is gone Watch does nothing, and one
  // that is waited for when it goes returns at once, while the walk ends at its next folder, with nothing
  // freed under it.
  class Handle {
   public:
    void Watch(const std::vector<std::string>& folders) const;

   private:
    friend class FolderWatcher;
    explicit Handle(std::shared_ptr<State> state) : state_(std::move(state)) {}
    std::shared_ptr<State> state_;
  };

  // `onChanged` hears on the watcher's thread. `onUnwatched` hears there too why some folders cannot be
  // watched, once for each reason and again only once that reason had gone; or, when the program cannot have
  // that thread, on the caller's of Watch, that it watches nothing. Both must wait on nothing.
  FolderWatcher(Reach reach, std::chrono::milliseconds quietTime, std::function<void()> onChanged,
                std::function<void(const std::string&)> onUnwatched);
  // Nothing reports once this returns. It waits for no walk and no event: the thread, once it is done with
  // what it does, ends, and frees what is left.
  ~FolderWatcher();
  FolderWatcher(const FolderWatcher&) = delete;
  FolderWatcher& operator=(const FolderWatcher&) = delete;

  // From now on these and no others; those already watched stay so, and in a tree a folder that lacks its
  // watch gets one. The watches are in place before this returns, so that the caller may read the folders
  // next without missing what is written meanwhile: the caller waits for the watcher's thread, which does
  // the requests in turn, each after the batch of events that it is handling, and for nothing once the
  // watcher goes. After each report the caller is to call this again before it reads the folders: what only
  // a walk of the trees mends (the folders below one that came, or all of them after the kernel lost events)
  // is left to this call.
  void Watch(const std::vector<std::string>& folders) { Share().Watch(folders); }
  Handle Share() const { return Handle(state_); }

 private:
  std::shared_ptr<State> state_;
};

}  // namespace orvanta
