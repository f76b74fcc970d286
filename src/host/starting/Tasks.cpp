#include "host/starting/Tasks.h"

#include <sys/syscall.h>
#include <sys/wait.h>

#include <algorithm>
#include <csignal>

namespace orvanta {
namespace {

// Readable once the process has ended; empty where the kernel has no process descriptors.
FileDescriptor EndingOf(pid_t process) {
  return FileDescriptor(static_cast<int>(syscall(SYS_pidfd_open, process, 0)));
}

}  // namespace

void Tasks::Add(const std::string& appID, pid_t process) {
  Collect();
  std::erase_if(tasks_, [&](const Task& task) { return task.appID == appID && task.process == 0; });
  Task& task = tasks_.emplace_back();
  task.appID = appID;
  task.process = process;
  if (process > 0) Watch(task);
}

// The process stays a zombie until Collect(), so that its number cannot pass to a stranger while it is
// listed. Without a process descriptor the process is collected at the next call.
void Tasks::Watch(Task& task) {
  FileDescriptor ending = EndingOf(task.process);
  if (ending.Get() < 0) return;
  task.ending = OneShotSource(glib_.Context(), std::move(ending), [this] { onEnded_(); });
}

void Tasks::End(const std::string& appID) {
  Collect();
  std::erase_if(tasks_, [&](const Task& task) { return task.appID == appID && task.process == 0; });
  // The whole group that the app leads, so that what it started for the user ends with it, as the program
  // that a script runs. A child keeps its number until it is reaped, and so does its group, which only
  // processes of the app's own session can join: this cannot hit a stranger.
  for (const Task& task : tasks_) {
    if (task.appID == appID) kill(-task.process, SIGTERM);
  }
}

std::vector<std::string> Tasks::Running() {
  Collect();
  std::vector<std::string> apps;
  for (const Task& task : tasks_) {
    if (std::count(apps.begin(), apps.end(), task.appID) == 0) apps.push_back(task.appID);
  }
  return apps;
}

void Tasks::Collect() {
  std::erase_if(tasks_, [](const Task& task) {
    return task.process > 0 && waitpid(task.process, nullptr, WNOHANG) != 0;
  });
}

void ReapWhenEnded(GLibThread& glib, pid_t process) {
  // Every kernel that a Debian of today runs has process descriptors.
  FileDescriptor ending = EndingOf(process);
  if (ending.Get() < 0) return;
  OneShotSource(glib.Context(), std::move(ending), [process] { waitpid(process, nullptr, WNOHANG); }).Leave();
}

}  // namespace orvanta
