#include "host/FolderWatcher.h"

#include <atomic>
#include <chrono>
#include <filesystem>
#include <thread>

#include "EngineFixture.h"

namespace orvanta {
namespace {

using namespace std::chrono_literals;

class FolderWatcherTest : public testing::Test {
 protected:
  // Whether a change is reported from now on, once `change` is made.
  bool Reports(const std::function<void()>& change) {
    reported = 0;
    change();
    for (int tries = 0; tries < 300 && reported == 0; ++tries) std::this_thread::sleep_for(10ms);
    return reported > 0;
  }

  TemporaryFolder root;
  GLibThread glib;
  std::atomic<int> reported = 0;
  FolderWatcher watcher{glib, FolderWatcher::Reach::kTrees, 10ms, [this] { ++reported; }};
};

// A sibling whose name begins alike sorts between a folder and those below it.
TEST_F(FolderWatcherTest, AFolderThatGoesTakesOnlyItsOwnTreeAlong) {
  root.Write("x/deep/a", "");
  root.Write("x-y/a", "");
  watcher.Watch({root.path()});
  EXPECT_TRUE(Reports([&] { std::filesystem::remove_all(root.path() + "/x"); }));
  EXPECT_TRUE(Reports([&] { root.Write("x-y/b", ""); }));
}

TEST_F(FolderWatcherTest, AFolderThatWasMissingIsWatchedFromTheNextWatch) {
  const std::string later = root.path() + "/later";
  watcher.Watch({later});
  std::filesystem::create_directory(later);
  watcher.Watch({later});
  EXPECT_TRUE(Reports([&] { root.Write("later/b", ""); }));
}

}  // namespace
}  // namespace orvanta
