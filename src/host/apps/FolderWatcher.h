#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "host/system/GLibThread.h"

// As GLib declares it, which only the sources include.
typedef struct _GSource GSource;

namespace orvanta {

// Reports, on the GLib thread, that something changed in some folders, or also in any folder below them, and
// that they have been quiet since. Below them, links to folders are followed and each real folder is watched
// once. The wait lets an upgrade delete a file and write it again without its app counting as removed. A
// named folder that is missing is waited for through the nearest folder above it that exists, a level at a
// time, and a path that comes to name another folder, through a folder on its way that went or a link that
// leads elsewhere, has the new one watched: either counts as a change. Nothing is polled, so nothing wakes
// the program at rest. FolderWatches has the rules.
class FolderWatcher {
 public:
  enum class Reach { kFolders, kTrees };

 private:
  struct State;

 public:
  // Watches for a thread that may outlive the watcher: once the watcher is gone Watch does nothing, and one
  // under way when it goes ends at its next folder, with nothing freed under it.
  class Handle {
   public:
    void Watch(const std::vector<std::string>& folders) const;

   private:
    friend class FolderWatcher;
    explicit Handle(std::shared_ptr<State> state) : state_(std::move(state)) {}
    std::shared_ptr<State> state_;
  };

  // `onUnwatched` hears, on the thread that finds it, why some folders cannot be watched: once for each
  // reason, and again only once that reason had gone.
  FolderWatcher(GLibThread& glib, Reach reach, std::chrono::milliseconds quietTime,
                std::function<void()> onChanged, std::function<void(const std::string&)> onUnwatched);
  // Nothing reports once this returns. It waits for no walk: a Watch under way on another thread stops.
  ~FolderWatcher();
  FolderWatcher(const FolderWatcher&) = delete;
  FolderWatcher& operator=(const FolderWatcher&) = delete;

  // From now on these and no others; those already watched stay so, and in a tree a folder that lacks its
  // watch gets one. The watches are added on the caller's thread before this returns, so that the caller may
  // read the folders next without missing what is written meanwhile. After each report the caller is to call
  // this again before it reads the folders: what only a walk of the trees mends (the folders below one that
  // came, or all of them after the kernel lost events) is left to this call. The GLib thread handles events
  // under the lock that this holds while it walks, but lists no folder there: so a caller waits on it at most
  // while it looks up a few paths, never behind a walk; the GLib thread may wait behind the caller's.
  void Watch(const std::vector<std::string>& folders) { Share().Watch(folders); }
  Handle Share() const { return Handle(state_); }

 private:
  struct SourceUnref {
    void operator()(GSource* source) const;
  };
  // The source shares the state, so that an event being handled when the watcher goes keeps it until it is
  // done; so does each handle.
  std::unique_ptr<GSource, SourceUnref> source_;
  std::shared_ptr<State> state_;
};

}  // namespace orvanta
