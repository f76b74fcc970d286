#pragma once

#include <string>

namespace orvanta {

// For the length of its life, adding an inotify watch on a folder whose path ends in `ending` waits, as on a
// network mount whose server stopped answering, until Release, or for 20 s at most. The test program's own
// inotify_add_watch stands in front of the system's for that.
class HangingFolder {
 public:
  explicit HangingFolder(std::string ending);
  ~HangingFolder() { Release(); }
  HangingFolder(const HangingFolder&) = delete;
  HangingFolder& operator=(const HangingFolder&) = delete;

  // Waits up to 10 s until a call hangs there, and answers whether one does.
  bool AwaitHanging() const;
  bool IsHanging() const;
  // Lets the calls go on, and those that come later pass.
  void Release();
};

}  // namespace orvanta
