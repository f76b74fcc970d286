/*
 * Drives the paged launcher through a complete home with gestures, keys, menu commands and changes
 * to the installed apps, and checks the icons, the page count, the dock and the stored positions.
 * A test starts the home, opens the launcher and may then enter a mode for moving or removing
 * icons. Open, Turn, DropAt and Command wait after their input, since the checks read layers that
 * may still be moving. Pages and places count from 1 with sixteen places to a page, so position 33
 * is the first place of the third page.
 */
#include "LauncherFixture.h"
#include "home/HomeAppUtil.h"
#include "launcher/DockMenu.h"
#include "launcher/LauncherController.h"
#include "toolkit/ScreenIndicator.h"

namespace orvanta {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::EndsWith;
using testing::IsEmpty;
using testing::Not;

// The themes written in the tests put their mode icon 168 right of and 350 below the centre of 480
// x 800, which is this point.
constexpr Vec2 kModeIcon{408, 750};
constexpr Vec2 kBin{240, 750};
constexpr Vec2 kLeftEdge{20, 400};
constexpr Vec2 kRightEdge{460, 400};

// The screen point of a place on a page, from 1, a little off its centre and clear of the edges.
Vec2 Place(int place) { return {90.0f + (place - 1) % 4 * 100, 180.0f + (place - 1) / 4 * 140}; }

class PagedLauncherTest : public LauncherFixture {
 protected:
  // The controller has to be the first layer of the drawer's page.
  Ref<LauncherController> controller() { return home().inlineDrawer.GetInlineCurrentPage().GetLayer(0); }
  Ref<DockMenu> dock() { return home().dockMenu; }
  int Page() { return controller()->CurrentLauncherIndex; }
  int Dots() { return Ref<ScreenIndicator>(Find("LauncherIndicator"))->PageCount; }
  // An app without a stored position makes at() throw, so a test sorts by position or stores one
  // first.
  int PositionOf(const std::string& name) { return profile().LauncherPositions().at(IdOf(name)); }

