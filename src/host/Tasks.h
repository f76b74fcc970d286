#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

namespace orvanta {

// The apps that the host started and that have not ended.
class Tasks {
 public:
  // A sample app has no process, and runs until it is ended.
  void Add(const std::string& appID, pid_t process = 0);
  // Asks the app's processes to end.
  void End(const std::string& appID);
  // Each app once, in the order of starting.
  std::vector<std::string> Running();

 private:
  struct Task {
    std::string appID;
    pid_t process = 0;
  };
  // Collects the processes that have ended.
  void Reap();

  std::vector<Task> tasks_;
};

}  // namespace orvanta
