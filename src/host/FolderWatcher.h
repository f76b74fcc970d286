#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace orvanta {

// Reports, on a thread of its own, that something changed in some folders and that they have been quiet
// since. The wait lets an upgrade delete a file and write it again without its app counting as removed.
class FolderWatcher {
 public:
  FolderWatcher(const std::vector<std::string>& folders, std::chrono::milliseconds quietTime,
                std::function<void()> onChanged);
  ~FolderWatcher();

 private:
  struct Loop;
  std::unique_ptr<Loop> loop_;
};

}  // namespace orvanta
