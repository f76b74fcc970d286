// What the monkey has found, each by the shortest way there.
#include <gmock/gmock.h>

#include <map>

#include "folders/TextDesk.h"
#include "monkey/Inspection.h"
#include "support/HomeFixture.h"

namespace orvanta {
namespace {

using testing::IsEmpty;

// Drives a whole home through scripted touches and checks what they leave behind. What a test
// needs in its options or store is put there before StartHome, and the touches follow. Several
// tests act while the finger is still down, because the state they are after exists only in the
// middle of a gesture. All but the first two end in ExpectAllAtRest, which expects both
// inspections to answer no line.
class FindingsTest : public HomeFixture {
 protected:
  void ExpectAllAtRest() {
    // Settling comes first because the inspections take a half-finished animation for a fault: an
    // icon outside a desk at scale 1.1 would be listed as scaled.
    Settle();
    EXPECT_THAT(FindStuckParts(home()), IsEmpty());
    EXPECT_THAT(FindDisagreements(home(), host()), IsEmpty());
  }

  void EnterOtherHome() {
    home().SetHomeMode(HOME_MODE_ANOTHER);
    Settle();
  }

  void ApplyTheme(const std::string& theme) {
    host().settings.ApplyTheme(theme);
    Settle();
  }

  LayerRef Phone() { return Find(std::string("App_") + APP_ID_PHONE); }
};

TEST_F(FindingsTest, NoThemeKeepsTheUserInTheOtherHome) {
  StartHome("room2d");
  EnterOtherHome();
  ApplyTheme("classic");
  // An assertion, since the tap below would prove nothing if the theme had already led the user
  // back.
  ASSERT_EQ(home().homeMode, HOME_MODE_ANOTHER);
  Tap(CenterOf(Find("Home")));
  EXPECT_EQ(home().homeMode, HOME_MODE_NORMAL);

  EnterOtherHome();
  ApplyTheme("paged");
  EXPECT_EQ(home().homeMode, HOME_MODE_NORMAL) << "this theme has no other home";
}

TEST_F(FindingsTest, EveryThemeShowsTheBuiltInWidgetsOfTheStarterHomeAtMostOnce) {
  options.starterHome = true;
  Reopen();
  StartHome();
  for (const std::string& theme : host().settings.BundledThemes()) {
    ApplyTheme(theme);
    std::map<std::string, int> shown;
    for (const LayerRef& layer : LayersIn(home().mainPage)) {
      const HomeItem* item = layer.Find<HomeItem>();
      // A widget layer without an item ID is left out of the count.
      if (item && item->refItemType == ITEM_EXT_WIDGET && !item->refItemID.empty())
        ++shown[item->refItemAppID];
    }
    // A widget that was not met reads as 0 here, so a missing clock fails while a missing search
    // widget passes.
    EXPECT_EQ(shown[WIDGET_ID_CLOCK], 1) << theme;
    EXPECT_LE(shown[WIDGET_ID_SEARCH], 1) << theme;
  }
}

TEST_F(FindingsTest, AMoveThatThePickingUpOfAnIconCaughtGoesOn) {
  PutOnDesk(1, 4, 1, ITEM_APP, APP_ID_CONTACTS);
  PutOnDesk(1, 4, 2, ITEM_APP, APP_ID_PHONE);
  StartHome();
  const LayerRef phone = Phone();
  Hold(CenterOf(Find(std::string("App_") + APP_ID_CONTACTS)));
  // The frames run until the phone icon has made way to x 400 or less; the limit on the engine's
  // clock ends the loop if it stays put.
  MoveTo({475, 150});
  while (CenterOf(phone).x > 400 && engine.Now() < 10000) RunFrames();
  Up();
  // No Settle may come before this hold, or the icon would finish its move instead of being caught
  // in it.
  Hold(CenterOf(phone));
  ASSERT_EQ(engine.GetDraggingObject(), phone);
  Up();
  ExpectAllAtRest();
}

TEST_F(FindingsTest, AnIconInARoomThatIsHeldStillShrinksBackAfterItsDrag) {
  PutOnDesk(1, 2, 2, ITEM_APP, APP_ID_PHONE);
  profile().SetOption("common:UseAnimation", "false");
  StartHome("room3d");
  Hold(CenterOf(Phone()));
  Wait(500);
  // Shows that the icon was enlarged at all; otherwise its shrinking back could not be told from
  // never having grown.
  EXPECT_GT(Phone().GetScale().x, 1);
  Up();
  ExpectAllAtRest();
}

TEST_F(FindingsTest, AHandleThatIsReloadedUnderTheFingerLeavesTouchesBounded) {
  StartHome();
  Down(CenterOf(Find("Drawer")));
  // The signal has to fall between Down and Up, while the handle is still pressed.
  Signal(AGENT_THEME_APPLIED);
  Up();
  ExpectAllAtRest();
}

TEST_F(FindingsTest, AnIconBeneathTheOneThatIsPickedUpLosesItsTint) {
  StartHome("paged");
  Tap(CenterOf(Find("ModeIconLayer")));
  Settle();
  // As while one glides away to the next page.
  const LayerRef alarm = Find("App_org.orvanta.alarm");
  Find("LauncherController").FindLayer("App_org.orvanta.weather").SetWorldPosition(alarm.GetWorldPosition());
  Hold(CenterOf(alarm));
  ASSERT_TRUE(engine.GetDraggingObject());
  Up();
  ExpectAllAtRest();
}

TEST_F(FindingsTest, ALongPressOnTwoIconsOfTheLauncherLiftsOnlyTheOneThatIsMoved) {
  StartHome("paged");
  Tap(CenterOf(Find("ModeIconLayer")));
  Settle();
  for (int command : {OPTIONMENU_COMMAND_LAUNCHER_SORTBYPOSITION, OPTIONMENU_COMMAND_LAUNCHER_UNINSTALL}) {
    host().menus.SendCommand(command);
    Settle();
  }
  const LayerRef alarm = Find("App_org.orvanta.alarm");
  Hold(CenterOf(alarm));
  ASSERT_EQ(engine.GetDraggingObject(), alarm);
  // As when the long press goes on to an icon beneath, from a page that rests in a transition's slot.
  Find("App_org.orvanta.books").Send(ON_LONG_PRESS);
  Up();
  ExpectAllAtRest();
}

TEST_F(FindingsTest, ALongPressOnTwoEntriesOfTheTextDeskPicksUpOne) {
  for (const char* widget : {WIDGET_ID_CLOCK, WIDGET_ID_SEARCH})
    profile().items.Append(Store::kExtra, TextDesk::CONTAINER_TEXT_DESK, ITEM_EXT_WIDGET, widget);
  StartHome("folders");
  const LayerRef clock = Find(WIDGET_ID_CLOCK);
  // Down rather than Hold, so that the other widget's drag is in place before the long press is
  // sent by hand.
  Down(CenterOf(clock));
  // As when another part's drag takes the touch in the same long press.
  ASSERT_TRUE(engine.SetDraggingObject(Find(WIDGET_ID_SEARCH)));
  clock.Send(ON_LONG_PRESS);
  Up();
  ExpectAllAtRest();
}

TEST_F(FindingsTest, ALauncherLoadedWhileWritesFailShowsTheStoredOrderOnceTheyWork) {
  options.starterHome = true;
  Reopen();
  profile().SetOption(OPTION_ICON_SORT_KIND, OPT_SORT_BY_POSITION);
  StartHome("paged");
  // SQLite now refuses writes but still answers reads. This comes after StartHome and before the
  // launcher is opened, so that only the launcher's loading meets the failure.
  profile().db.Query("PRAGMA query_only = ON");
  Tap(CenterOf(Find("ModeIconLayer")));
  Settle();
  // Apps that cannot be given a launcher position all have the same one.
  EXPECT_GT(TakeLog("Error: Duplicated index"), 0);
  profile().db.Query("PRAGMA query_only = OFF");
  Wait(500);
  ExpectAllAtRest();
}

}  // namespace
}  // namespace orvanta
