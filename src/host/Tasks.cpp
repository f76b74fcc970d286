/*
 * Keeps one entry per started process and drops those that have ended before each use of the list.
 */
#include "host/Tasks.h"

#include <sys/wait.h>

#include <algorithm>
#include <csignal>

namespace orvanta {

void Tasks::Add(const std::string& appID, pid_t process) {
  Reap();
  std::erase_if(tasks_, [&](const Task& task) { return task.appID == appID && task.process == 0; });
  tasks_.push_back({appID, process});
}

void Tasks::End(const std::string& appID) {
  Reap();
  // Entries without a process go first, since kill with 0 would signal the host's whole process
  // group.
  std::erase_if(tasks_, [&](const Task& task) { return task.appID == appID && task.process == 0; });
  // A child keeps its number until it is reaped, so this cannot hit a stranger.
  for (const Task& task : tasks_) {
    if (task.appID == appID) kill(task.process, SIGTERM);
  }
}

std::vector<std::string> Tasks::Running() {
  Reap();
  std::vector<std::string> apps;
  for (const Task& task : tasks_) {
    if (std::count(apps.begin(), apps.end(), task.appID) == 0) apps.push_back(task.appID);
  }
  return apps;
}

void Tasks::Reap() {
  std::erase_if(tasks_, [](const Task& task) {
    // waitpid gives 0 while the child runs; its number or -1 drops the entry.
    return task.process > 0 && waitpid(task.process, nullptr, WNOHANG) != 0;
  });
}

}  // namespace orvanta
