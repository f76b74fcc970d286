/*
 * Checks how the host finds, lists, starts, ends and removes apps and which icon file each one
 * shows, with real files, processes and session buses. A typical test writes desktop entries with
 * WriteEntry(), has the host opened on them by UseOnlyEntries(), starts the home and then acts
 * through the host's Android calls. What other processes and threads do is awaited with
 * Eventually(), which keeps the home stepping meanwhile. Failures are read from the log and the
 * toast. The tests of ReadDesktopEntries() and IconTheme need no home and work on a temporary
 * folder alone.
 */
#include <SQLiteCpp/Database.h>
#include <dlfcn.h>
#include <gio/gio.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>
#include <tuple>

#include "HangingFolder.h"
#include "HostFixture.h"
#include "engine/Encoding.h"
#include "engine/Paths.h"
#include "host/apps/DesktopEntries.h"
#include "host/apps/DesktopEntryReader.h"
#include "host/apps/LinkedFolderWalk.h"
#include "host/apps/SampleApps.h"
#include "host/system/FileDescriptor.h"

namespace orvanta {
namespace {

using testing::ElementsAre;

class AppsTest : public HostFixture {
 protected:
  // Puts the group header and the type first, so `lines` holds just the keys that matter to the
  // test, and a key given again there overrides the one above it. A slash in `id` makes a
  // subfolder and turns into a dash in the app's ID: "sub/x" is listed as "sub-x". Returns the
  // path of the file.
  std::string WriteEntry(const std::string& id, const std::string& lines) {
    return files.Write("apps/" + id + ".desktop", "[Desktop Entry]\nType=Application\n" + lines + "\n");
  }
  // The options count from the next Reopen(), so they are set before it. Entries written before
  // this call are in the first listing; those written after it arrive as changes. Without the
  // sample apps the list holds the test's own entries and nothing else, which lets tests compare
  // it whole.
  void UseOnlyEntries() {
    options.appFolders = {files.path() + "/apps"};
    options.sampleApps = false;
    Reopen();
  }
  // As a change in the folders would, and until the home has heard.
  void Rescan() {
    // The scan runs apart from the caller, so a test that looked at the list without waiting could
    // still see the old one.
    host().apps.Rescan();
    host().apps.AwaitScan(std::chrono::seconds(30));
  }
  // For what another process or thread does.
  bool Eventually(const std::function<bool()>& done) {
    // Gives up after 3000 pauses of 10 ms, at least 30 seconds. The condition runs many times and
    // once more after the loop, so it has to stay true once it is met; it may do work of its own,
    // such as Settle().
    for (int tries = 0; tries < 3000 && !done(); ++tries) {
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
      AfterStep();
    }
    return done();
  }
  // Once a program has written the file whole.
  Texts LinesOf(const std::string& file) {
    // The programs of these tests write under another name and then move the file to this one, so
    // that its existence means that all its lines are there.
    EXPECT_TRUE(Eventually([&] { return std::filesystem::exists(file); })) << file;
    Texts lines;
    std::ifstream stream(file);
    for (std::string line; std::getline(stream, line);) lines.push_back(line);
    return lines;
  }
};

TEST_F(AppsTest, ListsTheEntriesAMenuShouldShowWhateverTheirNames) {
  // The list parts its fields with tabs, so a tab or a line break inside a name would shift all
  // that follows. Both come out as a space here, and the "%s" passes through untouched.
  WriteEntry("b", "Name=beta\\t\"%s\"\\nline\nExec=true");
  WriteEntry("sub/한글", "Name=메모 😀\nExec=true");
  WriteEntry("z", "Name=Alpha\nExec=true");
  WriteEntry("hidden", "Name=H\nExec=true\nNoDisplay=true");
  WriteEntry("missing", "Name=M\nExec=/no/such/program");
  files.Write("apps/junk.desktop", "\xff\xfe not a key file");
  // GIO would list it, and no start could take its line.
  WriteEntry("unstartable", "Name=U\nExec=true %Z");
  UseOnlyEntries();
  // The count comes first, then an ID and a name for each app, sorted by name without regard to
  // case: Alpha, beta, then the Korean one. The ID stays in UTF-8 while the name is given in
  // CP949.
  EXPECT_EQ(host().Android_GetAppList(),
            "3\tz\tAlpha\tb\tbeta \"%s\" line\tsub-한글\t" + Utf8ToCp949("메모 😀"));
  // Positions count from 1: "z" is first and "b" second.
  EXPECT_EQ(host().Android_GetLauncherItemIndex("b"), 2);
  EXPECT_FALSE(host().Android_IsUninstallablePackage("b"));
}

// A pipe, a device or a file too large for an entry, put where entries are, is told of once; a link that
// leads nowhere is no entry at all.
TEST_F(AppsTest, AnEntryThatCannotBeReadIsPassedOverWithOneLineInTheLog) {
  WriteEntry("plain", "Name=Plain\nExec=true");
  const std::string fifo = files.path() + "/apps/fifo.desktop";
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  const std::string device = files.path() + "/apps/device.desktop";
  std::filesystem::create_symlink("/dev/null", device);
  std::filesystem::create_symlink(files.path() + "/nowhere.desktop", files.path() + "/apps/dangling.desktop");
  // The filler alone is as long as the limit, so the header that WriteEntry() adds takes the file
  // past it. A line of "#" is a valid comment in a key file, which leaves the size as the only
  // reason to refuse it.
  const std::string large = WriteEntry("large", std::string(DesktopEntryReader::kLargestFile, '#'));
  UseOnlyEntries();
  EXPECT_EQ(host().Android_GetAppList(), "1\tplain\tPlain");
  for (const auto& [file, reason] :
       {std::pair{fifo, "it is not a regular file"}, std::pair{device, "it is not a regular file"},
        std::pair{large, "it is larger than 1024 KB"}}) {
    EXPECT_EQ(TakeLog("Warning: the desktop entry " + file + " is passed over: it cannot be read: " + reason),
              1);
  }
  Rescan();
  EXPECT_EQ(host().Android_GetAppList(), "1\tplain\tPlain");
}

// Each entry's name is its file's path below the test's folder. A line of `tree` that holds " -> " is a link
// to the folder after it, relative to the link's own; a line of `listed` is an ID, the name that shows under
// it and, after a "<", the ID that older versions gave it.
TEST(DesktopEntries, AnIDIsThePathBelowTheFolderAndLinkedFoldersAreReadOnce) {
  // Where two files come to one ID, the folder named first wins, as user/own over system/own, and
  // within a folder the file nearer the top, as user/a-b over user/a/b. The former ID "Readme"
  // goes to Programs/A, first by path though written second, while "debian-xterm" stays with the
  // system's entry, whose ID it still is. Of two links to one folder the first by name counts,
  // hence "again-tool", but a real folder goes before a link to it, hence "z-deep-x". Links that
  // lead back up or to each other add nothing.
  const std::pair<std::vector<std::string>, std::vector<std::string>> cases[] = {
      {{"user/own", "user/zz/debian-xterm", "system/own", "system/debian-xterm", "system/zz/debian-xterm"},
       {"debian-xterm=system/debian-xterm", "own=user/own", "zz-debian-xterm=user/zz/debian-xterm"}},
      {{"user/wine/Programs/B/Readme", "user/wine/Programs/A/Readme", "system/x/Readme"},
       {"wine-Programs-A-Readme=user/wine/Programs/A/Readme<Readme",
        "wine-Programs-B-Readme=user/wine/Programs/B/Readme", "x-Readme=system/x/Readme"}},
      {{"user/a-b", "user/a/b", "user/a/c"}, {"a-b=user/a-b", "a-c=user/a/c<c"}},
      {{"elsewhere/tool", "user/linked -> ../elsewhere", "user/again -> ../elsewhere"},
       {"again-tool=elsewhere/tool"}},
      {{"user/sub/x", "user/sub/loop -> ..", "user/sub/self -> .", "user/up -> ../user", "user/b -> c",
        "user/c -> b"},
       {"sub-x=user/sub/x<x"}},
      {{"user/z/deep/x", "user/a -> z/deep"}, {"z-deep-x=user/z/deep/x<x"}},
  };
  for (const auto& [tree, listed] : cases) {
    const TemporaryFolder files;
    for (const std::string& line : tree) {
      const std::size_t arrow = line.find(" -> ");
      const std::filesystem::path path = files.path() + "/" + line.substr(0, arrow);
      if (arrow == std::string::npos) {
        files.Write(line + ".desktop", "[Desktop Entry]\nType=Application\nExec=true\nName=" + line + "\n");
      } else {
        // A link can only be made in a folder that exists, and a link may be the first line of its
        // tree to name that folder.
        std::filesystem::create_directories(path.parent_path());
        // The target starts four characters after the arrow's first space, and is left relative so
        // that it is resolved from the link's own folder.
        std::filesystem::create_directory_symlink(line.substr(arrow + 4), path);
      }
    }
    const std::vector<std::string> folders{files.path() + "/user", files.path() + "/system"};
    std::map<std::string, std::string> formerIDs;
    // FormerAppIDs() leads from the old ID to the new one; the comparison below starts from the
    // new one, so the map is turned round.
    for (const auto& [former, id] : FormerAppIDs(folders)) formerIDs[id] = former;
    std::vector<std::string> seen;
    for (const App& app : ReadDesktopEntries(folders, false))
      seen.push_back(app.id + "=" + app.name + (formerIDs.contains(app.id) ? "<" + formerIDs[app.id] : ""));
    // `listed` is written in the order of the IDs, whereas the entries come in whatever order the
    // reader gives.
    std::sort(seen.begin(), seen.end());
    EXPECT_EQ(seen, listed) << tree.front();
  }
}

// As with a link to "/" among the apps: below each folder a walk takes so many folders and no more, the
// folder itself among them, and one line in the log says so until the folder holds fewer.
TEST_F(AppsTest, AFolderWithMoreFoldersThanAWalkTakesIsReadAsFarAsItGoes) {
  WriteEntry("top", "Name=Top\nExec=true");
  WriteEntry("d0000/first", "Name=First\nExec=true");
  // d0000 exists already through its entry, so the count starts at 1. With the apps folder itself
  // that makes kMostFolders + 1 folders, one more than a walk takes, and the one left out is the
  // last by name.
  for (std::size_t i = 1; i < LinkedFolderWalk::kMostFolders; ++i)
    std::filesystem::create_directory(files.path() + "/apps/" + Format("d%04zu", i));
  const std::string last = Format("d%04zu", LinkedFolderWalk::kMostFolders - 1);
  WriteEntry(last + "/last", "Name=Last\nExec=true");
  files.Write("other/deep/more/own.desktop", "[Desktop Entry]\nType=Application\nName=Own\nExec=true\n");
  // The limit holds for each app folder by itself: "other" is read down to its deepest entry
  // although "apps" was cut short.
  options.appFolders = {files.path() + "/apps", files.path() + "/other"};
  options.sampleApps = false;
  const std::string told = "Warning: the app folder " + files.path() + "/apps holds more than " +
                           std::to_string(LinkedFolderWalk::kMostFolders) + " folders below it";
  const std::string cut = "3\td0000-first\tFirst\tdeep-more-own\tOwn\ttop\tTop";
  Reopen();
  StartBareHome();
  EXPECT_EQ(host().Android_GetAppList(), cut);
  EXPECT_EQ(TakeLog(told), 1);
  Rescan();
  // The folder is still too full, but that was told at the first scan, so a further one adds no
  // line.
  EXPECT_EQ(TakeLog(told), 0);

  // One folder less brings the count to exactly kMostFolders, which a walk still takes whole, so
  // the last folder's entry now shows.
  std::filesystem::remove(files.path() + "/apps/d0001");
  Rescan();
  EXPECT_EQ(host().Android_GetAppList(),
            "4\td0000-first\tFirst\t" + last + "-last\tLast\tdeep-more-own\tOwn\ttop\tTop");
  std::filesystem::create_directory(files.path() + "/apps/d0001");
  Rescan();
  EXPECT_EQ(host().Android_GetAppList(), cut);
  // The folder fell within the limit in between, which ended the first warning's silence; going
  // over it again is news and is told once more.
  EXPECT_EQ(TakeLog(told), 1);
}

TEST_F(AppsTest, StartsAProgramWithoutAShellAndCountsItWhileItRuns) {
  // A shell would end the command at the semicolon and make a file named "a". Started directly,
  // touch gets the whole path as one argument.
  WriteEntry("touch", "Name=Touch\nExec=touch " + files.path() + "/a;b");
  WriteEntry("sleep", "Name=Sleep\nExec=sleep 60");
  UseOnlyEntries();
  StartBareHome();
  host().Android_ExecuteApp("touch", 0, 0, 0, 0);
  host().Android_ExecuteApp("sleep", 0, 0, 0, 0);
  // This holds only when touch has ended and been struck off while sleep goes on, so it checks
  // both the counting and the uncounting.
  EXPECT_TRUE(Eventually([&] { return host().apps.Running() == Texts{"sleep"}; }));
  EXPECT_TRUE(std::filesystem::exists(files.path() + "/a;b"));

  host().Android_StartRunningTaskManager();
  Choose({"Sleep"});
  EXPECT_TRUE(Eventually([&] { return host().Android_GetRunningTaskCount() == 0; }));
}

// Gone, or ended and waiting for whoever adopted it.
bool HasEnded(pid_t process) {
  std::ifstream stat("/proc/" + std::to_string(process) + "/stat");
  std::string line;
  // The state letter stands two places after the parenthesis that closes the command's name. The
  // name may hold parentheses and spaces itself, so the last one in the line is looked for: in "7
  // (a) b) Z 1" the letter is Z, a process that has ended but is not yet collected. A stat file
  // that cannot be read means that the process is gone.
  return !std::getline(stat, line) || line.substr(line.rfind(')') + 2, 1) == "Z";
}

// Away from the terminal that runs the home, and ended whole, with what it started.
TEST_F(AppsTest, StartsAnAppInASessionOfItsOwnAndEndsItsWholeGroup) {
  const std::string record = files.path() + "/processes.txt";
  // The backslashes are taken off in three layers: C++ leaves two before each dollar sign, the key
  // file makes them one, and the quoting rules of Exec remove that one. The shell thus gets $$,
  // its own process ID, and $!, that of the sleep. The final wait keeps the shell alive, so the
  // app still counts as running when the test ends it.
  WriteEntry("wrapped", "Name=Wrapped\nExec=sh -c \"sleep 60 & echo \\\\$\\\\$ \\\\$! > " + record +
                            ".new; mv " + record + ".new " + record + "; wait\"");
  UseOnlyEntries();
  StartBareHome();
  host().Android_ExecuteApp("wrapped", 0, 0, 0, 0);
  std::istringstream processes(LinesOf(record).at(0));
  pid_t app = 0;
  pid_t sleep = 0;
  processes >> app >> sleep;
  // A process whose session ID is its own process ID leads that session. The sleep only has to
  // share the app's process group, since a signal to the group then reaches both.
  EXPECT_EQ(getsid(app), app);
  EXPECT_NE(getsid(app), getsid(0));
  EXPECT_EQ(getpgid(sleep), app);

  host().Android_StartRunningTaskManager();
  Choose({"Wrapped"});
  EXPECT_TRUE(Eventually([&] { return host().Android_GetRunningTaskCount() == 0; }));
  // The running count speaks of the shell alone. The sleep is not the host's child, so it is
  // followed by its own process ID, and it may linger as a zombie until its new parent collects
  // it.
  EXPECT_TRUE(Eventually([&] { return HasEnded(sleep); }));
}

// Whether a child of ours has ended and is still waiting to be collected.
bool HasZombie() {
  siginfo_t child{};
  // WNOHANG keeps the call from waiting and leaves si_pid at 0 when no child has ended, while
  // WNOWAIT only looks, so the host can still collect the child. With no children at all the call
  // fails, which counts as no zombie.
  return waitid(P_ALL, 0, &child, WEXITED | WNOHANG | WNOWAIT) == 0 && child.si_pid != 0;
}

TEST_F(AppsTest, CollectsAnAppThatEndsAtOnceAndTellsTheHome) {
  WriteEntry("brief", "Name=Brief\nExec=true");
  UseOnlyEntries();
  StartBareHome();
  int told = 0;
  On(events().OnResponseTaskInfo, [&] { ++told; });
  host().Android_ExecuteApp("brief", 0, 0, 0, 0);
  // As it starts and as it ends.
  EXPECT_TRUE(Eventually([&] { return told == 2; }));
  // Looked at as soon as the second event is in, without another wait: by the time the home hears
  // of the end, the process has to be collected.
  EXPECT_FALSE(HasZombie());
  EXPECT_EQ(host().Android_GetRunningTaskCount(), 0);
}

// As on a network mount whose server stopped answering: a rescan's walk hangs there, and an event comes
// meanwhile. The GLib thread still collects an app that ends, and the end of the home waits for no walk.
TEST_F(AppsTest, AFolderThatHangsHoldsUpNeitherTheGLibThreadNorTheEnd) {
  WriteEntry("brief", "Name=Brief\nExec=true");
  WriteEntry("slow/later", "Name=Later\nExec=true");
  UseOnlyEntries();
  StartBareHome();
  // Set up only after the start, so that the first listing gets through and just the later walks
  // run into the hang.
  HangingFolder hanging("/apps/slow");
  // The watch on the folder sees this file and sets off the walk that hangs; the next entry is the
  // event that comes while it does.
  WriteEntry("new", "Name=New\nExec=true");
  EXPECT_TRUE(Eventually([&] { return hanging.IsHanging(); }));
  WriteEntry("newer", "Name=Newer\nExec=true");
  int told = 0;
  On(events().OnResponseTaskInfo, [&] { ++told; });
  host().Android_ExecuteApp("brief", 0, 0, 0, 0);
  // As it starts and as it ends.
  EXPECT_TRUE(Eventually([&] { return told == 2; }));
  EXPECT_FALSE(HasZombie());
  // Shows that the app was collected during the hang. Had the walk come free in the meantime, the
  // checks above would prove nothing.
  EXPECT_TRUE(hanging.IsHanging()) << "the GLib thread waited for the walk";

  // Without app folders the reopened host has nothing to walk, so only the end of the old one
  // could still be held up by the hanging folder.
  options.appFolders = {};
  Reopen();
  EXPECT_TRUE(hanging.IsHanging()) << "the end waited for the walk";
}

TEST_F(AppsTest, StartsAProgramInTheFolderOfItsEntryElseInTheHomeAndNamesItInPwd) {
  const std::string own = files.path() + "/own";
  std::filesystem::create_directory(own);
  const std::string link = files.path() + "/link";
  std::filesystem::create_directory_symlink(own, link);
  // The link tells the two output lines apart: `pwd -P` gives the folder behind it, while PWD has
  // to keep the path as the entry wrote it. An entry without a Path starts in the user's home
  // folder.
  const std::pair<std::string, std::string> cases[] = {
      {"Path=" + own, own}, {"Path=" + link, link}, {"", g_get_home_dir()}};
  for (const auto& [path, expected] : cases) {
    WriteEntry("where", "Name=Where\n" + path + "\nExec=sh -c \"(pwd -P; echo \\\\$PWD) > " + files.path() +
                            "/where.new; mv " + files.path() + "/where.new " + files.path() + "/where.txt\"");
    // The file of the case before would otherwise satisfy LinesOf() at once, and this case would
    // be judged by old lines.
    std::filesystem::remove(files.path() + "/where.txt");
    UseOnlyEntries();
    StartBareHome();
    host().Android_ExecuteApp("where", 0, 0, 0, 0);
    EXPECT_THAT(LinesOf(files.path() + "/where.txt"),
                ElementsAre(std::filesystem::canonical(expected).string(), expected))
        << path;
  }
}

// Programs are looked for in `folder` alone while it lives.
class SearchPath {
 public:
  explicit SearchPath(const std::string& folder) : old_(g_getenv("PATH")) {
    // PATH belongs to the whole process and is handed on to what it starts, so a script run
    // meanwhile has to name its tools in full, as /bin/mv below.
    g_setenv("PATH", folder.c_str(), true);
  }
  ~SearchPath() { g_setenv("PATH", old_.c_str(), true); }

