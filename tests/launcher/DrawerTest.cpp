/*
 * Opens and closes the drawer by tap, finger, key and command, and follows its icons through
 * scrolling, dragging, modes and changes of the installed apps. Open and closed are judged by
 * where the handle is together with whether the desks are shown, so a drawer halfway is neither.
 * DrawerRun, which decides the direction and the speed of the slide, is tested by itself with
 * plain numbers. The design test at the end sets grid properties without a home.
 */
#include "launcher/Drawer.h"

#include "LauncherFixture.h"
#include "session/Classes.h"

namespace orvanta {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::EndsWith;
using testing::IsEmpty;
using testing::Not;

// The two handle places lie 357 below and above the middle of the screen, 400. These are the ends
// that DrawerRun is given in the first test.
constexpr Vec2 kClosedHandle{240, 757};
constexpr Vec2 kOpenHandle{240, 43};

class DrawerTest : public LauncherFixture {
 protected:
  void SetUp() override { StartHome("classic"); }

  Ref<Drawer> drawer() { return home().drawer; }
  bool IsOpen() { return CenterOf(drawer()) == kOpenHandle && !home().inlineScreen.IsShown(); }
  bool IsClosed() {
    return CenterOf(drawer()) == kClosedHandle && home().inlineScreen.IsShown() && ShownApps().empty();
  }
  void Open() {
    Tap(kClosedHandle);
    Settle();
  }
};

TEST(DrawerRun, AReleaseGoesToTheNearEndOrWithTheFinger) {
  // Here y grows upwards and step is the last movement of the finger. At 300, a step of -9 still
  // goes to the near end, at 625, but -10 goes with the finger at 2500. In the middle a step of 1
  // is enough, and no step at all turns the drawer to its other end.
  const struct {
    float y, step;
    bool wasUp, up;
    float speed;
  } cases[] = {
      {300, -9, false, true, 625},   {-300, 9, true, false, 625}, {300, -10, true, false, 2500},
      {-300, 10, false, true, 2500}, {0, 1, false, true, 2500},   {0, -1, true, false, 2500},
      {0, 0, true, false, 2500},     {0, 0, false, true, 2500},
  };
  for (const auto& [y, step, wasUp, up, speed] : cases) {
    DrawerRun run{.top = 357, .bottom = -357};
    EXPECT_EQ(run.DecideAtRelease(y, step, wasUp), up) << y << ", " << step;
    EXPECT_EQ(run.speed, speed) << y << ", " << step;
  }
}

TEST(DrawerRun, BrakesOnlyPastTheMiddleAndNeverOvershoots) {
  DrawerRun run{.top = 400, .bottom = -400};
  // 2500 * 0.02 s is a move of 50, and before the middle the speed stays as it is.
  EXPECT_FLOAT_EQ(run.Advance(-100, true, 0.02f), -50);
  EXPECT_EQ(run.speed, 2500);
  EXPECT_FLOAT_EQ(run.Advance(10, true, 0.02f), 60);
  // Past the middle the same move of 50 takes 50/400 off the speed, which leaves 2187.5.
  EXPECT_FLOAT_EQ(run.speed, 2500 * 350 / 400.0f);
  run.speed = 510;
  // 510 * 0.02 is 10.2, but only 1 is left, so it stops at the end exactly. The speed does not
  // fall below 500.
  EXPECT_EQ(run.Advance(-399, false, 0.02f), -400);
  EXPECT_EQ(run.speed, 500);
}

TEST_F(DrawerTest, ATapOpensAndClosesItAndTheOpenPanelFillsTheScreenBelowTheHandle) {
  EXPECT_TRUE(IsClosed());
  Open();
  EXPECT_TRUE(IsOpen());
  // The handle is 86 high around its middle at 43, and 86 + 714 reaches the bottom at 800.
  EXPECT_EQ(drawer().GetLayer(0).GetScreenRect(), (ScreenRect{0, 86, 480, 714}));
  EXPECT_EQ(ShownApps().at(4), "Calendar");
  EXPECT_TRUE(engine.IsAsleep());

  Tap(kOpenHandle);
  Settle();
  EXPECT_TRUE(IsClosed());

  home().ExecuteApplicationAt(APP_ID_OPEN_LAUNCHER, {});
  engine.Wake();
  RunFrames(2);
  const Vec2 underWay = CenterOf(drawer());
  // At 2500 a second, 200 ms would carry the drawer 500 in one frame. Such a gap must not count as
  // time under way.
  time.Advance(200);
  RunFrames();
  EXPECT_EQ(CenterOf(drawer()), underWay) << "a stall moves nothing";
  Settle();
  EXPECT_TRUE(IsOpen());
}

TEST_F(DrawerTest, ItFollowsTheFingerOverTheDesksEitherWay) {
  Down(kClosedHandle);
  MoveTo({240, 400}, 200);
  EXPECT_NEAR(CenterOf(drawer()).y, 400, 0.1);
  EXPECT_THAT(ShownApps(), Contains("Alarm"));
  EXPECT_TRUE(home().inlineScreen.IsShown());
  Up();
  Settle();
  EXPECT_TRUE(IsOpen());

  Down(kOpenHandle);
  // At 300 the handle is still in the upper half, where the near end is open. It closes because
  // the finger was moving down.
  MoveTo({240, 300}, 200);
  EXPECT_TRUE(home().inlineScreen.IsShown());
  Up();
  Settle();
  EXPECT_TRUE(IsClosed());
}

TEST_F(DrawerTest, TheListFlingsWithoutStartingAnAppAndATapStartsOne) {
  for (char letter = 'a'; letter <= 'x'; ++letter) Install(std::string("Z") + letter);
  Open();
  // Begins on an icon, so the fling must cancel the press that the touch started.
  Swipe(CenterOf(Icon("Notes")), {300, 300}, 100);
  Settle();
  EXPECT_TRUE(IsOpen());
  EXPECT_THAT(StartedApps(), IsEmpty());
  EXPECT_EQ(ShownApps().back(), "Zx");
  EXPECT_LT(CenterOf(Icon("Zx")).y, 744);

  Swipe({240, 200}, {240, 700}, 100);
  Settle();
  // The icon touched by the first fling has its normal color back and is not left looking pressed.
  EXPECT_EQ(Icon("Notes").FindLayer("AppIconLayer").GetColor(), Color{});
  Tap(CenterOf(Icon("Camera")));
  EXPECT_THAT(StartedApps(), ElementsAre(IdOf("Camera")));
}

TEST_F(DrawerTest, OnlyIconsThatComeOnScreenAreLookedAt) {
  // These fill the first screen, and all have the same picture.
  for (char letter = 'a'; letter <= 'x'; ++letter) Install(std::string("Aa") + letter);
  Open();
  Draw();
  // Read after a draw both times, so the difference is what the scroll brought in: the 24 apps
  // that were there before the installs, each with a picture of its own.
  const int before = engine.GetStats().textures;
  drawer().GetLayer(0).As<Launcher>()->SetScrollPos(1);
  Draw();
  EXPECT_EQ(engine.GetStats().textures - before, 24);
}

TEST_F(DrawerTest, ACopyDraggedOutLandsOnADeskOrInTheBin) {
  Open();
  const Vec2 start = CenterOf(Icon("Camera"));
  Hold(start);
  Wait(400);
  // The long press alone closes the drawer, while the copy stays under the finger and the handle
  // turns into the bin.
  EXPECT_TRUE(IsClosed());
  EXPECT_THAT(drawer().GetTextureFileName(), EndsWith("recyclebin.png"));
  EXPECT_LT((CenterOf(engine.GetDraggingObject()) - start).Length(), 1);
  MoveTo({300, 450}, 100);
  Up();
  Settle();
  EXPECT_THAT(drawer().GetTextureFileName(), EndsWith("handle_normal.png"));
  EXPECT_THAT(Refs(Store::kDesk, "1"), ElementsAre(IdOf("Camera")));

  Hold(CenterOf(Find("App_" + IdOf("Camera"))));
  MoveTo(kClosedHandle, 100);
  // The bin changes color while an item is over it and must lose that again after the drop.
  EXPECT_NE(drawer().GetColor(), Color{});
  Up();
  Settle();
  EXPECT_EQ(drawer().GetColor(), Color{});
  EXPECT_THAT(Refs(Store::kDesk, "1"), IsEmpty());

  Open();
  // What was dragged out was a copy: the list still has its 24 apps, with Camera at its old place.
  EXPECT_EQ(ShownApps().size(), 24u);
  EXPECT_EQ(CenterOf(Icon("Camera")), start);
}

TEST_F(DrawerTest, TheModesChangeBadgesAndTapsAndTheFirstBackOnlyLeavesThem) {
  Install("Aardvark");
  host().device.SetMissed(kMissedMessages, 3);
  Open();
  EXPECT_EQ(BadgeOf(Icon("Messages")), "badge_bg3");

  Command(OPTIONMENU_COMMAND_LAUNCHER_UNINSTALL);
  EXPECT_EQ(BadgeOf(Icon("Books")), "delete32");
  EXPECT_EQ(BadgeOf(Icon("Aardvark")), "");
  // Empties the list of requests, so that only those made by the touches below are compared.
  TakeRequests();
  Tap(CenterOf(Icon("Aardvark")));
  // The long press and the tap after it must make one uninstall request between them, not two.
  Hold(CenterOf(Icon("Books")));
  Up();
  Tap(CenterOf(Icon("Books")));
  EXPECT_THAT(TakeRequests(), ElementsAre(HostRequest{"Android_RequestToast", {6}},
                                          HostRequest{"Android_UninstallPackage", {IdOf("Books")}}));
  prompts().Close();

  Command(OPTIONMENU_COMMAND_LAUNCHER_EDIT);
  EXPECT_EQ(BadgeOf(Icon("Aardvark")), "pencil32");
  // The wobble of the icons keeps the engine drawing, so falling asleep later proves that it has
  // stopped.
  EXPECT_FALSE(engine.IsAsleep());
  PressKey(KEY_BACK);
  Settle();
  EXPECT_TRUE(IsOpen());
  EXPECT_TRUE(engine.IsAsleep()) << "the wobble has stopped";
  EXPECT_EQ(BadgeOf(Icon("Messages")), "badge_bg3");
  EXPECT_EQ(BadgeOf(Icon("Books")), "");
  PressKey(KEY_BACK);
  Settle();
  EXPECT_TRUE(IsClosed());

  Open();
  Command(OPTIONMENU_COMMAND_LAUNCHER_EDIT);
  // Unlike the first BACK, HOME leaves the mode and closes the drawer in one go.
  PressKey(KEY_HOME);
  Settle();
  EXPECT_TRUE(IsClosed());
  Open();
  EXPECT_EQ(BadgeOf(Icon("Books")), "");
}

TEST_F(DrawerTest, AppsComeChangeAndGoWhileItIsOpenAndBadgesStayWithTheirApps) {
  host().device.SetMissed(kMissedCalls, 2);
  Open();
  Install("Aardvark");
  EXPECT_EQ(ShownApps().front(), "Aardvark");
  // Phone has moved one place along because of the new app, and its badge must move with it, not
  // stay at the place.
  EXPECT_EQ(BadgeOf(Icon("Phone")), "badge_bg2");
  EXPECT_EQ(BadgeOf(Icon("Notes")), "");
  Install("Aardvark", "Bison");
  Remove("Books");
  const std::vector<std::string> shown = ShownApps();
  EXPECT_THAT(std::vector(shown.begin(), shown.begin() + 3), ElementsAre("Alarm", "Bison", "Browser"));
  EXPECT_EQ(shown.size(), 24u);
}

TEST_F(DrawerTest, ADraggedCopyStaysItsAppWhenTheListChangesAndGoesWhenItsAppDoes) {
  Open();
  Hold(CenterOf(Icon("Camera")));
  MoveTo({300, 450}, 100);
  // Both changes shift places in the list, so a copy that knew its app by place would turn into
  // another one.
  Install("Aardvark");
  Remove("Books");
  EXPECT_EQ(engine.GetDraggingObject().FindLayer("AppNameLayer").GetText(), "Camera");
  EXPECT_LT((CenterOf(engine.GetDraggingObject()) - Vec2{300, 450}).Length(), 1);

  // Ends the drag at once; the release below then has nothing to drop.
  Remove("Camera");
  EXPECT_FALSE(engine.GetDraggingObject());
  Up();
  Settle();
  EXPECT_THAT(drawer().GetTextureFileName(), EndsWith("handle_normal.png"));
  EXPECT_THAT(Refs(Store::kDesk, "1"), IsEmpty());
  Open();
  EXPECT_THAT(ShownApps(), Not(Contains("Camera")));
  EXPECT_EQ(ShownApps().size(), 23u);
}

TEST_F(DrawerTest, BackClosesADrawerThatHasNoLauncher) {
  // This theme has a plain layer where the launcher would be, so BACK must reach the drawer
  // without one.
  files.Write("theme/drawer.qvf", R"(<scene size="480 800"><page name="Main">
      <Drawer><layer size="480 400" position="0 -243"/></Drawer></page></scene>)");
  host().settings.ApplyTheme(files.path() + "/theme");
  Settle();
  Open();
  EXPECT_FALSE(home().inlineScreen.IsShown());
  PressKey(KEY_BACK);
  Settle();
  EXPECT_TRUE(IsClosed());
}

class LauncherDesignTest : public EngineFixture {
 protected:
  LauncherDesignTest() : EngineFixture(true) { RegisterClasses(engine); }
};

TEST_F(LauncherDesignTest, SamplesFollowTheGrid) {
  const PageRef page = LoadPage(R"(<Launcher name="Apps" size="480 800">
      <include src="*/shared/widgets/pieces/launcher.qvf"/></Launcher>)");
  const Ref<Launcher> launcher = page.GetLayer(0);
  const LayerRef list = launcher->GetListForm();
  EXPECT_EQ(list.GetLayerCount(), 5);
  launcher->SetProperty("GridX", "2");
  ASSERT_EQ(list.GetLayerCount(), 3);
  // Two columns on a width of 480 are 240 wide each, so the middle of the right one lies 120 from
  // the center.
  EXPECT_EQ(list.GetLayer(2).GetPosition(), (Vec3{120, 90, 0}));
}

}  // namespace
}  // namespace orvanta
