/*
 * Feeds agent signals, package lists, menu commands and sensor tilts to a running home and checks
 * which events come out, in what order and with what values. The fixture attaches a note to the
 * events, so a test reads the outcome as a list of short texts. Some tests also look at appList,
 * which a package list, a sort command or a change of launcher type fills anew.
 */
#include "CoreFixture.h"

namespace orvanta {
namespace {

class Signals : public CoreFixture {
 protected:
  explicit Signals(HomeAppConfig config = {}) : CoreFixture(std::move(config)) {
    // The notes are attached after Start, so what start-up itself raises is not recorded.
    Start();
    HomeApplicationEvents& events = home->events;
    Note(events.OnSettingChanged, "setting");
    Note(events.OnBeforeUpdateAppList, "before");
    Note(events.OnPause, "pause");
    Note(events.OnResume, "resume");
    Note(events.OnUpdateMissedBadge, "badge");
    Note(events.OnAnimationPause, "still");
    Note(events.OnAnimationResume, "animate");
    Note(events.OnSensorOrientationChanged, "turned");
    Note(events.OnSensorAccelerometerChanged, "shaken");
    Note(events.OnPackageAdded, "added");
    Note(events.OnPackageRemoved, "removed");
    Note(events.OnPackageChanged, "changed");
    Note(events.OnShortcutRemoved, "shortcuts");
    Note(events.OnLauncherOptionMenuClick, "command");
  }

