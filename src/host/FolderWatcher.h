#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "host/GLibThread.h"

namespace orvanta {

// Reports, on the GLib thread, that something changed in some folders or in any folder below them, and that
// they have been quiet since. The wait lets an upgrade delete a file and write it again without its app
// counting as removed.
class FolderWatcher {
 public:
  FolderWatcher(GLibThread& glib, const std::vector<std::string>& folders,
                std::chrono::milliseconds quietTime, std::function<void()> onChanged);
  ~FolderWatcher();

 private:
  struct Loop;
  GLibThread& glib_;
  std::unique_ptr<Loop> loop_;
};

}  // namespace orvanta