 private:
  std::string old_;
};

// The entry is read again at the start, as the listing read it: one made over since, or put in a pipe's
// place, is refused and says why, and the start never waits on it.
TEST_F(AppsTest, AStartThatFailsSaysWhyInTheLogAndInAToast) {
  const std::string file = files.Write("file", "");
  // Far longer than a log line should be: the message quotes the first 200 characters and an
  // ellipsis in place of the rest. "%z" is no field code of a desktop entry, which makes the line
  // malformed whatever its length.
  const std::string huge = "/bin/true %z " + std::string(100'000, 'x');
  const std::string lines = "Name=Broken\nExec=/bin/true\n";
  const std::string large = "[Desktop Entry]\nType=Application\n" + lines +
                            "Comment=" + std::string(DesktopEntryReader::kLargestFile, 'x') + "\n";
  // Each case holds the lines added to a good entry, what takes the entry's place instead, and the
  // reason that the log must give. With a replacement the first part is empty, and the other way
  // round.
  const std::tuple<std::string, std::string, std::string> cases[] = {
      {"Path=" + files.path() + "/gone", "", "its folder " + files.path() + "/gone does not exist"},
      {"Path=" + file, "", "its folder " + file + " is not a folder"},
      {"Terminal=true", "", "it asks for a terminal, and none is installed"},
      {"Exec=/bin/true %z", "", "its command line \"/bin/true %z\" is malformed"},
      {"Exec=" + huge, "", "its command line \"" + huge.substr(0, 200) + "…\" is malformed"},
      {"Exec=/no/such/program", "", "its program \"/no/such/program\" is not installed"},
      {"Type=Link", "", "it is no application"},
      {"", "pipe", "it cannot be read: it is not a regular file"},
      {"", "large", "it cannot be read: it is larger than 1024 KB"},
      {"", "gone", "it cannot be read: No such file or directory"},
  };
  // With no programs to be found, the case that asks for a terminal fails on any machine. The good
  // entry names /bin/true in full and is listed all the same.
  const SearchPath nowhere(files.path() + "/nowhere");
  for (const auto& [change, replacement, reason] : cases) {
    const std::string entry = WriteEntry("broken", lines);
    UseOnlyEntries();
    StartBareHome();
    // The good entry has to be listed first. Otherwise the start could fail because the app is
    // unknown, and the reading at the start would go untested.
    ASSERT_EQ(host().Android_GetAppList(), "1\tbroken\tBroken");
    // Removed in all cases. For "gone" none of the branches below writes anything, so the path
    // stays empty.
    std::filesystem::remove(entry);
    if (replacement == "pipe") {
      ASSERT_EQ(mkfifo(entry.c_str(), 0600), 0);
    } else if (replacement == "large") {
      files.Write("apps/broken.desktop", large);
    } else if (replacement.empty()) {
      // Keys that come later count.
      WriteEntry("broken", lines + change);
    }
    host().Android_ExecuteApp("broken", 0, 0, 0, 0);
    EXPECT_TRUE(Eventually([&] { return Settle(), ShownToast() == "This app could not be started."; }))
        << reason;
    EXPECT_EQ(TakeLog("Warning: the app \"broken\" could not be started from " + entry + ": " + reason), 1)
        << reason;
    EXPECT_EQ(host().Android_GetRunningTaskCount(), 0);
    // A pipe left here would hold up the next case, since opening one to write waits for a reader.
    std::filesystem::remove(entry);
  }
}

TEST_F(AppsTest, RunsAnEntryThatAsksForATerminalInTheSystemsOneWithItsFieldsFilledIn) {
  const std::string record = files.path() + "/arguments.txt";
  // Stands in for the system's terminal: it writes each argument on a line of its own, so the test
  // sees exactly how the command line was split.
  files.Write("bin/x-terminal-emulator", "#!/bin/sh\nfor word in \"$@\"; do echo \"$word\"; done > " +
                                             record + ".new\n/bin/mv " + record + ".new " + record + "\n");
  // A search along PATH passes over a file that may not be executed.
  std::filesystem::permissions(files.path() + "/bin/x-terminal-emulator", std::filesystem::perms::owner_all);
  const std::string entry = WriteEntry(
      "console",
      "Name=Console\nIcon=utilities-terminal\nTerminal=true\nExec=/bin/echo \"%c\" %c %i %k %U 50%%");
  const SearchPath terminals(files.path() + "/bin");
  UseOnlyEntries();
  StartBareHome();
  host().Android_ExecuteApp("console", 0, 0, 0, 0);
  // After the terminal's own "-e" comes the command, field by field: the quoted "%c" stays as it
  // is, the bare one becomes the name, "%i" gives two arguments, "%k" the entry's path, "%U"
  // nothing as no files were passed, and "50%%" becomes "50%".
  EXPECT_THAT(LinesOf(record),
              ElementsAre("-e", "/bin/echo", "%c", "Console", "--icon", "utilities-terminal", entry, "50%"));
}

TEST_F(AppsTest, SeesEntriesInSubfoldersAlsoInOnesMadeLater) {
  // Makes the subfolder "old" before the first scan, so that one of the two later entries lands in
  // a folder known from the start and the other in folders made while the home runs.
  WriteEntry("old/keep", "Name=Keep\nExec=true");
  UseOnlyEntries();
  StartBareHome();
  Texts heard;
  On(events().OnPackageAdded, [&](const Texts& ids) { heard.push_back(ids.at(0)); });

  WriteEntry("old/first", "Name=First\nExec=true");
  std::filesystem::create_directories(files.path() + "/apps/new/deeper");
  // Waiting for the first entry before writing the second keeps them in separate events. Both in
  // one event would add a single ID to `heard`, as only the first of each is noted.
  EXPECT_TRUE(Eventually([&] { return heard.size() == 1; }));
  WriteEntry("new/deeper/second", "Name=Second\nExec=true");
  EXPECT_TRUE(Eventually([&] { return heard.size() == 2; }));
  EXPECT_THAT(heard, ElementsAre("old-first", "new-deeper-second"));
}

// As for a new user, whose own applications folder comes with the first app installed there.
TEST_F(AppsTest, SeesAnEntryInAnAppsFolderThatIsMadeLater) {
  options.appFolders = {files.path() + "/data/applications"};
  options.sampleApps = false;
  Reopen();
  StartBareHome();
  Texts heard;
  On(events().OnPackageAdded, [&](const Texts& ids) { heard = ids; });

  // Nothing has made "data" until now, so the folder named in the options comes into being
  // together with its first entry.
  files.Write("data/applications/first.desktop",
              "[Desktop Entry]\nType=Application\nName=First\nExec=true\n");
  EXPECT_TRUE(Eventually([&] { return !heard.empty(); }));
  EXPECT_THAT(heard, ElementsAre("first"));
  EXPECT_EQ(host().Android_GetAppList(), "1\tfirst\tFirst");
}

// A session bus of the test's own, on which it can own a name with an app's interface.
class TestBus {
 public:
  // The folder of services has to be added before the bus comes up. g_test_dbus_up() also puts the
  // bus's address in DBUS_SESSION_BUS_ADDRESS, where the host finds it, so a TestBus is made
  // before the host is opened.
  explicit TestBus(const std::string& services) : bus_(g_test_dbus_new(G_TEST_DBUS_NONE)) {
    g_test_dbus_add_service_dir(bus_, services.c_str());
    g_test_dbus_up(bus_);
  }
  ~TestBus() {
    // The connection goes before the daemon that it is connected to.
    if (own_) g_object_unref(own_);
    g_test_dbus_down(bus_);
    g_object_unref(bus_);
    g_main_context_unref(context_);
  }

  // Answers Activate on `name` from now on; what was asked arrives as Iterate() runs.
  void Own(const std::string& name, const std::string& path) {
    // GDBus delivers calls to the context that was the thread's default when the object was
    // registered. With one of the test's own, they run only inside Iterate() and on the thread
    // that calls it, so `asked` needs no lock.
    g_main_context_push_thread_default(context_);
    own_ = g_dbus_connection_new_for_address_sync(
        g_test_dbus_get_bus_address(bus_),
        GDBusConnectionFlags(G_DBUS_CONNECTION_FLAGS_AUTHENTICATION_CLIENT |
                             G_DBUS_CONNECTION_FLAGS_MESSAGE_BUS_CONNECTION),
        nullptr, nullptr, nullptr);
    GDBusNodeInfo* node = g_dbus_node_info_new_for_xml(
        "<node><interface name='org.freedesktop.Application'><method name='Activate'>"
        "<arg type='a{sv}' direction='in'/></method></interface></node>",
        nullptr);
    // The handler captures nothing, since GDBus takes a plain function pointer. It reaches the
    // TestBus through the user data given at the registration, so the object must stay where it is
    // while it owns a name.
    static const GDBusInterfaceVTable answer{
        [](GDBusConnection*, const char*, const char*, const char*, const char* method, GVariant*,
           GDBusMethodInvocation* call, gpointer self) {
          static_cast<TestBus*>(self)->asked.push_back(method);
          g_dbus_method_invocation_return_value(call, nullptr);
        },
        nullptr,
        nullptr,
        {}};
    g_dbus_connection_register_object(own_, path.c_str(), node->interfaces[0], &answer, this, nullptr,
                                      nullptr);
    // The registration keeps its own reference to the interface, so the node can go at once.
    g_dbus_node_info_unref(node);
    // The call waits for the bus's reply, so the name is taken by the time Own() returns and a
    // start that follows finds its owner.
    GVariant* reply = g_dbus_connection_call_sync(
        own_, "org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus", "RequestName",
        g_variant_new("(su)", name.c_str(), 0u), nullptr, G_DBUS_CALL_FLAGS_NONE, -1, nullptr, nullptr);
    g_variant_unref(reply);
    g_main_context_pop_thread_default(context_);
  }
  void Iterate() {
    // Runs all that is pending and returns without waiting for more, so it can be called over and
    // over in a condition.
    while (g_main_context_iteration(context_, false)) {
    }
  }

  std::vector<std::string> asked;

 private:
  GTestDBus* bus_;
  GMainContext* context_ = g_main_context_new();
  GDBusConnection* own_ = nullptr;
};

TEST_F(AppsTest, AnEntryThatAsksForTheBusIsStartedByItAndListedOnlyWithOne) {
  WriteEntry("org.example.Mine", "Name=Mine\nDBusActivatable=true");
  WriteEntry("org.example.Gone", "Name=Gone\nDBusActivatable=true");
  WriteEntry("org.example.Both", "Name=Both\nDBusActivatable=true\nExec=touch " + files.path() + "/spawned");
  WriteEntry("nothing", "Name=Nothing");
  // First without a bus: only "Both" has a command to fall back on. "Mine" and "Gone" could not be
  // started by anything, and "nothing" has neither a command nor the bus.
  g_unsetenv("DBUS_SESSION_BUS_ADDRESS");
  UseOnlyEntries();
  EXPECT_EQ(host().Android_GetAppList(), "1\torg.example.Both\tBoth");
  // Neither the bus nor its own command can start it.
  files.Write("services/gone.service", "[D-BUS Service]\nName=org.example.Gone\nExec=/bin/false\n");

  TestBus bus(files.path() + "/services");
  // The object's path is the app's ID with slashes for dots, which is where an activation by the
  // bus looks for it.
  bus.Own("org.example.Mine", "/org/example/Mine");
  UseOnlyEntries();
  StartBareHome();
  EXPECT_EQ(host().Android_GetAppList(),
            "3\torg.example.Both\tBoth\torg.example.Gone\tGone\torg.example.Mine\tMine");
  host().Android_ExecuteApp("org.example.Mine", 0, 0, 0, 0);
  // The call is answered on this thread, so the condition has to run Iterate() itself; without it
  // the request would never arrive.
  EXPECT_TRUE(Eventually([&] { return bus.Iterate(), bus.asked == Texts{"Activate"}; }));
  EXPECT_EQ(ShownToast(), "");
  host().Android_ExecuteApp("org.example.Gone", 0, 0, 0, 0);
  EXPECT_TRUE(Eventually([&] { return Settle(), ShownToast() == "This app could not be started."; }));
  EXPECT_EQ(TakeLog("Warning: the app \"org.example.Gone\" could not be started from " + files.path() +
                    "/apps/org.example.Gone.desktop: the session bus did not start it"),
            1);
  // Nothing on the bus has or serves this name, so the host turns to the entry's own command,
  // which leaves the file.
  host().Android_ExecuteApp("org.example.Both", 0, 0, 0, 0);
  EXPECT_TRUE(Eventually([&] { return std::filesystem::exists(files.path() + "/spawned"); }));
  // A failed start takes no app off the list: "Gone" is still there.
  EXPECT_EQ(host().Android_GetAppList(),
            "3\torg.example.Both\tBoth\torg.example.Gone\tGone\torg.example.Mine\tMine");
}

// A session bus that takes connections and never answers, named for the test's length, with gvfs's modules
// where GIO looks for modules, as on every Debian desktop: any GIO call that loads them then waits on the
// bus.
class DeafBus {
 public:
  // Nothing ever accepts a connection. The kernel completes one to a listening socket by itself,
  // so a client gets as far as sending its greeting and then waits for a reply that does not come.
  explicit DeafBus(const std::string& path) : listener_(socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
    const std::string modules = GVFS_LIBRARIES "/gio/modules";
    EXPECT_TRUE(std::filesystem::exists(modules + "/libgvfsdbus.so")) << "tools/setup.sh unpacks gvfs there";
    // The module needs its library where an installed gvfs keeps it.
    EXPECT_TRUE(dlopen(GVFS_LIBRARIES "/gvfs/libgvfscommon.so", RTLD_NOW | RTLD_GLOBAL)) << dlerror();
    g_setenv("GIO_EXTRA_MODULES", modules.c_str(), true);
    sockaddr_un address{.sun_family = AF_UNIX, .sun_path = {}};
    // The array starts zeroed and its last byte is left alone, so the path ends in a null.
    path.copy(address.sun_path, sizeof(address.sun_path) - 1);
    EXPECT_EQ(bind(listener_.Get(), reinterpret_cast<const sockaddr*>(&address), sizeof(address)), 0);
    EXPECT_EQ(listen(listener_.Get(), 16), 0);
    // Named only once the socket listens; before that a client would be refused at once instead of
    // being kept waiting.
    g_setenv("DBUS_SESSION_BUS_ADDRESS", ("unix:path=" + path).c_str(), true);
  }
  ~DeafBus() { g_unsetenv("DBUS_SESSION_BUS_ADDRESS"); }

 private:
  FileDescriptor listener_;
};

TEST_F(AppsTest, ABusThatNeverAnswersHoldsUpNeitherTheHomeNorAnAppWithAProgram) {
  const std::string ran = files.path() + "/ran-";
  // GIO would make a file of the icon's path, and load gvfs to read it.
  WriteEntry("plain", "Name=Plain\nExec=touch " + ran + "plain\nIcon=" + files.path() + "/plain.png");
  WriteEntry("org.example.Both", "Name=Both\nDBusActivatable=true\nExec=touch " + ran + "both");
  const std::string busOnly = WriteEntry("org.example.Mine", "Name=Mine\nDBusActivatable=true");
  const DeafBus bus(files.path() + "/bus");
  UseOnlyEntries();
  StartBareHome();
  // "Both" is asked for on either side of "Mine", and "plain" needs no bus, so the four starts
  // overlap and a request that waits must not hold back the others. "Both" then runs its command,
  // while "Mine" has none and ends in the toast.
  for (const char* app : {"plain", "org.example.Both", "org.example.Mine", "org.example.Both"})
    host().Android_ExecuteApp(app, 0, 0, 0, 0);
  EXPECT_TRUE(Eventually([&] { return std::filesystem::exists(ran + "plain"); }));
  EXPECT_TRUE(Eventually([&] { return std::filesystem::exists(ran + "both"); }));
  EXPECT_TRUE(Eventually([&] { return Settle(), ShownToast() == "This app could not be started."; }));
  EXPECT_EQ(TakeLog("Warning: the app \"org.example.Mine\" could not be started from " + busOnly +
                    ": the session bus did not start it"),
            1);
  // A later request tries the bus afresh, and gives up as soon.
  std::filesystem::remove(ran + "both");
  host().Android_ExecuteApp("org.example.Both", 0, 0, 0, 0);
  EXPECT_TRUE(Eventually([&] { return std::filesystem::exists(ran + "both"); }));
  // This lists the libraries mapped into the test's own process. A GIO call that loaded its
  // modules would show up here even if it happened not to wait this time.
  std::ifstream maps("/proc/self/maps");
  EXPECT_THAT(std::string(std::istreambuf_iterator<char>(maps), {}),
              testing::Not(testing::HasSubstr("gvfsdbus")));
}

TEST_F(AppsTest, NoticesChangesButKeepsTheItemsOfAnAppThatWasMissingAtTheStart) {
  const std::string leaving = WriteEntry("leaving", "Name=Leaving\nExec=true");
  WriteEntry("renamed", "Name=Old\nExec=true");
  UseOnlyEntries();
  // Of the three dock items "absent" has no entry at all, "leaving" loses its entry while the home
  // runs, and "renamed" keeps its ID under a new name.
  for (const char* app : {"absent", "leaving", "renamed"})
    profile().items.Append(Store::kDock, "", ITEM_APP, app);
  StartBareHome();
  Texts heard;
  On(events().OnPackageAdded, [&](const Texts& ids) { heard.push_back("+" + ids.at(0)); });
  On(events().OnPackageRemoved, [&](const Texts& ids) { heard.push_back("-" + ids.at(0)); });
  On(events().OnPackageChanged, [&](const auto& apps) { heard.push_back(apps.at(0).appName); });

  std::filesystem::remove(leaving);
  WriteEntry("new", "Name=New\nExec=true");
  WriteEntry("renamed", "Name=Renamed\nExec=true");
  EXPECT_TRUE(Eventually([&] { return heard.size() >= 3; }));
  // The changes may arrive in one scan or in several, so their order is left open. A fourth event
  // by now would still fail the comparison.
  EXPECT_THAT(heard, testing::UnorderedElementsAre("-leaving", "+new", "Renamed"));
  // An item goes only when its app was listed and then left. "absent" was not listed in this run,
  // so its item is kept for the day the app returns.
  EXPECT_THAT(Refs(Store::kDock), ElementsAre("absent", "renamed"));

  // The entry now names a program that does not exist, as in the middle of an upgrade. It drops
  // out of the listing, but its file is still there, so it does not count as removed.
  WriteEntry("renamed", "Name=Renamed\nExec=/being/upgraded");
  Rescan();
  EXPECT_THAT(Refs(Store::kDock), ElementsAre("absent", "renamed"));
}

// A store of the first version, which the older releases wrote with every entry named by its file name alone,
// each name given to the first entry of that name in the order of their paths, and the last of them with path
// IDs. Written out here, since the schema of today may change and that store may not.
void WriteFirstVersionStore(const std::string& file, const std::vector<std::string>& statements) {
  // Creates the file but not its folder, which has to exist. The version number goes in with the
  // schema, and it is what marks the store as one to upgrade; the test's rows follow once the
  // tables stand.
  SQLite::Database db(file, SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
  db.exec(R"(
    CREATE TABLE options (key TEXT PRIMARY KEY, value TEXT NOT NULL);
    CREATE TABLE items (id INTEGER PRIMARY KEY AUTOINCREMENT, store TEXT NOT NULL, container TEXT NOT NULL,
                        x INTEGER NOT NULL, y INTEGER NOT NULL, type INTEGER NOT NULL, name TEXT NOT NULL,
                        ref TEXT NOT NULL);
    CREATE INDEX items_by_container ON items (store, container);
    CREATE TABLE objects (serial INTEGER PRIMARY KEY AUTOINCREMENT, id TEXT UNIQUE, type INTEGER NOT NULL,
                          name TEXT NOT NULL, target TEXT NOT NULL);
    CREATE TABLE icons (ref TEXT PRIMARY KEY, icon TEXT NOT NULL);
    CREATE TABLE launcher (app TEXT PRIMARY KEY, position INTEGER NOT NULL);
    CREATE INDEX launcher_by_position ON launcher (position);
    CREATE TABLE uninstalled (app TEXT PRIMARY KEY);
    PRAGMA user_version = 1;
  )");
  for (const std::string& statement : statements) db.exec(statement);
}

TEST_F(AppsTest, AnUpgradedStoreStartsEachAppThatItStartedBeforeAndNoLaterScanRenamesOne) {
  // The user's folder first, as the machine's are. The last version that wrote such a store kept a name that
  // was an app's ID, so "dup" and "foo" start the system's entries; the older rules read "Readme" alone.
  const std::string user = files.path() + "/user", systemA = files.path() + "/a",
                    systemB = files.path() + "/b";
  // Under today's rules this is "sub-dup", and the system's a/dup.desktop is "dup". By the old
  // rule the name went to the first file by path, which is this one, so the upgrade must not
  // simply apply that rule to every name.
  files.Write("user/sub/dup.desktop", "[Desktop Entry]\nType=Application\nName=Mine\nExec=true\n");
  const std::string dup =
      files.Write("a/dup.desktop", "[Desktop Entry]\nType=Application\nName=System's\nExec=true\n");
  files.Write("user/sub/foo.desktop", "[Desktop Entry]\nType=Application\nName=My foo\nExec=true\n");
  const std::string foo =
      files.Write("a/foo.desktop", "[Desktop Entry]\nType=Application\nName=Foo\nExec=true\n");
  files.Write("b/sub/foo.desktop", "[Desktop Entry]\nType=Application\nName=Other foo\nExec=true\n");
  const std::string readme =
      files.Write("b/wine/A/Readme.desktop", "[Desktop Entry]\nType=Application\nName=A\nExec=true\n");
  files.Write("b/wine/B/Readme.desktop", "[Desktop Entry]\nType=Application\nName=B\nExec=true\n");
  std::filesystem::create_directories(files.path() + "/profile");
  const std::string file = files.path() + "/profile/home.db";
  // Names apps in each place that an upgrade has to reach: items of the dock, a desk and a folder,
  // the target of an object, a chosen icon and a launcher position. "Readme" must become
  // "wine-A-Readme" in all of them, while "absent", which fits no entry, stays as it is.
  WriteFirstVersionStore(file, {
                                   "INSERT INTO items VALUES (1, 'dock', '', 1, 0, 0, '', 'dup')",
                                   "INSERT INTO items VALUES (2, 'dock', '', 2, 0, 0, '', 'foo')",
                                   "INSERT INTO items VALUES (3, 'dock', '', 3, 0, 0, '', 'Readme')",
                                   "INSERT INTO items VALUES (4, 'dock', '', 4, 0, 0, '', 'absent')",
                                   "INSERT INTO objects VALUES (1, '9', 6, 'A', 'Readme')",
                                   "INSERT INTO items VALUES (5, 'desk', '1', 1, 1, 6, '', '9')",
                                   "INSERT INTO icons VALUES ('Readme', 'chosen.png')",
                                   "INSERT INTO launcher VALUES ('Readme', 7)",
                                   "INSERT INTO launcher VALUES ('dup', 8)",
                                   "INSERT INTO items VALUES (6, 'desk', '1', 2, 1, 0, '', 'foo')",
                                   "INSERT INTO objects VALUES (2, '10', 4, 'Tools', '')",
                                   "INSERT INTO items VALUES (7, 'desk', '1', 3, 1, 4, '', '10')",
                                   "INSERT INTO items VALUES (8, 'folder', '10', 1, 0, 0, '', 'foo')",
                               });
  options.appFolders = {user, systemA, systemB};
  options.sampleApps = false;
  // Each app item of the dock, the desk and the folder, with the file that its start reads.
  const auto started = [&] {
    std::vector<std::string> entries;
    for (const auto& [store, container] :
         {std::pair{Store::kDock, ""}, std::pair{Store::kDesk, "1"}, std::pair{Store::kFolder, "10"}}) {
      for (const StoredItem& item : profile().items.List(store, container)) {
        // The items of other types refer to an object, such as "9" or "10", and not to an app.
        if (item.type != ITEM_APP) continue;
        const App* app = host().apps.Find(item.ref);
        entries.push_back(item.ref + (app ? "=" + app->entryFile : ""));
      }
    }
    return entries;
  };
  // The old store and the app folders have to be in place by now, since this is where the profile
  // on disk comes into use and the names are brought up to date.
  KeepProfileOnDisk();
  const std::vector<std::string> upgraded{"dup=" + dup, "foo=" + foo, "wine-A-Readme=" + readme,
                                          "absent",     "foo=" + foo, "foo=" + foo};
  EXPECT_EQ(started(), upgraded);
  EXPECT_EQ(profile().objects.Find("9")->target, "wine-A-Readme");
  EXPECT_EQ(profile().objects.ChosenIcon("wine-A-Readme"), "chosen.png");
  EXPECT_EQ(profile().LauncherPositions(), (std::map<std::string, int>{{"dup", 8}, {"wine-A-Readme", 7}}));
  // Read through a connection of its own, so it shows what has reached the file. At version 2 the
  // next opening finds nothing left to rename.
  EXPECT_EQ(SQLite::Database(file).execAndGet("PRAGMA user_version").getInt(), 2);

  // A folder that is away, as a disk that is not mounted, renames nothing, at the start or at a scan.
  std::filesystem::rename(systemA, systemA + ".away");
  Reopen();
  Rescan();
  // With folder "a" away, the old rule would lead "foo" to the user's file, whose ID is "sub-foo".
  // The item has to keep its name, or it would start another program once the folder is back.
  EXPECT_THAT(Refs(Store::kDock), ElementsAre("dup", "foo", "wine-A-Readme", "absent"));
  std::filesystem::rename(systemA + ".away", systemA);
  Reopen();
  EXPECT_EQ(started(), upgraded);
}

TEST_F(AppsTest, ASystemIconReachesTheEngineAndAMissingOrBrokenOneGivesTheDefault) {
  const std::string icon = files.path() + "/icon.png";
  std::filesystem::copy_file(BundledRoot() + BundledIcon("music"), icon);
  std::ostringstream content;
  content << std::ifstream(icon, std::ios::binary).rdbuf();
  const std::string good = content.str();
  // Half of a good image: its header still reads well, and only drawing it shows that the rest is
  // missing.
  const std::string cut = files.Write("cut.png", good.substr(0, good.size() / 2));
  // 5000 x 5000, as its header says.
  const std::string huge = files.Write(
      "huge.png", good.substr(0, 16) + std::string("\0\0\x13\x88\0\0\x13\x88", 8) + good.substr(24));
  // The ID itself ends in ".png", which must not be mistaken for the name of an image.
  WriteEntry("own.png", "Name=A\nExec=true\nIcon=" + icon);
  WriteEntry("none", "Name=B\nExec=true\nIcon=no-such-icon");
  WriteEntry("cut", "Name=C\nExec=true\nIcon=" + cut);
  WriteEntry("huge", "Name=D\nExec=true\nIcon=" + huge);
  UseOnlyEntries();
  // Takes the engine's way to an icon: the host gives a name, ".icn" is added, and the paths
  // resolve that to a real file. Empty when they find none.
  const auto file = [&](const char* app) {
    return engine.GetPaths().Resolve(host().Android_GetAppIcon(app) + ".icn").value_or("");
  };
  EXPECT_EQ(file("own.png"), icon);
  for (const char* app : {"none", "cut", "huge"})
    EXPECT_THAT(file(app), testing::EndsWith("/default.png")) << app;
  EXPECT_EQ(TakeLog("Warning: the app \"cut\" shows the default icon, since " + cut + " cannot be drawn"), 1);
  // 5000 pixels a side is over the limit of 4096, so this line can give a reason that the one for
  // the cut file does not have.
  EXPECT_EQ(TakeLog("Warning: the app \"huge\" shows the default icon, since " + huge +
                    " cannot be drawn: it is larger than 4096 pixels a side"),
            1);

  // Not told again while the file stays as it is, and seen as soon as an upgrade mends it.
  Rescan();
  EXPECT_THAT(file("cut"), testing::EndsWith("/default.png"));
  files.Write("cut.png", good);
  // No rescan comes before this, so the file must be looked at again when the icon is asked for,
  // and a verdict on its old content must not be kept.
  EXPECT_EQ(file("cut"), cut);
}

TEST_F(AppsTest, UninstallingASampleEmptiesEveryStoreOfItForGood) {
  KeepProfileOnDisk();
  const std::string app = SampleAppID("music");
  const std::string shortcut = profile().objects.Add({.type = ITEM_SHORTCUT, .target = app});
  PutOnDesk(1, 1, 1, ITEM_SHORTCUT, shortcut);
  // Together with the shortcut on the desk, this puts the sample into four stores, and the
  // uninstalling has to clear them all.
  for (Store store : {Store::kDock, Store::kFolder, Store::kExtra})
    profile().items.Append(store, "", ITEM_APP, app);
  StartBareHome();
  Texts removed;
  On(events().OnShortcutRemoved, [&](const Texts& ids) { removed = ids; });

  host().Android_UninstallPackage(app);
  Choose({"Cancel"});
  EXPECT_TRUE(host().Android_IsInstalledPackage(app));
  // Given the shortcut's ID, the host uninstalls the app that the shortcut points to. The refusal
  // before it shows that nothing is removed until the prompt is confirmed.
  host().Android_UninstallPackage(shortcut);
  Choose({"Uninstall"});
  EXPECT_THAT(removed, ElementsAre(shortcut));

  // The profile is on disk, so reopening reads back what was written there. A sample that was only
  // dropped from memory would return at this point.
  Reopen();
  EXPECT_FALSE(host().Android_IsInstalledPackage(app));
  EXPECT_EQ(profile().items.CountShowing(app) + profile().items.CountShowing(shortcut), 0);
}

TEST_F(AppsTest, ASamplesCardPausesTheHomeUntilHomeOrBack) {
  StartBareHome();
  Texts heard;
  On(events().OnPause, [&] { heard.push_back("pause"); });
  On(events().OnResume, [&] { heard.push_back("resume"); });
  On(events().OnKeyDown, [&] { heard.push_back("key"); });
  for (int key : {KEY_HOME, KEY_BACK}) {
    host().Android_ExecuteApp(APP_ID_PHONE, 10, 10, 80, 80);
    Settle();
    EXPECT_TRUE(Find("HostCard").IsShown());
    EXPECT_EQ(Find("HostCardName").GetText(), "Phone");
    // A long press on the home would open a prompt; with the card in front it must not get through
    // to the home.
    Hold({240, 600});
    Up();
    EXPECT_EQ(PromptTitle(), "");
    PressKey(key);
    Settle();
    EXPECT_FALSE(Find("HostCard").IsShown());
  }
  // With the card closed, Back reaches the home again. This is the only "key" heard, so the Back
  // that closed the card was used up by it.
  PressKey(KEY_BACK);
  EXPECT_THAT(heard, ElementsAre("pause", "resume", "pause", "resume", "key"));
}

// At twice the scale an icon of 72 units is 144 pixels.
TEST(IconTheme, CountsTheScaleOfASubfolderAndPrefersAVectorToShrinkingMuch) {
  const TemporaryFolder base;
  base.Write("mine/index.theme",
             "[Icon Theme]\nDirectories=64,48@2,256,72@2,scalable,512\n"
             "[64]\nSize=64\nType=Fixed\n[48@2]\nSize=48\nScale=2\n[256]\nSize=256\n"
             "[72@2]\nSize=72\nScale=2\nType=Threshold\n"
             "[scalable]\nSize=128\nMinSize=8\nMaxSize=512\nType=Scalable\n[512]\nSize=512\n");
  // The first folder of each case has to win. For 144 pixels, 48@2 gives 96 and needs less
  // enlarging than 64; the scalable one covers 8 to 512 and beats shrinking from 256; 72@2 is
  // exactly 144; and 256 is nearer than 512.
  const std::pair<const char*, std::vector<std::string>> cases[] = {
      {"double", {"48@2", "64"}},
      {"vector", {"scalable", "256"}},
      {"exact", {"72@2", "256", "scalable"}},
      {"large", {"256", "512"}},
  };
  for (const auto& [icon, folders] : cases) {
    // Empty files will do, since the search goes by names and by what the index says, not by
    // content.
    for (const std::string& folder : folders) base.Write("mine/" + folder + "/" + icon + ".png", "");
  }
  IconTheme theme({base.path()}, "mine");
  for (const auto& [icon, folders] : cases)
    EXPECT_EQ(theme.Find(icon), base.path() + "/mine/" + folders.front() + "/" + icon + ".png") << icon;
}

TEST(IconTheme, PrefersTheThemeThenItsParentsAndTheSizeThatNeedsNoEnlarging) {
  const TemporaryFolder base;
  const std::string sizes = "Directories=48,256\n[48]\nSize=48\n[256]\nSize=256\n";
  // The theme also names itself as a parent, which must not send the search round in a circle.
  base.Write("mine/index.theme", "[Icon Theme]\nInherits=mine,parent\n" + sizes);
  base.Write("parent/index.theme", "[Icon Theme]\n" + sizes);
  // This file and the next are there to lose: "both" also exists at 256, which need not be
  // enlarged, and "small" exists in the theme itself, which goes before a parent even when the
  // parent's size fits better.
  base.Write("mine/48/both.png", "");
  base.Write("parent/256/small.png", "");
  // "inherited" is found only in the parent, and "loose.xpm" lies in the base folder outside any
  // theme and is asked for with its ending. A name that is nowhere gives an empty path.
  const std::pair<const char*, std::string> cases[] = {
      {"both", base.Write("mine/256/both.png", "")},
      {"small", base.Write("mine/48/small.png", "")},
      {"inherited", base.Write("parent/48/inherited.svg", "")},
      {"loose.xpm", base.Write("loose.xpm", "")},
      {"none", ""},
  };
  IconTheme theme({base.path()}, "mine");
  for (const auto& [icon, file] : cases) EXPECT_EQ(theme.Find(icon), file);
}

// A folder that no theme lists is never read, and watching it would cost the user's budget of watches.
TEST(IconTheme, NamesAsSourcesOnlyTheFoldersThatItReads) {
  const TemporaryFolder base;
  base.Write("mine/index.theme",
             "[Icon Theme]\nInherits=parent\nDirectories=48,gone\n[48]\nSize=48\n[gone]\nSize=8\n");
  base.Write("mine/48/a.png", "");
  base.Write("mine/unlisted/b.png", "");
  base.Write("other/index.theme", "[Icon Theme]\nDirectories=48\n[48]\nSize=48\n");
  base.Write("other/48/c.png", "");
  IconTheme theme({base.path()}, "mine");
  const std::vector<std::string> sources = theme.Sources();
  const auto named = [&](const std::string& folder) {
    return std::count(sources.begin(), sources.end(), base.path() + folder) > 0;
  };
  // "/parent" and "/hicolor" do not exist here and are named all the same, so that a theme
  // installed later can be noticed. The latter is in no Inherits line: it is the fallback that
  // every theme has.
  for (const char* folder : {"", "/mine", "/mine/48", "/parent", "/hicolor"})
    EXPECT_TRUE(named(folder)) << folder;
  // "gone" is listed by the theme but has no folder, and "other" is a whole theme that "mine" does
  // not inherit from.
  for (const char* folder : {"/mine/unlisted", "/mine/gone", "/other", "/other/48"})
    EXPECT_FALSE(named(folder)) << folder;
}

}  // namespace
}  // namespace orvanta
