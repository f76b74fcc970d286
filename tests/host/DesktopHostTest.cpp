/*
 * Runs the desktop host against one-reply servers on the loopback interface, SQLite stores that
 * refuse writes, a profile on disk and a folder laid out like the machine's power supplies. The
 * tests of a failing store start a bare home, make writes fail, add to the dock through the host,
 * let the engine run with Settle or Wait, and then look at the toast, the stored items or the
 * number of reloads. Where the store is let go again, they also check that the home recovers.
 */
#include <netinet/in.h>
#include <sys/socket.h>

#include <SQLiteCpp/Database.h>

#include <functional>
#include <thread>

#include "HostFixture.h"
#include "engine/Encoding.h"
#include "host/system/FileDescriptor.h"

namespace orvanta {
namespace {

using testing::ElementsAre;
using DesktopHostTest = HostFixture;

// Answers one request on the loopback interface.
class OneShotServer {
 public:
  // Port 0 lets the kernel pick a free port, which getsockname reads back for `url`. The socket
  // listens before the thread starts, so a client may connect before accept is reached.
  explicit OneShotServer(std::string reply) {
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    EXPECT_EQ(bind(socket_.Get(), reinterpret_cast<sockaddr*>(&address), size), 0);
    listen(socket_.Get(), 1);
    getsockname(socket_.Get(), reinterpret_cast<sockaddr*>(&address), &size);
    url = "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port)) + "/";
    thread_ = std::jthread([this, reply] {
      const FileDescriptor client(accept(socket_.Get(), nullptr, nullptr));
      char request[4096];
      recv(client.Get(), request, sizeof request, 0);
      // A client may hang up before it has read a long reply; MSG_NOSIGNAL makes that an error,
      // ignored here, where SIGPIPE would end the test program.
      send(client.Get(), reply.data(), reply.size(), MSG_NOSIGNAL);
    });
  }
  // On Linux this wakes a thread still blocked in accept when no client came; the join that
  // follows would otherwise wait forever.
  ~OneShotServer() { shutdown(socket_.Get(), SHUT_RDWR); }

  std::string url;

