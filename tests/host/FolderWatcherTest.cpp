#include "host/apps/FolderWatcher.h"

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
#include <thread>

#include "EngineFixture.h"
#include "HangingFolder.h"
#include "host/apps/LinkedFolderWalk.h"

namespace orvanta {
namespace {

using namespace std::chrono_literals;

class FolderWatcherTest : public testing::Test {
 protected:
  // Whether a change is reported once `change` is made, within `time`.
  bool Reports(const std::function<void()>& change, std::chrono::milliseconds time = 3s) {
    // What the step before reports late is not this one's.
    std::this_thread::sleep_for(50ms);
    reported = 0;
    change();
    for (auto waited = 0ms; waited < time && reported == 0; waited += 10ms) std::this_thread::sleep_for(10ms);
    return reported > 0;
  }
  std::string Path(const std::string& name) const { return root.path() + "/" + name; }

  // One change after another, each with whether it is reported.
  struct Step {
    const char* step;
    std::function<void()> change;
    bool reports;
  };
  // As the users do, the folders are watched again after each report.
  void Play(const std::vector<std::string>& folders, std::initializer_list<Step> steps) {
    watcher.Watch(folders);
    for (const auto& [step, change, reports] : steps) {
      const bool reported = Reports(change, reports ? 3s : 300ms);
      EXPECT_EQ(reported, reports) << step;
      if (reported) watcher.Watch(folders);
    }
  }