  // The same tap opens and closes the launcher, so a second call closes it.
  void Open() {
    Tap(kModeIcon);
    Settle();
  }
  void StartAndOpen() {
    StartHome("paged");
    Open();
  }
  void StartEditing() {
    StartAndOpen();
    // Icons move only in position order; in name order, a hold in the edit mode just asks for a
    // toast.
    Command(OPTIONMENU_COMMAND_LAUNCHER_SORTBYPOSITION);
    Command(OPTIONMENU_COMMAND_LAUNCHER_EDIT);
  }
  // A positive distance drags to the right and brings in the page before; 200 goes from x 140 to
  // 340.
  void Turn(float distance) {
    Swipe({240 - distance / 2, 310}, {240 + distance / 2, 310});
    Wait(1000);
  }
  // Keeps the dragged icon at the edge until the next page rests, and looks at every frame where it is.
  void DwellAt(Vec2 edge) {
    const int from = Page();
    MoveTo(edge);
    // Taken after the move to the edge, so the loop compares the icon with its place there. If no
    // page comes within 120 frames, the loop ends without a failure, and the caller has to check
    // the page.
    const Vec2 held = CenterOf(engine.GetDraggingObject());
    for (int frame = 0; frame < 120 && Page() == from; ++frame) {
      RunFrames();
      ASSERT_LT((CenterOf(engine.GetDraggingObject()) - held).Length(), 1) << "frame " << frame;
    }
  }
  void DropAt(Vec2 point) {
    MoveTo(point);
    Up();
    Wait(1500);
  }
};

TEST_F(PagedLauncherTest, TheDockMenuOpensAndClosesItAndStartsItsThreeApps) {
  StartHome("paged");
  host().device.SetMissed(kMissedCalls, 4);
  Settle();
  EXPECT_THAT(ShownApps(), IsEmpty());
  EXPECT_EQ(BadgeOf(Find("IconLayer1")), "badge_bg4");
  EXPECT_EQ(BadgeOf(Find("IconLayer3")), "");

  Open();
  EXPECT_EQ(ShownApps().size(), 16u);
  EXPECT_EQ(CenterOf(Icon("Alarm")), (Vec2{60, 170}));
  // The sixteenth place: 60 + 3 * 120 across and 170 + 3 * 140 down.
  EXPECT_EQ(CenterOf(Icon("Messages")), (Vec2{420, 590}));
  EXPECT_FALSE(home().inlineScreen.IsShown());
  // A long press beside the icons must bring up no prompt while the launcher is open.
  Hold({240, 60});
  Up();
  EXPECT_EQ(prompts().Current(), nullptr);

  Open();
  EXPECT_THAT(ShownApps(), IsEmpty());
  EXPECT_TRUE(home().inlineScreen.IsShown());
  for (const char* icon : {"IconLayer1", "IconLayer2", "IconLayer3"}) {
    Tap(CenterOf(Find(icon)));
    PressKey(KEY_HOME);
    Settle();
  }
  EXPECT_THAT(StartedApps(), ElementsAre(APP_ID_PHONE, APP_ID_CONTACTS, APP_ID_MESSAGE));
}

TEST_F(PagedLauncherTest, PagesTurnInACircleAndASwipeStartsNothing) {
  // Nine more apps make 33, which fill two pages and leave Zi alone on a third; turning back from
  // the first page reaches it.
  for (char letter = 'a'; letter <= 'i'; ++letter) Install(std::string("Z") + letter);
  StartAndOpen();
  EXPECT_EQ(Dots(), 3);
  Turn(200);
  EXPECT_THAT(ShownApps(), ElementsAre("Zi"));
  Turn(-200);
  EXPECT_EQ(ShownApps().front(), "Alarm");
  // 25 units are too few to turn the page but too many for a tap, so neither happens.
  Swipe(Place(2), Place(2) - Vec2{25, 0});
  Wait(1000);
  EXPECT_EQ(Page(), 1);

  // A press on an icon catches the moving pages.
  Swipe({400, 310}, {300, 310});
  // Two frames leave the pages in motion, so the press meets them between two rests.
  RunFrames(2);
  const LayerRef caught = Icon("Compass");
  const Vec2 place = CenterOf(caught);
  Down(place);
  Wait(300);
  EXPECT_EQ(CenterOf(caught), place);
  Up();
  Settle();
  // The press only held the pages, so lifting it starts no app and lets them run on to the second
  // page.
  EXPECT_THAT(StartedApps(), IsEmpty());
  EXPECT_EQ(Page(), 2);
  Tap(CenterOf(Icon("Notes")));
  EXPECT_THAT(StartedApps(), ElementsAre(IdOf("Notes")));
}

// In a ring of one or two pages, the page that is a neighbour on both sides comes in on the side that the
// finger uncovers.
struct Ring {
  bool onePage;
  const char* fromTheRight;  // the first of its row
  const char* fromTheLeft;   // the last of its row
};

class PagedRingTest : public PagedLauncherTest, public testing::WithParamInterface<Ring> {};

TEST_P(PagedRingTest, TheNeighbourOnBothSidesComesFromEitherSideAndHomeEndsASwipe) {
  StartAndOpen();
  if (GetParam().onePage) {
    // These eight are the whole second page; without them sixteen apps remain, and the single page
    // is its own neighbour.
    for (const char* name : {"Music", "Notes", "Phone", "Radio", "Recorder", "Settings", "Video", "Weather"})
      Remove(name);
  }
  ASSERT_EQ(Dots(), GetParam().onePage ? 1 : 2);
  Down({240, 310});
  MoveTo({100, 310}, 100);
  // With the pages 140 to the left, the neighbour's first icon stands at 60 + 480 - 140 = 400.
  EXPECT_GT(CenterOf(Icon(GetParam().fromTheRight)).x, 340);
  MoveTo({380, 310}, 100);
  // Now the pages are 140 to the right, so the neighbour lies on the left and its fourth icon
  // stands at 420 - 480 + 140 = 80.
  EXPECT_LT(CenterOf(Icon(GetParam().fromTheLeft)).x, 140);
  Up();
  Settle();
  EXPECT_EQ(Page(), GetParam().onePage ? 1 : 2);
  EXPECT_EQ(CenterOf(Icon(GetParam().fromTheRight)), (Vec2{60, 170}));

  Down({240, 310});
  MoveTo({100, 310}, 100);
  PressKey(KEY_HOME);
  // The finger is still down after the home key, and its further moves must not bring the pages
  // back.
  MoveTo({200, 310}, 100);
  EXPECT_THAT(ShownApps(), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(OfOneAndTwoPages, PagedRingTest,
                         testing::Values(Ring{false, "Music", "Radio"}, Ring{true, "Alarm", "Calculator"}));

TEST_F(PagedLauncherTest, AnUpwardTurnReportsAlongYAndAPressCatchesItWithoutAJump) {
  files.Write("theme/drawer.qvf", R"(<scene size="480 800"><page name="Main">
      <LauncherController name="Pages" size="480 800" Transition="Slide.Vert">
        <Launcher name="LauncherBlock" size="480 800" IsTemplate="true">
          <include src="*/shared/widgets/pieces/launcher.qvf"/>
        </Launcher></LauncherController>
      <DockMenu size="480 100" position="0 -350" LauncherController="Pages">
        <sub><layer name="ModeIconLayer" size="72 72" position="168 0"/></sub>
      </DockMenu></page></scene>)");
  StartHome(files.path() + "/theme");
  Open();
  bool vertical = false;
  float position = -1;
  home().events.OnLauncherMove.RegisterEventHandler(home().mainPage,
                                                    [&](LayerRef, bool isVertical, float at) {
                                                      vertical = isVertical;
                                                      position = at;
                                                    });

  Down({240, 500});
  MoveTo({240, 400}, 100);
  EXPECT_TRUE(vertical);
  EXPECT_NEAR(position, 100, 0.01);
  Up();
  // Three frames let the released pages run on their own, somewhere between 100 and the full
  // height of 800.
  RunFrames(3);
  const float running = position;
  ASSERT_GT(running, 100);
  ASSERT_LT(running, 700);
  Down({240, 300});
  // One unit further up adds one to the position of the run; starting again from the finger's own
  // distance would show here as a jump.
  MoveTo({240, 299});
  EXPECT_NEAR(position, running + 1, 0.01) << "the finger takes the run over where it stands";
  Up();
  Settle();
  EXPECT_EQ(Page(), 2);
  EXPECT_EQ(position, 800);
  EXPECT_EQ(ShownApps().front(), "Music");
}

TEST_F(PagedLauncherTest, PositionOrderKeepsGapsOfPagesAndResolvesCollisions) {
  host().apps.ListText();
  // Both are stored before the start: Alarm belongs to the third page, 33 to 48, and Weather
  // claims the place of Books, which is second by name.
  profile().SetLauncherPosition(IdOf("Alarm"), 40);
  profile().SetLauncherPosition(IdOf("Weather"), 2);
  StartAndOpen();
  EXPECT_EQ(ShownApps().front(), "Alarm");
  EXPECT_EQ(Dots(), 2);
  EXPECT_EQ(TakeLog("Error: Duplicated index"), 1);
  Command(OPTIONMENU_COMMAND_LAUNCHER_EDIT);
  // Clears the earlier requests, so that only those of the hold are compared.
  TakeRequests();
  Hold(Place(1));
  EXPECT_THAT(TakeRequests(), ElementsAre(HostRequest{"Android_RequestToast", {6}}));
  Up();
  PressKey(KEY_BACK);

  Command(OPTIONMENU_COMMAND_LAUNCHER_SORTBYPOSITION);
  EXPECT_EQ(ShownApps().front(), "Books");
  // With Alarm away, fifteen icons pack into places 1 to 15, and Weather, which lost place 2,
  // takes the free sixteenth.
  EXPECT_EQ(ShownApps().back(), "Weather");
  // 40 packs to the first place of its own page and not to the end of the icons before it.
  EXPECT_EQ(PositionOf("Alarm"), 33);
  controller()->MoveToLauncher(3);
  EXPECT_THAT(ShownApps(), ElementsAre("Alarm"));

  Command(OPTIONMENU_COMMAND_LAUNCHER_SORTBYNAME);
  // Name order leaves no gaps and needs two pages for 24 icons, so the third page, which was
  // current, is gone.
  EXPECT_EQ(Page(), 2);
  EXPECT_EQ(ShownApps().back(), "Weather");
}

TEST_F(PagedLauncherTest, IconsMakeRoomUnderTheFingerAndTheOrderOutlivesTheProgram) {
  KeepProfileOnDisk();
  StartEditing();
  // The icons fill two pages, and the edit mode adds an empty third one to move icons to.
  EXPECT_EQ(Dots(), 3);
  Hold(Place(1));
  MoveTo(Place(3), 200);
  Wait(1500);
  EXPECT_EQ(dock()->GetMode(), DOCKMENU_MODE_LAUNCHER);
  EXPECT_EQ(CenterOf(Icon("Books")), (Vec2{60, 170}));
  DropAt(Place(6));
  EXPECT_EQ(CenterOf(Icon("Alarm")), (Vec2{180, 310}));
  EXPECT_EQ(Icon("Alarm").GetScale(), (Vec3{1, 1, 1}));
  const std::vector<std::string> order = ShownApps();

  // The second start neither sorts nor edits, so the order can only come from the stored profile.
  Reopen();
  StartAndOpen();
  EXPECT_EQ(ShownApps(), order);
}

TEST_F(PagedLauncherTest, DwellingAtAnEdgeCarriesTheIconToOtherPages) {
  StartEditing();
  Hold(Place(2));
  MoveTo(kRightEdge);
  // Too short a stay at the edge; the page must not turn later either, once the icon is back over
  // its place.
  Wait(250);
  MoveTo(Place(2));
  Wait(1000);
  EXPECT_EQ(Page(), 1);

  DwellAt(kRightEdge);
  DwellAt(kRightEdge);
  EXPECT_EQ(Page(), 3);
  // The icon changes pages there, and stays under the finger.
  const Vec2 grab = CenterOf(engine.GetDraggingObject()) - kRightEdge;
  MoveTo(Place(7));
  RunFrames(3);
  EXPECT_LT((CenterOf(engine.GetDraggingObject()) - Place(7) - grab).Length(), 1);
  // The held icon now occupies the third page, so a new empty page follows it.
  EXPECT_EQ(Dots(), 4);
  DwellAt(kRightEdge);
  DwellAt(kLeftEdge);
  DropAt(Place(7));
  EXPECT_THAT(ShownApps(), ElementsAre("Books"));
  // The page has no other icon, so one dropped at the seventh place slides to the first.
  EXPECT_EQ(CenterOf(Icon("Books")), (Vec2{60, 170}));
  EXPECT_EQ(PositionOf("Books"), 33);
  EXPECT_EQ(PositionOf("Browser"), 2);

  PressKey(KEY_BACK);
  Settle();
  // Leaving the edit mode takes the empty fourth page away, while Books keeps the third.
  EXPECT_EQ(Dots(), 3);
  EXPECT_EQ(BadgeOf(Icon("Books")), "");
  PressKey(KEY_BACK);
  EXPECT_THAT(ShownApps(), IsEmpty());
}

TEST_F(PagedLauncherTest, APageThatWasEmptiedDoesNotComeBackWithItsOldIcon) {
  host().apps.ListText();
  // Weather is alone on the third page, so carrying it off empties that page.
  profile().SetLauncherPosition(IdOf("Weather"), 33);
  StartEditing();
  controller()->MoveToLauncher(3);
  Hold(Place(1));
  DwellAt(kLeftEdge);
  DropAt(Place(1));
  // The first call closes the launcher; the second opens it in the normal mode, without an empty
  // page.
  Open();
  Open();
  EXPECT_EQ(Dots(), 2);
  EXPECT_EQ(BadgeOf(Icon("Weather")), "");

  Command(OPTIONMENU_COMMAND_LAUNCHER_EDIT);
  Turn(-200);
  EXPECT_EQ(Page(), 3);
  EXPECT_THAT(ShownApps(), IsEmpty());
}

TEST_F(PagedLauncherTest, WhateverInterruptsAMovePutsTheIconDownAndLosesNone) {
  StartEditing();
  // Installing Zebra again with another title rewrites its file, so the entry comes back under a
  // new name.
  const std::function<void()> interruptions[] = {
      [&] { Install("Zebra"); },   [&] { Install("Zebra", "Zebu"); },
      [&] { Remove("Zebra"); },    [&] { host().context.Signal(AGENT_ICON_THEME_APPLIED); },
      [&] { PressKey(KEY_BACK); },
  };
  for (const auto& interrupt : interruptions) {
    std::vector<std::string> expected = ShownApps();
    // Moving the first icon to the second place exchanges these two. Each pass goes on from the
    // order that the last one left.
    std::swap(expected[0], expected[1]);
    Hold(Place(1));
    EXPECT_EQ(controller()->Mode, Launcher::MODE_EDIT_ICON);
    MoveTo(Place(2), 100);
    interrupt();
    // The interruption has ended the move, so the finger's way to the tenth place must change
    // nothing.
    DropAt(Place(10));
    EXPECT_EQ(ShownApps(), expected);
    EXPECT_EQ(PositionOf(expected[1]), 2);
  }
}

// A long press goes on to the icons beneath the one that it picks up, as from a page that rests in a
// transition's slot; only the moved icon is lifted, and whatever ends its move puts it down.
TEST_F(PagedLauncherTest, NoIconStaysLiftedWhateverEndsAMove) {
  const std::pair<std::string, std::function<void()>> endings[] = {
      {"the finger, after dwelling at both edges",
       [&] {
         DwellAt(kRightEdge);
         DwellAt(kLeftEdge);
         DropAt(Place(3));
         Hold(Place(2));
       }},
      {"a command", [&] { Command(OPTIONMENU_COMMAND_LAUNCHER_SORTBYNAME); }},
      {"a theme", [&] { host().settings.ApplyTheme("paged"); }},
      {"a store change", [&] { Install("Zebra"); }},
      {"a widget added", [&] { host().additions.AddWidget(WIDGET_ID_CLOCK); }},
  };
  for (const auto& [ending, end] : endings) {
    Reopen();
    StartEditing();
    const LayerRef moved = Icon("Alarm"), beneath = Icon("Books");
    Hold(CenterOf(moved));
    ASSERT_EQ(engine.GetDraggingObject(), moved);
    beneath.Send(ON_LONG_PRESS);
    end();
    // All the endings leave the finger down, so it is lifted before the state is checked.
    Up();
    Settle();
    EXPECT_FALSE(engine.GetDraggingObject()) << ending;
    // Goes through all the pages, since a lifted icon could be left on one that is off screen.
    for (const LayerRef& page : controller()->GetLayers()) {
      for (const LayerRef& icon : page.FindLayer("ItemsListForm").GetLayers()) {
        EXPECT_FALSE(icon.Find<HomeAppUtil::SavedDragScale>()) << icon.GetName() << " after " << ending;
        EXPECT_FALSE(icon.IsSelected()) << icon.GetName() << " after " << ending;
      }
    }
  }
}

TEST_F(PagedLauncherTest, UninstallingClosesTheGapAndStaysInTheMode) {
  StartAndOpen();
  Command(OPTIONMENU_COMMAND_LAUNCHER_SORTBYPOSITION);
  Command(OPTIONMENU_COMMAND_LAUNCHER_UNINSTALL);
  Tap(CenterOf(Icon("Books")));
  ASSERT_TRUE(prompts().Choose("Uninstall"));
  Wait(1500);
  // The gap closes within the page: no icon comes over from the second one, so fifteen remain.
  EXPECT_EQ(ShownApps().size(), 15u);
  EXPECT_EQ(CenterOf(Icon("Browser")), (Vec2{180, 170}));
  EXPECT_EQ(BadgeOf(Icon("Browser")), "delete32");
  EXPECT_EQ(PositionOf("Browser"), 2);
  EXPECT_EQ(profile().LauncherPositions().size(), 23u);

  PressKey(KEY_HOME);
  EXPECT_THAT(ShownApps(), IsEmpty());
  EXPECT_EQ(controller()->Mode, Launcher::MODE_NORMAL);
}

// Only a mode that moves icons keeps an empty page at the end.
TEST_F(PagedLauncherTest, AChangedLastPageGetsNoEmptyPageAfterItInTheNormalMode) {
  StartAndOpen();
  Command(OPTIONMENU_COMMAND_LAUNCHER_SORTBYPOSITION);
  // Closes the launcher, so that each change comes while it is closed and the next call opens it.
  Open();
  const std::function<void()> changes[] = {[&] { Remove("Radio"); }, [&] { Install("Zebra"); }};
  for (const auto& change : changes) {
    change();
    Open();
    EXPECT_EQ(Dots(), 2);
    EXPECT_EQ(controller()->LauncherCount(), 2);
    Open();
  }
  Command(OPTIONMENU_COMMAND_LAUNCHER_EDIT);
  EXPECT_EQ(controller()->LauncherCount(), 3);
}

TEST_F(PagedLauncherTest, ACopyDraggedOutTurnsTheDockIntoTheBin) {
  StartAndOpen();
  // In the normal mode, a hold closes the launcher and leaves a copy of Camera, the sixth icon,
  // under the finger.
  Hold(Place(6));
  EXPECT_THAT(ShownApps(), IsEmpty());
  EXPECT_FALSE(Find("ModeIconLayer").IsShown());
  Install("Aardvark");
  DropAt({300, 450});
  EXPECT_EQ(dock()->GetMode(), DOCKMENU_MODE_HOME);
  const LayerRef onDesk = Find("App_" + IdOf("Camera"));
  ASSERT_TRUE(onDesk.IsShown());

  Hold(CenterOf(onDesk));
  MoveTo(kBin, 100);
  EXPECT_THAT(dock().GetTextureFileName(), EndsWith("bin_over.png"));
  DropAt(kBin);
  // The handle turns false once its layer is gone. Only the copy is deleted; the app stays in the
  // launcher.
  EXPECT_FALSE(onDesk);
  Open();
  EXPECT_THAT(ShownApps(), Contains("Camera"));
}

TEST_F(PagedLauncherTest, TheBinGoesWhenTheDraggedCopyLosesItsPage) {
  for (char letter = 'a'; letter <= 'i'; ++letter) Install(std::string("Z") + letter);
  StartAndOpen();
  Turn(200);
  Hold(Place(1));
  // Zi was alone on the third page, so the page that the copy came from goes while the finger is
  // still down.
  Remove("Zi");
  EXPECT_EQ(dock()->GetMode(), DOCKMENU_MODE_HOME);
  Up();
  Open();
  EXPECT_EQ(Page(), 2);
  EXPECT_THAT(ShownApps(), Not(Contains("Zi")));
}

TEST_F(PagedLauncherTest, InARoomTheDockMenuShowsOnlyWithTheLauncher) {
  StartHome("paged");
  home().currentTemplate = TEMPLATE_2DROOM;
  home().LoadHomeAppPart("Drawer", home().inlineDrawer, "", true);
  Settle();
  EXPECT_FALSE(dock().IsShown());
  home().ExecuteApplicationAt(APP_ID_OPEN_LAUNCHER, {});
  Settle();
  EXPECT_TRUE(dock().IsShown());
  EXPECT_EQ(ShownApps().size(), 16u);
}

TEST_F(PagedLauncherTest, ThemesWithoutAControllerOrWithAnotherGridStillWork) {
  const auto writeScene = [this](const std::string& controller) {
    files.Write("theme/drawer.qvf", R"(<scene size="480 800"><page name="Main">)" + controller + R"(
        <DockMenu size="480 100" position="0 -350" LauncherController="Pages">
          <sub><layer name="ModeIconLayer" size="72 72" position="168 0"/></sub>
        </DockMenu></page></scene>)");
  };
  // The dock menu names a controller that does not exist here; opening must still hide the inline
  // screen, and the back key must bring it back.
  writeScene("");
  StartHome(files.path() + "/theme");
  Open();
  EXPECT_FALSE(home().inlineScreen.IsShown());
  PressKey(KEY_BACK);
  EXPECT_TRUE(home().inlineScreen.IsShown());

  writeScene(R"(<LauncherController name="Pages" size="480 800" Circular="false">
      <Launcher name="LauncherBlock" size="480 800" IsTemplate="true" GridX="5">
        <include src="*/shared/widgets/pieces/launcher.qvf"/>
      </Launcher></LauncherController>)");
  Signal(AGENT_THEME_APPLIED);
  EXPECT_EQ(TakeLog("4 x 4"), 1);
  Open();
  // With Circular off, no page comes before the first, so the swipe ends on the same sixteen
  // icons.
  Turn(200);
  EXPECT_EQ(ShownApps().size(), 16u);
  // The fifth app starts the second row, so a row has four places in spite of the GridX of 5.
  EXPECT_EQ(CenterOf(Icon("Calendar")), (Vec2{60, 310}));
}

}  // namespace
}  // namespace orvanta