  void SendApps(const std::string& list) {
    home->Android_OnAgentChangedWithString(AGENT_UPDATE_PACKAGE_LIST, list);
  }
  std::string AppIDs() const {
    std::string ids;
    for (const AppListEntry& app : home->appList) ids += app.id;
    return ids;
  }
  void StorePositions(int a, int b, int c) {
    for (const auto& [id, position] : {std::pair{"a", a}, {"b", b}, {"c", c}}) {
      host->Android_UpdateLauncherItemIndex(id, position);
    }
  }
};

// Signals 30, 80 and 90 force the wallpaper scene while 31 and 40 just load it, and 32 reaches the
// listeners as setting 41. Signal 41 announces an update of the app list, yet the list stays empty
// until a package list has come in.
TEST_F(Signals, EachPlainSignalHasItsEvents) {
  const std::string reload = "force wallpaper.qvf", refresh = "load wallpaper.qvf";
  const std::pair<int, Lines> cases[] = {
      {10, {}},
      {13, {"resume"}},
      {15, {"pause"}},
      {30, {reload, "setting 30"}},
      {31, {refresh, "setting 31"}},
      {32, {"setting 41"}},
      {40, {refresh, "setting 40"}},
      {41, {"before", "setting 41"}},
      {42, {"setting 42"}},
      {43, {}},
      {45, {"setting 45"}},
      {46, {"setting 46"}},
      {60, {"still"}},
      {61, {"animate"}},
      {80, {reload}},
      {90, {reload, "setting 90"}},
      {200, {"turned"}},
      {201, {"shaken"}},
  };
  for (const auto& [signal, expected] : cases) {
    Signal(signal);
    EXPECT_EQ(TakeNotes(), expected) << signal;
  }
  EXPECT_TRUE(home->appList.empty()) << "the package list has not arrived";
}

struct SignalsWithoutPowerSaving : Signals {
  SignalsWithoutPowerSaving() : Signals({.enablePowerSaving = false}) {}
};

TEST_F(SignalsWithoutPowerSaving, AnimationsAreNeverPaused) {
  Signal(AGENT_ANIMATION_PAUSE);
  Signal(AGENT_ANIMATION_RESUME);
  EXPECT_EQ(TakeNotes(), Lines());
}

TEST_F(Signals, BadgesFollowChangedCountsAndNestedSignalsAreDropped) {
  home->events.OnResume.RegisterEventHandler(home->mainPage, [this] {
    Signal(AGENT_RECEIVESMS);
    Signal(AGENT_RECEIVESMS);
  });
  // The badge is noted once although resume is noted twice, as the count of 2 is a change only the
  // first time.
  host->device.SetMissed(kMissedCalls, 2);
  Signal(AGENT_RESUME);
  EXPECT_EQ(TakeNotes(), (Lines{"resume", "badge 72", "resume"}));
}

// The count comes first, then the items, with tabs between. Signals 21 and 22 ignore the count, so
// 1 still gives [a][b]. Signal 23 reads pairs by it: 1 drops the second pair, 2 fills the missing
// one with [=], and -4 gives none. A count of 1e300 has to be cut down before use, here to two
// pairs. The %s must come through as plain text.
TEST_F(Signals, ListsAreReadWhateverTheirCountSays) {
  const struct {
    int signal;
    const char* list;
    Lines expected;
  } cases[] = {
      {21, "1\t\ta\tb\t", {"before", "added [a][b]"}},
      {22, "x\t%s", {"before", "removed [%s]"}},
      {22, "\t", {"before"}},
      {23, "1\ta\tA\tb\tB", {"before", "changed [a=A]"}},
      {23, "2\ta\tA", {"before", "changed [a=A][=]"}},
      {23, "1e300\ta", {"before", "changed [a=][=]"}},
      {23, "-4\ta\tA", {"before", "changed "}},
      {24, "1\t9", {"shortcuts [9]"}},
      {25, "1\t9", {}},
  };
  for (const auto& [signal, list, expected] : cases) {
    home->Android_OnAgentChangedWithString(signal, list);
    EXPECT_EQ(TakeNotes(), expected) << signal << " " << list;
  }
  EXPECT_EQ(TakeLog("Error: Invalid items string."), 1);
}

TEST_F(Signals, TheAppListIsInPositionOrderOnlyForThePagedLauncher) {
  // The count is beyond a 32-bit int, and still three apps are read. Positions 7, 2 and 5 for a, b
  // and c sort to b, c, a, while alphaIndex keeps the alphabetical place, 1 for a.
  const std::string list = "99999999999\ta\tA\tb\tB\tc\tC";
  StorePositions(7, 2, 5);
  StoreOption(OPTION_ICON_SORT_KIND, OPT_SORT_BY_POSITION);
  home->SetLauncherType(LC_TYPE_DOCKMENU);
  SendApps(list);
  EXPECT_EQ(AppIDs(), "bca");
  EXPECT_EQ(home->appList.back().name, "A");
  EXPECT_EQ(home->appList.back().alphaIndex, 1);

  home->SetLauncherType(LC_TYPE_DRAWER);
  EXPECT_GT(home->appList.size(), 20u) << "rebuilt from the host's own list";
  SendApps(list);
  EXPECT_EQ(AppIDs(), "abc");
}

TEST_F(Signals, ARepairMovesAppsThatShareAPosition) {
  StorePositions(1, 1, 2);
  SendApps("3\ta\tA\tb\tB\tc\tC");
  // The app a keeps 1 and c keeps 2, so b, the second one at 1, moves to the next free position,
  // 3.
  home->FixAppIndexes();
  EXPECT_EQ(host->context.profile.LauncherPositions(),
            (std::map<std::string, int>{{"a", 1}, {"b", 3}, {"c", 2}}));
}

TEST_F(Signals, ASortCommandRebuildsTheListBeforeItIsPassedOn) {
  host->Android_UpdateLauncherItemIndex(APP_ID_PHONE, 1);
  home->Android_OnLauncherOptionMenu(OPTIONMENU_COMMAND_LAUNCHER_SORTBYPOSITION);
  EXPECT_EQ(home->appList.at(0).id, APP_ID_PHONE);
  EXPECT_EQ(TakeNotes(), (Lines{"before", "command 13"}));

  home->Android_OnLauncherOptionMenu(OPTIONMENU_COMMAND_LAUNCHER_SORTBYNAME);
  EXPECT_EQ(home->appList.at(0).name, "Alarm");
  EXPECT_EQ(TakeRequests(), Lines{"Android_RequestToast 7"});
}

TEST_F(Signals, ASensorThatIsOnRestsDuringAPause) {
  home->EnableOrientationSensor(true);
  Signal(AGENT_PAUSE);
  // This tilt falls into the pause and is lost; only the one after the resume is noted as turned.
  host->device.Tilt(10, 10);
  Signal(AGENT_RESUME);
  host->device.Tilt(20, 20);
  EXPECT_EQ(TakeNotes(), (Lines{"pause", "resume", "turned"}));
}

}  // namespace
}  // namespace orvanta
