#include "host/apps/FolderWatches.h"

#include <fcntl.h>
#include <poll.h>
#include <sched.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "EngineFixture.h"

namespace orvanta {
namespace {

bool WriteFile(const std::string& file, const std::string& text) {
  std::ofstream out(file);
  out << text;
  out.close();
  return out.good();
}

// Runs `body` in a child process of its own that is root in a user namespace of its own, where the kernel's
// limits on inotify may be lowered without the rest of the machine running short. Answers what it wrote, or
// empty where the namespace could not be had.
std::string InUserNamespace(const std::function<std::string()>& body) {
  int pipe[2];
  if (pipe2(pipe, O_CLOEXEC) != 0) return "";
  const uid_t user = getuid();
  const gid_t group = getgid();
  const pid_t child = fork();
  if (child == 0) {
    close(pipe[0]);
    std::string out;
    if (unshare(CLONE_NEWUSER) == 0 && WriteFile("/proc/self/setgroups", "deny") &&
        WriteFile("/proc/self/uid_map", "0 " + std::to_string(user) + " 1") &&
        WriteFile("/proc/self/gid_map", "0 " + std::to_string(group) + " 1")) {
      out = body();
    }
    if (write(pipe[1], out.data(), out.size()) < 0) _exit(1);
    _exit(0);
  }
  close(pipe[1]);
  std::string out;
  char buffer[4096];
  for (ssize_t length; (length = read(pipe[0], buffer, sizeof buffer)) > 0;) out.append(buffer, length);
  close(pipe[0]);
  waitpid(child, nullptr, 0);
  return out;
}

// What is told, a line for each text, with a line of its own for each call.
std::string Told(FolderWatches& watches) {
  std::string told;
  for (const std::string& news : watches.TakeNews()) told += news + "\n";
  return told + "-\n";
}

bool ChangeShows(FolderWatches& watches, const std::string& file) {
  WriteFile(file, "");
  pollfd ready{watches.Descriptor(), POLLIN, 0};
  return poll(&ready, 1, 3000) == 1 && watches.ReadEvents();
}

// The limits that a user meets when other programs use up the watches or the descriptors: the folders that
// cannot be watched are told once, and again once it happens anew after it had been mended; the others work.
TEST(FolderWatchesTest, TellsOnceForEachReasonWhichFoldersAreNotWatchedAndWatchesTheOthers) {
  TemporaryFolder root;
  const std::string apps = root.path() + "/apps";
  for (int folder = 0; folder < 30; ++folder) {
    std::filesystem::create_directories(apps + "/" + std::to_string(100 + folder));
  }
  // A watch for each folder on the way there, and room for 20 of those below it.
  const std::filesystem::path way(apps);
  const std::string room = std::to_string(std::distance(way.begin(), way.end()) - 1 + 20);
  const std::string limits = "/proc/sys/user/max_inotify_";
  const std::string told = InUserNamespace([&] {
    std::string out;
    FolderWatches watches(true);
    WriteFile(limits + "watches", room);
    watches.Watch({apps});
    out += Told(watches);
    out += ChangeShows(watches, root.path() + "/apps/a.desktop") ? ""
                                                                 : "a change in a watched folder is missed\n";
    watches.Watch({apps});
    out += Told(watches);
    WriteFile(limits + "watches", "1000");
    watches.Watch({apps});
    out += Told(watches);
    WriteFile(limits + "watches", room);
    std::filesystem::create_directories(root.path() + "/apps/200");
    watches.Watch({apps});
    out += Told(watches);
    WriteFile(limits + "instances", "1");
    FolderWatches more(false);
    more.Watch({apps, root.path() + "/more"});
    return out + Told(more);
  });
  if (told.empty()) GTEST_SKIP() << "no user namespace to be had";
  const std::string used =
      "): the user's inotify watches are used up; raise fs.inotify.max_user_watches\n-\n";
  EXPECT_EQ(told,
            "10 folders are not watched for changes (" + apps + "/120, " + apps + "/121, " + apps +
                "/122 and 7 more" + used + "-\n-\n1 folder is not watched for changes (" + apps + "/200" +
                used + "2 folders are not watched for changes (" + apps + ", " + root.path() +
                "/more): the user's inotify instances are used up; raise fs.inotify.max_user_instances\n-\n");
}

}  // namespace
}  // namespace orvanta