 private:
  // Declared before `thread_` and so destroyed after it: the jthread joins first, and the socket
  // closes only when the thread is done with it.
  FileDescriptor socket_{socket(AF_INET, SOCK_STREAM, 0)};
  std::jthread thread_;
};

TEST_F(DesktopHostTest, FetchesOnlyWebAddressesWithinItsLimits) {
  // Keeps a proxy set on the test machine from being given the loopback requests.
  setenv("no_proxy", "127.0.0.1", 1);
  StartBareHome();
  std::map<int, std::string> answers;
  On(events().OnResponseHttpService,
     [&](int id, const std::string& text, bool success) { answers[id] = success ? text : "failed"; });
  const auto fetch = [&](const std::string& address) {
    const int id = host().Android_RequestHttpService(address);
    // `answers` keeps the earlier fetches' replies, so this checks that the ID is new and that no
    // answer arrives within the call itself.
    EXPECT_FALSE(answers.contains(id));
    while (host().IsFetching()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    AfterStep();
    // at() throws if no answer came, which fails the test.
    return answers.at(id);
  };
  // The file exists, so "failed" below, asked for directly or through the redirect, means a
  // refused address and not a missing file.
  const std::string secret = "file://" + files.Write("secret", "secret");
  // The temporary server lives until the whole expression ends, so it outlasts the fetch. The
  // UTF-8 reply reaches the event as CP949.
  EXPECT_EQ(fetch(OneShotServer("HTTP/1.0 200 OK\r\n\r\n서울").url), Utf8ToCp949("서울"));
  EXPECT_EQ(fetch(OneShotServer("HTTP/1.0 404 Not Found\r\n\r\nno").url), "failed");
  EXPECT_EQ(fetch(OneShotServer("HTTP/1.0 200 OK\r\n\r\n" + std::string(2 << 20, 'x')).url), "failed");
  EXPECT_EQ(fetch(OneShotServer("HTTP/1.0 302 Found\r\nLocation: " + secret + "\r\n\r\n").url), "failed");
  EXPECT_EQ(fetch(secret), "failed");
}

// What a reload writes is lost too while the store takes nothing, so the home reloads again once it does.
TEST_F(DesktopHostTest, AFailedChangeReloadsAndReloadsAgainOnceTheStoreTakesChanges) {
  StartBareHome();
  int reloads = 0;
  On(events().OnSettingChanged, [&] { ++reloads, engine.Post([&] { PutOnDesk(1, 1, 1, ITEM_APP, "a"); }); });
  // SQLite then refuses changes on this connection but still answers reads, so a reload can read
  // what is stored.
  profile().db.Query("PRAGMA query_only = ON");
  host().Android_AddDockbarItem(1, ITEM_APP, "b");
  Settle();
  EXPECT_THAT(ShownToast(), testing::HasSubstr("could not be saved"));
  Wait(4000);
  EXPECT_EQ(reloads, 1);
  EXPECT_EQ(ShownToast(), "");
  EXPECT_THAT(Refs(Store::kDesk, "1"), testing::IsEmpty());

  profile().db.Query("PRAGMA query_only = OFF");
  // With gaps of 0.25, 0.5, 1, 2 and 4 s, tries fall at 0.25, 0.75, 1.75 and 3.75 s, all within
  // the first wait; the next, at 7.75 s, falls within this one.
  Wait(16000);
  EXPECT_EQ(reloads, 2);
  EXPECT_THAT(Refs(Store::kDesk, "1"), ElementsAre("a"));
  EXPECT_THAT(Refs(Store::kDock), testing::IsEmpty());
  EXPECT_EQ(ShownToast(), "") << "nothing that the user did was lost then";
  Settle();
  EXPECT_FALSE(engine.NextWakeTime()) << "nothing is owed";
}

// Whatever keeps the store from taking changes may last for hours: a lock that another program holds, or a
// store that takes no writes, as on a full disk. Here what the reload writes is lost too, so the store is
// tried until it takes changes again.
TEST_F(DesktopHostTest, AStoreThatTakesNoChangesIsTriedLessAndLessOftenEachTryInOneFrame) {
  // The second connection below opens the same database file, so the profile must be on disk
  // before the home starts.
  KeepProfileOnDisk();
  StartBareHome();
  int reloads = 0;
  On(events().OnSettingChanged, [&] { ++reloads, engine.Post([&] { PutOnDesk(1, 1, 1, ITEM_APP, "a"); }); });
  SQLite::Database other(files.path() + "/profile/home.db", SQLite::OPEN_READWRITE);
  const std::function<void(const char*)> byOther = [&](const char* sql) { other.exec(sql); };
  const std::function<void(const char*)> byHome = [&](const char* sql) { profile().db.Query(sql); };
  const std::tuple<std::function<void(const char*)>, const char*, const char*> troubles[] = {
      {byOther, "BEGIN EXCLUSIVE", "COMMIT"}, {byHome, "PRAGMA query_only = ON", "PRAGMA query_only = OFF"}};
  for (const auto& [run, trouble, end] : troubles) {
    SCOPED_TRACE(trouble);
    run(trouble);
    testing::internal::CaptureStderr();
    host().Android_AddDockbarItem(1, ITEM_APP, "lost");
    // Read after the call, so the one reload expected below has to come in a later step.
    const int reloadsBefore = reloads;
    // The toast comes and goes in the first seconds; after that only a try sets a timer, that of the next
    // try. The reload's reading of the app folders, on a thread of its own, is done by then.
    Wait(4000);
    host().apps.AwaitScan(std::chrono::seconds(30));
    Settle();
    std::vector<double> tries;
    int awake = 0;
    // This `end` is a time and hides the SQL statement of the same name, which is run after the
    // loop.
    for (std::optional<double> due = engine.NextWakeTime(), end = engine.Now() + 60000;
         engine.Now() < *end;) {
      RunFrames();
      awake += !engine.IsAsleep();
      if (engine.NextWakeTime() != due) tries.push_back(engine.Now()), due = engine.NextWakeTime();
    }
    // Drops the expected messages. The capture must end in each round, as GoogleTest allows only
    // one at a time.
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(awake, 0) << "a try runs in one frame";
    std::vector<double> gaps;
    for (std::size_t i = 1; i < tries.size(); ++i) gaps.push_back(tries[i] - tries[i - 1]);
    // Tries came after 0.25, 0.5, 1, 2 and 4 s.
    const auto about = [](double ms) { return testing::AllOf(testing::Gt(ms - 1), testing::Lt(ms + 40)); };
    // The window runs from about 4 to 64 s after the change and sees tries at about 7.75, 15.75,
    // 31.75, 47.75 and 63.75 s: five tries, four gaps, the delay no longer growing after 16 s.
    EXPECT_THAT(gaps, ElementsAre(about(8000), about(16000), about(16000), about(16000)));
    EXPECT_EQ(reloads, reloadsBefore + 1) << "only the reload that took the change back";

    run(end);
    Wait(16000);
    EXPECT_EQ(reloads, reloadsBefore + 2);
    EXPECT_THAT(Refs(Store::kDock), testing::IsEmpty());
    Settle();
    EXPECT_FALSE(engine.NextWakeTime()) << "no more tries";
  }
}

// As on a disk with room for a small change but not for a reload's.
TEST_F(DesktopHostTest, AStoreThatTakesATryButNotAReloadIsTriedLessAndLessOften) {
  StartBareHome();
  // Only inserts into `items` abort; a write that inserts nothing there still succeeds, which is
  // the small change that fits.
  profile().db.Write(
      "CREATE TRIGGER full BEFORE INSERT ON items BEGIN SELECT RAISE(ABORT, 'disk full'); END");
  Settle();
  int reloads = 0;
  On(events().OnSettingChanged, [&] { ++reloads, engine.Post([&] { PutOnDesk(1, 1, 1, ITEM_APP, "a"); }); });
  host().Android_AddDockbarItem(1, ITEM_APP, "a");
  Wait(60000);
  // At the gaps measured above, a minute holds eight tries, the last at 47.75 s; with the first
  // reload that makes nine. A delay that began again at 0.25 s after each try that works would go
  // far beyond ten.
  EXPECT_GE(reloads, 2);
  EXPECT_LE(reloads, 10);
  EXPECT_EQ(ShownToast(), "");
}

TEST_F(DesktopHostTest, AChangeThatFindsTheDiskFullSaysSoAndLosesNothingStored) {
  KeepProfileOnDisk();
  StartBareHome();
  host().Android_AddDockbarItem(1, ITEM_APP, "kept");
  Settle();
  // The file may not grow: as on a full disk, a write that needs another page fails.
  profile().db.Query("PRAGMA max_page_count = 1");
  testing::internal::CaptureStderr();
  // At SQLite's default page size of 4096 bytes this text alone fills almost five pages, so it
  // cannot go in without growing the file.
  host().Android_AddDockbarItem(1, ITEM_APP, std::string(20000, 'x'));
  Settle();
  EXPECT_THAT(
      testing::internal::GetCapturedStderr(),
      testing::HasSubstr("Error: " + files.path() +
                         "/profile/home.db cannot be written, as the disk that holds it is full: free some "
                         "space so that your changes can be kept\n"));
  EXPECT_EQ(
      ShownToast(),
      "The disk is full, so your last change could not be saved. Free some space to keep your changes.");
  EXPECT_THAT(Refs(Store::kDock), ElementsAre("kept"));

  profile().db.Query("PRAGMA max_page_count = 100000");
  host().Android_AddDockbarItem(2, ITEM_APP, "later");
  Settle();
  Reopen();
  EXPECT_THAT(Refs(Store::kDock), ElementsAre("kept", "later"));
}

TEST_F(DesktopHostTest, OnlyANewProfileGetsTheStarterHomeAndABadThemeStoresNothing) {
  options.starterHome = true;
  options.theme = "no such theme";
  options.options = {{"common:DeskCount", "7"}};
  EXPECT_THROW(KeepProfileOnDisk(), std::runtime_error);

  options.theme = "";
  options.options = {};
  Reopen();
  // The failed opening asked for 7 desks; finding 3 shows that its options were not stored, and
  // the clock below that the profile still counted as new.
  EXPECT_EQ(profile().Option("common:DeskCount"), "3");
  EXPECT_THAT(Refs(Store::kDesk, "1"), testing::Contains(WIDGET_ID_CLOCK));
  // `starterHome` stays true, so a desk still empty after reopening shows that the starter items
  // go in once and do not replace what the user removed.
  profile().items.DeleteContainer(Store::kDesk, "1");
  AfterStep();
  Reopen();
  EXPECT_THAT(Refs(Store::kDesk, "1"), testing::IsEmpty());
}

TEST_F(DesktopHostTest, ExtraItemsGoLastAndAFolderTakesItsEntriesWithIt) {
  const std::string folder = host().Android_AddExtItem("desk", EXT_ITEM_FOLDER, "F", "", "");
  const std::string a = host().Android_AddExtItem(folder, ITEM_APP, "", "a", "");
  host().Android_UpdateExtItemIndex(a, 5);
  // `a` now has index 5, so `b` must go after the highest index. Placed by the number of items, 1,
  // it would be listed before `a`.
  const std::string b = host().Android_AddExtItem(folder, ITEM_SHORTCUT, "", "b", "");
  EXPECT_EQ(host().Android_GetExtItems(folder, ITEM_ANY_TYPE), a + "\t" + b);
  EXPECT_EQ(host().Android_GetExtItems(folder, ITEM_SHORTCUT), b);
  // Deleting a desk item must leave an extra item alone, even when given the extra item's ID.
  host().Android_DeleteDeskItem(a, false);
  EXPECT_EQ(host().Android_GetExtItemRefID(a), "a");
  host().Android_DeleteExtItem(folder);
  EXPECT_EQ(host().Android_GetExtItemType(a), ITEM_UNKNOWN);
}

TEST(Battery, ReadsTheMachinesOwnSupplies) {
  const TemporaryFolder supplies;
  // Each call adds to the same folder and reads all of it again, so every expectation rests on the
  // supplies written before it.
  const auto supply = [&](const std::string& name, const char* type, const char* file, const char* value) {
    supplies.Write(name + "/type", type);
    supplies.Write(name + "/" + file, value);
    const Battery battery = Battery::Read(supplies.path());
    return std::vector{battery.plug, battery.status, battery.level};
  };
  // Must be there before the first read: it marks the battery as a device's own, so its 5 never
  // shows as the level.
  supplies.Write("mouse/scope", "Device\n");
  EXPECT_THAT(supply("mouse", "Battery\n", "capacity", "5\n"), ElementsAre(1, 5, 100));
  EXPECT_THAT(supply("BAT0", "Battery\n", "capacity", "42\n"), ElementsAre(0, 3, 42));
  EXPECT_THAT(supply("AC", "Mains\n", "online", "0\n"), ElementsAre(0, 3, 42));
  EXPECT_THAT(supply("port", "USB\n", "online", "1\n"), ElementsAre(2, 2, 42));
}

}  // namespace
}  // namespace orvanta
