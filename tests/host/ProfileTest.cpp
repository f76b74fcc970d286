/*
 * Puts a profile, kept as home.db in a folder, through commits, rollbacks, refused openings, locks
 * held by other connections and a full disk. The tests that ask what was really stored let one
 * Profile go out of scope before they open the next on the same folder, because a folder in use is
 * refused. Changes count from Commit on; what is pending when the object ends is lost. Failures
 * are read as text, from ProfileError at the opening and from Failure() or standard error later,
 * and matched by the words a user needs. Other programs are played by plain SQLite connections to
 * the same file.
 */
#include "host/stores/Profile.h"

#include <SQLiteCpp/Database.h>
#include <gmock/gmock.h>
#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <latch>
#include <sstream>
#include <thread>

#include "home/HomeAppConst.h"
#include "support/EngineFixture.h"

namespace orvanta {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

// Reads the file as it is on disk, without going through SQLite. A path that yields no bytes gives
// an empty string instead of an error.
std::string Bytes(const std::string& file) {
  std::ostringstream bytes;
  bytes << std::ifstream(file, std::ios::binary).rdbuf();
  return bytes.str();
}

// Keeps the order of the list, so ElementsAre on the result checks places as well as contents.
std::vector<std::string> Refs(const std::vector<StoredItem>& items) {
  std::vector<std::string> refs;
  for (const StoredItem& item : items) refs.push_back(item.ref);
  return refs;
}

// An opening that succeeds is closed again at once and gives "it opened", which then shows up as
// the mismatch in the matcher's output. Exceptions other than ProfileError pass through and fail
// the test.
std::string WhyRefused(const std::string& folder) {
  try {
    const Profile profile(folder);
  } catch (const ProfileError& error) {
    return error.what();
  }
  return "it opened";
}

// The connection is a temporary and closes at the end of the statement, so it holds no lock when a
// profile opens the file next. Without the create flag a missing file throws.
void RunSql(const std::string& file, const char* sql) {
  SQLite::Database(file, SQLite::OPEN_READWRITE).exec(sql);
}

TEST(Profile, KeepsWhatWasCommittedAndNothingElse) {
  const TemporaryFolder folder;
  // Quotes, a format specifier, an SQL statement and multi-byte text in one string. It serves as
  // key, value and item reference, so pasting it into a statement or a format anywhere on the way
  // would show.
  const std::string awkward = "it's \"%s\"; DROP TABLE items; -- 한글";
  {
    Profile neverCommitted(folder.path());
    neverCommitted.SetOption("lost", "1");
  }
  {
    Profile profile(folder.path());
    // Still new, although a profile was opened in this folder before: that one committed nothing.
    EXPECT_TRUE(profile.db.IsNew());
    profile.SetOption(awkward, awkward);
    const std::string id = profile.items.AddToDesk(21, 2, 3, ITEM_APP, awkward);
    ASSERT_TRUE(profile.db.Commit());
    // Deleted after the commit and never committed itself, so the item has to be back at the next
    // opening.
    profile.items.Delete(Store::kDesk, id);
  }
  Profile profile(folder.path());
  EXPECT_FALSE(profile.db.IsNew());
  EXPECT_EQ(profile.Option("lost"), "");
  EXPECT_EQ(profile.Option(awkward), awkward);
  EXPECT_THAT(Refs(profile.items.List(Store::kDesk, "21")), ElementsAre(awkward));
}

TEST(Profile, OneFailedWriteTakesBackTheWholeMove) {
  Profile profile("");
  const std::string id = profile.items.AddToDesk(1, 1, 1, ITEM_APP, "a");
  // Makes inserts into items fail while deletes still work. ABORT undoes just the failing
  // statement, so the delete below comes back only if the profile rolls back the whole
  // transaction. The trigger is committed first, or that rollback would remove it too.
  profile.db.Write("CREATE TRIGGER full BEFORE INSERT ON items BEGIN SELECT RAISE(ABORT, 'disk full'); END");
  ASSERT_TRUE(profile.db.Commit());

  profile.items.Delete(Store::kDesk, id);
  // A failed insert answers with an empty id and does not throw; the failure is reported by the
  // Commit that follows.
  EXPECT_EQ(profile.items.InsertInDock(1, ITEM_APP, "a"), "");
  EXPECT_FALSE(profile.db.Commit());
  EXPECT_THAT(Refs(profile.items.List(Store::kDesk, "1")), ElementsAre("a"));

  // The failure ends with the refused commit: the next change starts afresh and can be stored.
  profile.SetOption("later", "1");
  EXPECT_TRUE(profile.db.Commit());
}

// The line names the file, and tells what to do about it.
TEST(Profile, AnUnusableOneIsRefusedWithWhatToDoAndLeftAsItWas) {
  using Spoil = void (*)(const std::string& file);
  // Each row holds two pieces of text the message must contain and a way to spoil a good file. The
  // lambdas capture nothing, which lets them convert to the plain function pointer Spoil. A
  // user_version of 0 in a file that has tables must count as damage, not as a new store.
  const std::tuple<const char*, const char*, Spoil> cases[] = {
      {"is damaged", "move it aside",
       [](const std::string& file) { std::ofstream(file) << std::string(5000, 'x'); }},
      {"is damaged", "move it aside",
       [](const std::string& file) { ASSERT_EQ(truncate(file.c_str(), 9000), 0); }},
      {"is damaged", "move it aside", [](const std::string& file) { RunSql(file, "DROP TABLE launcher"); }},
      {"is damaged", "move it aside",
       [](const std::string& file) { RunSql(file, "PRAGMA user_version = 0"); }},
      {"newer version", "start that version",
       [](const std::string& file) { RunSql(file, "PRAGMA user_version = 3"); }},
      {"is read-only", "write permission to it", [](const std::string& file) { chmod(file.c_str(), 0444); }},
      {"its folder is read-only", "write permission to /",
       [](const std::string& file) { chmod(std::filesystem::path(file).parent_path().c_str(), 0555); }},
      // SQLite would say that it cannot open the file, or that the disk fails.
      {"home.db is a folder", "move it out of the way",
       [](const std::string& file) {
         std::filesystem::remove(file);
         std::filesystem::create_directory(file);
       }},
      {"home.db-journal is a folder", "move it out of the way",
       [](const std::string& file) { std::filesystem::create_directory(file + "-journal"); }},
      {"home.db-wal is a folder", "move it out of the way",
       [](const std::string& file) { std::filesystem::create_directory(file + "-wal"); }},
  };
  for (const auto& [reason, advice, spoil] : cases) {
    const TemporaryFolder folder;
    const std::string file = folder.path() + "/home.db";
    // Commits so that there is a complete file to spoil. The temporary profile is gone at the end
    // of the line, so the spoiling meets no open connection.
    Profile(folder.path()).db.Commit();
    spoil(file);
    const std::string before = Bytes(file);
    // The names with -journal and -wal begin with the path of home.db too, so StartsWith(file)
    // holds for those rows as well.
    EXPECT_THAT(WhyRefused(folder.path()), AllOf(StartsWith(file), HasSubstr(reason), HasSubstr(advice)));
    // Compared as a bool, so a failure prints the reason and not the binary contents.
    EXPECT_TRUE(Bytes(file) == before) << reason;
    // Gives back the write permission that one row takes away; files in a folder without it cannot
    // be deleted.
    chmod(folder.path().c_str(), 0755);
  }

  const TemporaryFolder folder;
  const std::string file = folder.path() + "/home.db";
  {
    // Has to stay alive while the second opening is tried, for it is what holds the folder.
    const Profile first(folder.path());
    EXPECT_THAT(WhyRefused(folder.path()),
                AllOf(StartsWith(file), HasSubstr("in use by another Orvanta"), HasSubstr("close that one")));
  }
  // Here the path of the file is passed as the folder, so no folder can be made at that place.
  EXPECT_THAT(WhyRefused(file), AllOf(HasSubstr(file), HasSubstr("cannot be created"), HasSubstr("--data")));
}

// A backup or a reader holds the file for a moment; the start says once that it waits, and no more.
TEST(Profile, AtTheStartAnotherProgramsLockIsWaitedForAFewSeconds) {
  using std::chrono::steady_clock;
  const TemporaryFolder folder;
  const std::string file = folder.path() + "/home.db";
  Profile(folder.path()).db.Commit();
  const std::string told = "Warning: " + file + " is in use by another program: the start waits up to 5 s";

  std::latch reading(1);
  const std::jthread reader([&] {
    SQLite::Database other(file, SQLite::OPEN_READONLY);
    // BEGIN alone takes no lock; the SELECT after it takes the shared one, and it is kept until
    // COMMIT. The latch is released only then, so the profile cannot open the file before the
    // reader holds it.
    other.exec("BEGIN");
    other.exec("SELECT count(*) FROM items");
    reading.count_down();
    // Well within the 5 s that the start waits, so the opening below gets through late instead of
    // being refused.
    std::this_thread::sleep_for(std::chrono::milliseconds(400));
    other.exec("COMMIT");
  });
  reading.wait();
  testing::internal::CaptureStderr();
  {
    Profile profile(folder.path());
    profile.SetOption("kept", "1");
    EXPECT_TRUE(profile.db.Commit());
  }
  std::string log = testing::internal::GetCapturedStderr();
  EXPECT_THAT(log, StartsWith(told));
  // The first line break is also the last character, so exactly one line was written. An empty log
  // would pass here as well, since npos equals 0 - 1, but the check above rules that out.
  EXPECT_EQ(log.find('\n'), log.size() - 1) << log;
  EXPECT_EQ(Profile(folder.path()).Option("kept"), "1");

  SQLite::Database other(file, SQLite::OPEN_READWRITE);
  // Held to the end of the test, so this time the wait runs out.
  other.exec("BEGIN EXCLUSIVE");
  testing::internal::CaptureStderr();
  const auto began = steady_clock::now();
  EXPECT_THAT(WhyRefused(folder.path()),
              AllOf(StartsWith(file), HasSubstr("locked by another program, which has held it for 5 s"),
                    HasSubstr("wait until that program is done, or close it")));
  // A refusal that came at once would have the right words but would fail here.
  EXPECT_GE(steady_clock::now() - began, Database::kStartWait);
  log = testing::internal::GetCapturedStderr();
  EXPECT_THAT(log, StartsWith(told));
  EXPECT_EQ(log.find('\n'), log.size() - 1) << log;
}

TEST(Profile, AStoreWithoutRoomSaysSoWithItsFile) {
  const TemporaryFolder folder;
  Profile profile(folder.path());
  ASSERT_TRUE(profile.db.Commit());
  // SQLite does not set this limit below the file's present size, so the store cannot grow from
  // here on. The 20000 bytes need new pages and fail as on a full disk.
  profile.db.Query("PRAGMA max_page_count = 1");
  profile.SetOption("large", std::string(20000, 'x'));
  EXPECT_FALSE(profile.db.Commit());
  EXPECT_THAT(profile.db.Failure(),
              AllOf(StartsWith(folder.path() + "/home.db"), HasSubstr("disk that holds it is full"),
                    HasSubstr("free some space, and start again")));
  EXPECT_TRUE(profile.db.DiskWasFull());
}

TEST(Profile, WhileAnotherProgramHoldsTheStoreReadsAnswerWhatWasCommittedWithoutWaiting) {
  const TemporaryFolder folder;
  const std::string file = folder.path() + "/home.db";
  Profile profile(folder.path());
  // Two commits, so that the reads below must give the latest value, "2", and not the first one.
  for (const char* value : {"1", "2"}) {
    profile.SetOption("kept", value);
    ASSERT_TRUE(profile.db.Commit());
  }

  SQLite::Database other(file, SQLite::OPEN_READWRITE);
  other.exec("BEGIN EXCLUSIVE");
  // Not committed yet, so the profile must neither see it nor wait for it.
  other.exec("DELETE FROM options");
  testing::internal::CaptureStderr();
  for (int i = 0; i < 20; ++i) EXPECT_EQ(profile.Option("kept"), "2");
  EXPECT_TRUE(profile.db.IsInUse());
  EXPECT_TRUE(profile.db.IsReadable());
  // This change is dropped with its failed commit, not kept for later: "lost" is still empty once
  // the file is free again.
  profile.SetOption("lost", "1");
  EXPECT_FALSE(profile.db.Commit());
  EXPECT_TRUE(profile.db.WasLocked());
  EXPECT_FALSE(profile.db.StoreEmptyChange());
  const std::string log = testing::internal::GetCapturedStderr();
  EXPECT_THAT(log, StartsWith("Warning: " + file + " is in use by another program"));
  EXPECT_EQ(log.find('\n'), log.size() - 1) << "said once";

  other.exec("COMMIT");
  // A write gets through now, which ends the state of being in use. From here the answers follow
  // the file again, so the other program's DELETE shows and "kept" is empty.
  EXPECT_TRUE(profile.db.StoreEmptyChange());
  EXPECT_FALSE(profile.db.IsInUse());
  EXPECT_EQ(profile.Option("kept"), "");
  EXPECT_EQ(profile.Option("lost"), "");
}

TEST(Profile, DockPlacesCountItemsAcrossGaps) {
  Profile profile("");
  ItemStore& items = profile.items;
  // Places are counted from 1 and limited to the ends of the list: 7 in an empty dock is first,
  // then b at 2 and d at 99 follow. Deleting "gone" leaves b, d; place 2 then means between those
  // two, whatever numbers they were stored with, and -3 means the front.
  const std::string first = items.InsertInDock(7, ITEM_APP, "gone");
  items.InsertInDock(2, ITEM_APP, "b");
  items.InsertInDock(99, ITEM_APP, "d");
  items.Delete(Store::kDock, first);
  items.InsertInDock(2, ITEM_APP, "c");
  items.InsertInDock(-3, ITEM_APP, "a");
  EXPECT_THAT(Refs(items.List(Store::kDock, "")), ElementsAre("a", "b", "c", "d"));
}

TEST(Profile, OnlyObjectsThatNothingShowsAreSweptUp) {
  Profile profile("");
  const std::string shown = profile.objects.Add({.type = ITEM_SHORTCUT, .target = "a"});
  // Has the same contents as the one above, so only the id can tell which of the two is shown.
  const std::string unused = profile.objects.Add({.type = ITEM_SHORTCUT, .target = "a"});
  const std::string folder = profile.objects.Add({.type = ITEM_FOLDER});
  // Makes "shown" used by way of the folder. No item places the folder itself anywhere, and yet it
  // must be kept.
  profile.items.Append(Store::kFolder, folder, ITEM_SHORTCUT, shown);
  profile.objects.DeleteUnused();
  EXPECT_TRUE(profile.objects.Find(shown));
  EXPECT_TRUE(profile.objects.Find(folder));
  EXPECT_FALSE(profile.objects.Find(unused));
}

}  // namespace
}  // namespace orvanta