  TemporaryFolder root;
  std::atomic<int> reported = 0;
  FolderWatcher watcher{FolderWatcher::Reach::kTrees, 10ms, [this] { ++reported; },
                        [](const std::string& reason) { ADD_FAILURE() << reason; }};
};

bool Eventually(const std::function<bool()>& done) {
  for (int tries = 0; tries < 300 && !done(); ++tries) std::this_thread::sleep_for(10ms);
  return done();
}

// A sibling whose name begins alike sorts between a folder and those below it.
TEST_F(FolderWatcherTest, AFolderThatGoesTakesOnlyItsOwnTreeAlong) {
  root.Write("x/deep/a", "");
  root.Write("x-y/a", "");
  watcher.Watch({root.path()});
  EXPECT_TRUE(Reports([&] { std::filesystem::remove_all(root.path() + "/x"); }));
  EXPECT_TRUE(Reports([&] { root.Write("x-y/b", ""); }));
}

// Waited for from the nearest folder that is there, a level at a time, whenever it is missing; what happens
// in the folders above it is no change.
TEST_F(FolderWatcherTest, AFolderThatIsMissingIsWatchedAsSoonAsItComesAndAgainAfterItWent) {
  const std::string named = Path("a/b/c");
  root.Write("prepared/c/d/old", "");
  Play({named}, {
                    {"a file beside", [&] { root.Write("beside", ""); }, false},
                    {"the first level", [&] { std::filesystem::create_directory(Path("a")); }, false},
                    {"a file in it", [&] { root.Write("a/beside", ""); }, false},
                    {"the second level", [&] { std::filesystem::create_directory(Path("a/b")); }, false},
                    {"the folder", [&] { std::filesystem::create_directory(named); }, true},
                    {"a file in the folder", [&] { root.Write("a/b/c/x", ""); }, true},
                    {"the levels removed", [&] { std::filesystem::remove_all(Path("a")); }, true},
                    {"a file beside again", [&] { root.Write("beside", "again"); }, false},
                    {"all levels at once", [&] { std::filesystem::create_directories(named + "/d"); }, true},
                    {"a file below it", [&] { root.Write("a/b/c/d/x", ""); }, true},
                    {"the folder moved away", [&] { std::filesystem::rename(named, Path("away")); }, true},
                    {"a file where it went", [&] { root.Write("away/d/y", ""); }, false},
                    {"a tree moved in", [&] { std::filesystem::rename(Path("prepared/c"), named); }, true},
                    {"a file below that", [&] { root.Write("a/b/c/d/y", ""); }, true},
                });
}

// Followed as the reader follows them: a folder is watched once, by its own name where it has one, so that
// neither a loop nor a link that goes leaves a folder that is still reached unwatched.
TEST_F(FolderWatcherTest, LinkedFoldersAreWatchedOnceEachWhileTheyAreReached) {
  for (const char* folder : {"a-tree", "b-tree/x", "tree/real", "outside/linked", "outside/later"}) {
    std::filesystem::create_directories(Path(folder));
  }
  const auto link = [&](const std::string& target, const std::string& name) {
    std::filesystem::create_directory_symlink(target, Path(name));
  };
  const auto drop = [&](const std::string& name) { std::filesystem::remove(Path(name)); };
  // Each sorts before the folder's own name.
  link("../b-tree/x", "a-tree/to-b");
  link("real", "tree/a-link");
  link("..", "tree/real/up");
  link("../outside/linked", "tree/out");
  Play({Path("a-tree"), Path("b-tree"), Path("tree")},
       {
           {"an entry where only a link leads", [&] { root.Write("outside/linked/a.desktop", ""); }, true},
           {"a link made later", [&] { link("../outside/later", "tree/later"); }, true},
           {"an entry in the folder it leads to", [&] { root.Write("outside/later/a.desktop", ""); }, true},
           {"the loop removed", [&] { drop("tree/real/up"); }, true},
           {"an entry where it led", [&] { root.Write("tree/a.desktop", ""); }, true},
           {"a loop made later", [&] { link("..", "tree/real/again"); }, true},
           {"that loop removed", [&] { drop("tree/real/again"); }, true},
           {"an entry where that led", [&] { root.Write("tree/b.desktop", ""); }, true},
           {"a link to a folder below removed", [&] { drop("tree/a-link"); }, true},
           {"an entry in that folder", [&] { root.Write("tree/real/a.desktop", ""); }, true},
           {"a link into another named folder removed", [&] { drop("a-tree/to-b"); }, true},
           {"an entry in the folder it led to", [&] { root.Write("b-tree/x/a.desktop", ""); }, true},
           {"the only link to a folder removed", [&] { drop("tree/out"); }, true},
           {"an entry in the folder it led to", [&] { root.Write("outside/linked/b.desktop", ""); }, false},
       });
}

// Below each named folder a walk takes so many folders and no more; the others are not watched.
TEST_F(FolderWatcherTest, FoldersBeyondTheWalksLimitAreNotWatched) {
  for (std::size_t i = 0; i < LinkedFolderWalk::kMostFolders; ++i)
    std::filesystem::create_directories(Path("tree/" + std::to_string(i + 10000)));
  std::filesystem::create_directories(Path("other/deep"));
  const std::string last = "tree/" + std::to_string(LinkedFolderWalk::kMostFolders - 1 + 10000);
  Play({Path("tree"), Path("other")},
       {
           {"an entry in the first folder below", [&] { root.Write("tree/10000/a.desktop", ""); }, true},
           {"an entry in the last folder below", [&] { root.Write(last + "/a.desktop", ""); }, false},
           {"an entry in another named folder", [&] { root.Write("other/deep/a.desktop", ""); }, true},
           {"a folder fewer", [&] { std::filesystem::remove(Path("tree/10001")); }, true},
           {"an entry in the last folder below", [&] { root.Write(last + "/b.desktop", ""); }, true},
       });
}

// A thread that watches through a handle may go on after the watcher is gone, while it goes, and after.
TEST_F(FolderWatcherTest, AHandleMayWatchWhileTheWatcherGoes) {
  for (std::size_t i = 0; i < LinkedFolderWalk::kMostFolders; ++i)
    std::filesystem::create_directories(Path("tree/" + std::to_string(i)));
  std::optional<FolderWatcher> own;
  own.emplace(
      FolderWatcher::Reach::kTrees, 10ms, [this] { ++reported; }, [](const std::string&) {});
  std::atomic<bool> started = false;
  std::thread watching([&started, handle = own->Share(), folders = std::vector{Path("tree")}] {
    for (int times = 0; times < 50; ++times) {
      handle.Watch(folders);
      started = true;
    }
  });
  while (!started) std::this_thread::sleep_for(1ms);
  own.reset();
  watching.join();
  reported = 0;
  root.Write("tree/0/a.desktop", "");
  std::this_thread::sleep_for(100ms);
  EXPECT_EQ(reported, 0);
}

// A path names another folder once a link on its way leads elsewhere or a folder on its way is another. Each
// link is switched as ln -sfn does, by a new link renamed over the old one.
TEST_F(FolderWatcherTest, APathThatComesToNameAnotherFolderHasThatOneWatched) {
  for (const char* folder : {"target", "parent/apps", "v1/apps", "v2/apps", "tree", "t1", "t2"}) {
    std::filesystem::create_directories(Path(folder));
  }
  const auto link = [&](const std::string& target, const std::string& name) {
    std::filesystem::create_directory_symlink(target, Path(name + ".new"));
    std::filesystem::rename(Path(name + ".new"), Path(name));
  };
  link("target", "linked");
  link("v1", "current");
  link("../t1", "tree/in");
  Play({Path("linked"), Path("parent/apps"), Path("current/apps"), Path("tree")},
       {
           {"an entry where a named link leads", [&] { root.Write("target/a.desktop", ""); }, true},
           {"the folder it leads to removed", [&] { std::filesystem::remove_all(Path("target")); }, true},
           {"that folder made again", [&] { std::filesystem::create_directory(Path("target")); }, true},
           {"an entry in the new one", [&] { root.Write("target/b.desktop", ""); }, true},
           {"the parent of a named folder renamed",
            [&] { std::filesystem::rename(Path("parent"), Path("parent-old")); }, true},
           {"an entry where it went", [&] { root.Write("parent-old/apps/a.desktop", ""); }, false},
           {"a new folder where it was", [&] { std::filesystem::create_directories(Path("parent/apps")); },
            true},
           {"an entry in the new one", [&] { root.Write("parent/apps/a.desktop", ""); }, true},
           {"a link on the way switched", [&] { link("v2", "current"); }, true},
           {"an entry where it led", [&] { root.Write("v1/apps/a.desktop", ""); }, false},
           {"an entry where it leads", [&] { root.Write("v2/apps/a.desktop", ""); }, true},
           {"a link in a tree switched", [&] { link("../t2", "tree/in"); }, true},
           {"an entry where it led", [&] { root.Write("t1/a.desktop", ""); }, false},
           {"an entry where it leads", [&] { root.Write("t2/a.desktop", ""); }, true},
           {"the folder it leads to removed", [&] { std::filesystem::remove_all(Path("t2")); }, true},
           {"that folder made again", [&] { std::filesystem::create_directory(Path("t2")); }, true},
           {"an entry in the new one", [&] { root.Write("t2/a.desktop", ""); }, true},
       });
}

// Events that the kernel could not keep are lost, a new folder's among them: here while a walk hangs on a
// folder, and they wait.
TEST_F(FolderWatcherTest, AfterEventsWereLostTheFoldersMadeMeanwhileAreWatched) {
  int kept = 0;
  std::ifstream("/proc/sys/fs/inotify/max_queued_events") >> kept;
  ASSERT_GT(kept, 0);
  std::filesystem::create_directory(Path("slow"));
  watcher.Watch({root.path()});
  EXPECT_TRUE(Reports([&] {
    HangingFolder hanging("/slow");
    std::thread walking([&] { watcher.Watch({root.path()}); });
    EXPECT_TRUE(hanging.AwaitHanging());
    // Each one made and closed, in a folder that is watched already.
    for (int file = 0; file <= kept / 2; ++file) root.Write(std::to_string(file), "");
    std::filesystem::create_directories(Path("later/deeper"));
    hanging.Release();
    walking.join();
  }));
  watcher.Watch({root.path()});
  EXPECT_TRUE(Reports([&] { root.Write("later/deeper/x", ""); }));
}

// A folder that does not answer holds up the thread of the watcher whose walk meets it, and the caller that
// waits for those watches, until the watcher goes; neither another watcher nor the watcher's end waits.
TEST_F(FolderWatcherTest, AFolderThatHangsHoldsUpOnlyTheWalkThatMeetsItAndItsCaller) {
  std::filesystem::create_directories(Path("apps/slow"));
  std::filesystem::create_directories(Path("icons"));
  watcher.Watch({Path("icons")});
  std::atomic<int> heard = 0;
  std::optional<FolderWatcher> apps;
  apps.emplace(
      FolderWatcher::Reach::kTrees, 10ms, [&heard] { ++heard; }, [](const std::string&) {});
  apps->Watch({Path("apps")});
  HangingFolder hanging("/apps/slow");
  std::atomic<bool> watched = false;
  std::thread scan([&watched, handle = apps->Share(), folders = std::vector{Path("apps")}] {
    handle.Watch(folders);
    watched = true;
  });
  EXPECT_TRUE(hanging.AwaitHanging());
  root.Write("apps/new.desktop", "");
  EXPECT_TRUE(Reports([&] { root.Write("icons/a.png", ""); }));
  EXPECT_FALSE(watched);

  apps.reset();
  EXPECT_TRUE(hanging.IsHanging()) << "the end waited for the walk";
  EXPECT_TRUE(Eventually([&] { return watched.load(); }));
  EXPECT_TRUE(hanging.IsHanging()) << "the caller waited for the walk";
  hanging.Release();
  scan.join();
  root.Write("apps/newer.desktop", "");
  std::this_thread::sleep_for(100ms);
  EXPECT_EQ(heard, 0);
}

}  // namespace
}  // namespace orvanta
