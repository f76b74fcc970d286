#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "host/GLibThread.h"

namespace orvanta {

// Reports, on the GLib thread, that something changed in some folders, or also in any folder below them, and
// that they have been quiet since. The wait lets an upgrade delete a file and write it again without its app
// counting as removed. Only folders that exist can be watched, and a missing one is not looked for, which
// would wake the program at rest: a named folder that comes later is watched from the next Watch.
class FolderWatcher {
 public:
  enum class Reach { kFolders, kTrees };

  FolderWatcher(GLibThread& glib, Reach reach, std::chrono::milliseconds quietTime,
                std::function<void()> onChanged);
  ~FolderWatcher();

  // From now on these and no others; those already watched stay so. Waits for the GLib thread, so that the
  // caller may read the folders next without missing what is written meanwhile.
  void Watch(const std::vector<std::string>& folders);

 private:
  struct Loop;
  GLibThread& glib_;
  std::unique_ptr<Loop> loop_;
};

}  // namespace orvanta
