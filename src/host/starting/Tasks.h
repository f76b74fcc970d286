#pragma once

#include <sys/types.h>

#include <functional>
#include <string>
#include <vector>

#include "host/system/GLibThread.h"
#include "host/system/OneShotSource.h"

namespace orvanta {

// The apps that the host started and that have not ended.
class Tasks {
 public:
  // `onEnded` hears, on the GLib thread, that a process has ended; Collect() or Running() then collects it.
  Tasks(GLibThread& glib, std::function<void()> onEnded) : glib_(glib), onEnded_(std::move(onEnded)) {}

  // A sample app has no process, and runs until it is ended.
  void Add(const std::string& appID, pid_t process = 0);
  // Asks the app's processes to end.
  void End(const std::string& appID);
  // Each app once, in the order of starting.
  std::vector<std::string> Running();
  // Collects the processes that have ended.
  void Collect();

 private:
  struct Task {
    std::string appID;
    pid_t process = 0;
    // Tells once the process has ended. Only Collect() waits for the process, on the engine's thread.
    OneShotSource ending;
  };
  void Watch(Task& task);

  GLibThread& glib_;
  std::function<void()> onEnded_;
  std::vector<Task> tasks_;
};

// Collects a process of ours that no task lists, on the GLib thread once it has ended. From any thread.
void ReapWhenEnded(GLibThread& glib, pid_t process);

}  // namespace orvanta
