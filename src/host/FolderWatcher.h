#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "host/GLibThread.h"

// As GLib declares it, which only the sources include.
typedef struct _GSource GSource;

namespace orvanta {

// Reports, on the GLib thread, that something changed in some folders, or also in any folder below them, and
// that they have been quiet since. Below them, links to folders are followed and each real folder is watched
// once. The wait lets an upgrade delete a file and write it again without its app counting as removed. A
// named folder that is missing is waited for: the nearest folder above it that exists is watched for the next
// part of its path, a level at a time, and the folder's coming counts as a change. Nothing is polled, so
// nothing wakes the program at rest.
class FolderWatcher {
 public:
  enum class Reach { kFolders, kTrees };

  FolderWatcher(GLibThread& glib, Reach reach, std::chrono::milliseconds quietTime,
                std::function<void()> onChanged);
  // Nothing reports once this returns.
  ~FolderWatcher();
  FolderWatcher(const FolderWatcher&) = delete;
  FolderWatcher& operator=(const FolderWatcher&) = delete;

  // From now on these and no others; those already watched stay so, and in a tree a folder that lacks its
  // watch gets one. The watches are added on the caller's thread before this returns, so that the caller may
  // read the folders next without missing what is written meanwhile. It waits for the GLib thread only while
  // that handles an event, which waits on nothing.
  void Watch(const std::vector<std::string>& folders);

 private:
  struct Loop;
  struct SourceUnref {
    void operator()(GSource* source) const;
  };
  // The source owns the loop, so that an event being handled when the watcher goes keeps it until it is done.
  std::unique_ptr<GSource, SourceUnref> source_;
  Loop* loop_;
};

}  // namespace orvanta
