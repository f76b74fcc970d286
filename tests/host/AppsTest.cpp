#include <chrono>
#include <filesystem>
#include <thread>

#include "HostFixture.h"
#include "engine/Encoding.h"
#include "engine/Paths.h"
#include "host/SampleApps.h"

namespace orvanta {
namespace {

using testing::ElementsAre;

class AppsTest : public HostFixture {
 protected:
  std::string WriteEntry(const std::string& id, const std::string& lines) {
    return files.Write("apps/" + id + ".desktop", "[Desktop Entry]\nType=Application\n" + lines + "\n");
  }
  void UseOnlyEntries() {
    options.appFolders = {files.path() + "/apps"};
    options.sampleApps = false;
    Reopen();
  }
  // For what another process or thread does.
  bool Eventually(const std::function<bool()>& done) {
    for (int tries = 0; tries < 3000 && !done(); ++tries) {
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
      AfterStep();
    }
    return done();
  }
};

TEST_F(AppsTest, ListsTheEntriesAMenuShouldShowWhateverTheirNames) {
  WriteEntry("b", "Name=beta\\t\"%s\"\\nline\nExec=true");
  WriteEntry("sub/한글", "Name=메모 😀\nExec=true");
  WriteEntry("z", "Name=Alpha\nExec=true");
  WriteEntry("hidden", "Name=H\nExec=true\nNoDisplay=true");
  WriteEntry("missing", "Name=M\nExec=/no/such/program");
  files.Write("apps/junk.desktop", "\xff\xfe not a key file");
  UseOnlyEntries();
  EXPECT_EQ(host().Android_GetAppList(), "3\tz\tAlpha\tb\tbeta \"%s\" line\t한글\t" + Utf8ToCp949("메모 😀"));
  EXPECT_EQ(host().Android_GetLauncherItemIndex("b"), 2);
  EXPECT_FALSE(host().Android_IsUninstallablePackage("b"));
}

TEST_F(AppsTest, StartsAProgramWithoutAShellAndCountsItWhileItRuns) {
  WriteEntry("touch", "Name=Touch\nExec=touch " + files.path() + "/a;b");
  WriteEntry("sleep", "Name=Sleep\nExec=sleep 60");
  UseOnlyEntries();
  StartBareHome();
  host().Android_ExecuteApp("touch", 0, 0, 0, 0);
  host().Android_ExecuteApp("sleep", 0, 0, 0, 0);
  EXPECT_TRUE(Eventually([&] { return host().apps.Running() == Texts{"sleep"}; }));
  EXPECT_TRUE(std::filesystem::exists(files.path() + "/a;b"));

  host().Android_StartRunningTaskManager();
  Choose({"Sleep"});
  EXPECT_TRUE(Eventually([&] { return host().Android_GetRunningTaskCount() == 0; }));
}

TEST_F(AppsTest, NoticesChangesButKeepsTheItemsOfAnAppThatWasMissingAtTheStart) {
  const std::string leaving = WriteEntry("leaving", "Name=Leaving\nExec=true");
  WriteEntry("renamed", "Name=Old\nExec=true");
  UseOnlyEntries();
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
  EXPECT_THAT(heard, testing::UnorderedElementsAre("-leaving", "+new", "Renamed"));
  EXPECT_THAT(Refs(Store::kDock), ElementsAre("absent", "renamed"));

  WriteEntry("renamed", "Name=Renamed\nExec=/being/upgraded");
  host().apps.Rescan();
  EXPECT_THAT(Refs(Store::kDock), ElementsAre("absent", "renamed"));
}

TEST_F(AppsTest, ASystemIconReachesTheEngineAndAMissingOneGivesTheDefault) {
  const std::string icon = files.path() + "/icon.png";
  std::filesystem::copy_file(BundledRoot() + BundledIcon("music"), icon);
  WriteEntry("own.png", "Name=A\nExec=true\nIcon=" + icon);
  WriteEntry("none", "Name=B\nExec=true\nIcon=no-such-icon");
  UseOnlyEntries();
  const auto file = [&](const char* app) {
    return engine.GetPaths().Resolve(host().Android_GetAppIcon(app) + ".icn").value_or("");
  };
  EXPECT_EQ(file("own.png"), icon);
  EXPECT_THAT(file("none"), testing::EndsWith("/default.png"));
}

TEST_F(AppsTest, UninstallingASampleEmptiesEveryStoreOfItForGood) {
  KeepProfileOnDisk();
  const std::string app = SampleAppID("music");
  const std::string shortcut = profile().objects.Add({.type = ITEM_SHORTCUT, .target = app});
  PutOnDesk(1, 1, 1, ITEM_SHORTCUT, shortcut);
  for (Store store : {Store::kDock, Store::kFolder, Store::kExtra})
    profile().items.Append(store, "", ITEM_APP, app);
  StartBareHome();
  Texts removed;
  On(events().OnShortcutRemoved, [&](const Texts& ids) { removed = ids; });

  host().Android_UninstallPackage(app);
  Choose({"Cancel"});
  EXPECT_TRUE(host().Android_IsInstalledPackage(app));
  host().Android_UninstallPackage(shortcut);
  Choose({"Uninstall"});
  EXPECT_THAT(removed, ElementsAre(shortcut));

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
    Hold({240, 600});
    Up();
    EXPECT_EQ(PromptTitle(), "");
    PressKey(key);
    Settle();
    EXPECT_FALSE(Find("HostCard").IsShown());
  }
  PressKey(KEY_BACK);
  EXPECT_THAT(heard, ElementsAre("pause", "resume", "pause", "resume", "key"));
}

TEST(IconTheme, PrefersTheThemeThenItsParentsAndTheSizeThatNeedsNoEnlarging) {
  const TemporaryFolder base;
  const std::string sizes = "Directories=48,256\n[48]\nSize=48\n[256]\nSize=256\n";
  base.Write("mine/index.theme", "[Icon Theme]\nInherits=mine,parent\n" + sizes);
  base.Write("parent/index.theme", "[Icon Theme]\n" + sizes);
  base.Write("mine/48/both.png", "");
  base.Write("parent/256/small.png", "");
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

}  // namespace
}  // namespace orvanta
