/*
 * Drives the home screen with simulated fingers, keys and settings and checks which desk it ends
 * on, where the items are and what is stored. Options and items that a test needs from the
 * beginning are written before the home starts, and later changes go through a setting while it
 * runs. Moves are followed through the position that the home broadcasts, where one desk is 480
 * wide: 0 is the first desk and 480 the second. Settle lets a move run to its end, so checks
 * placed before it see the home in the middle of one.
 */
#include "DeskFixture.h"
#include "toolkit/ScreenIndicator.h"

namespace orvanta {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class DeskControllerTest : public DeskFixture {
 protected:
  void StartAndListen(const std::string& theme = "") {
    StartHome(theme);
    Wait(200);
    // The handler hangs on the main page, so the home must have been started first.
    home().events.OnScreenMove.RegisterEventHandler(home().mainPage,
                                                    [this](LayerRef, bool, float pos) { position = pos; });
  }
  LayerRef dots() { return controller().GetOwnerPage().FindLayer("DeskIndicator"); }
  // The first finger stays at (0, 0) and just the second one moves. With from equal to to, this is
  // a mere touch of a second finger.
  void Pinch(Vec2 from, Vec2 to) {
    home().Android_OnMultiTouchDown(0, 0, from.x, from.y);
    home().Android_OnMultiTouchMove(0, 0, to.x, to.y);
    home().Android_OnMultiTouchUp(0, 0, to.x, to.y);
    Settle();
  }
  // A theme of the default desks and whatever the test has written into "theme/".
  std::string WriteTheme(const std::string& templateName) {
    files.Write("theme/manifest.xml", "<manifest><template>" + templateName + "</template></manifest>");
    files.Write(
        "theme/screen.qvf",
        R"(<scene name="s" size="480 800"><page name="Main"><include src="/Themes/pieces/desks.qvf"/></page></scene>)");
    return files.path() + "/theme";
  }

  // Stays at -1 until the first move is broadcast, which lets a test tell that nothing has moved
  // yet.
  float position = -1;
};

TEST_F(DeskControllerTest, EveryTransitionPagesBothWaysAndLeavesTheDesksAsTheyWere) {
  const std::string search = PutOnDesk(1, 1, 1, ITEM_EXT_WIDGET, WIDGET_ID_SEARCH);
  const std::string mail = PutOnDesk(2, 3, 3, ITEM_APP, kMail);
  StartAndListen();
  // Taken at rest, so that layers or animations left behind by a transition show up as a
  // difference at the end.
  const EngineStats before = engine.GetStats();

  for (const std::string name : {"Cube", "Flip", "Door", "Slide.Vert", "Slide.Horz"}) {
    SCOPED_TRACE(name);
    SetOption("common:DeskTransition", name);
    // The position is scaled to the width whatever the direction: 100 of 800 downwards is the same
    // part of a desk as 60 of 480 sideways, so both must report 60.
    const Vec2 step = name == "Slide.Vert" ? Vec2{0, 100} : Vec2{60, 0};
    Down(Cell(3, 1));
    MoveTo(Cell(3, 1) - step, 100);
    EXPECT_NEAR(position, 60, 0.01);
    EXPECT_NE(CenterOf(Item(search)), Cell(2.5f, 1));
    Drop();
    EXPECT_EQ(position, 480);
    EXPECT_EQ(CenterOf(Item(mail)), Cell(3, 3));

    Swipe(Cell(3, 3), Cell(3, 3) + step);
    Settle();
    EXPECT_EQ(CenterOf(Item(search)), Cell(2.5f, 1));
    EXPECT_EQ(desk(3).GetPosition().x, 4 * 480);
    EXPECT_TRUE(engine.IsAsleep());
  }
  // The swipes began on the search widget and on the mail icon, and neither may count as a tap.
  EXPECT_THAT(TakeRequests("Android_ExecuteApp"), IsEmpty());
  EXPECT_EQ(engine.GetStats().layers, before.layers);
  EXPECT_EQ(engine.GetStats().animations, before.animations);
}

TEST_F(DeskControllerTest, ShortSwipesAndTheEndsSpringBackAndAPressCatchesARun) {
  const std::string mail = PutOnDesk(1, 2, 2, ITEM_APP, kMail);
  StartAndListen();
  Swipe(Cell(2, 2), Cell(2, 2) - Vec2{25, 0});
  Settle();
  Down(Cell(2, 2));
  MoveTo(Cell(4, 2), 100);
  EXPECT_NEAR(CenterOf(Item(mail)).x, Cell(4, 2).x, 0.01) << "the first desk follows the finger";
  Drop();
  EXPECT_EQ(controller().CurrentDeskIndex, 1);
  EXPECT_THAT(TakeRequests("Android_ExecuteApp"), IsEmpty());

  Swipe({400, 600}, {300, 600});
  RunFrames(3);
  Down({200, 600});
  const float caught = position;
  Wait(300);
  MoveTo({220, 600});
  // The press stops the run where it is, and the move goes on from there: 20 to the right takes 20
  // off the position, however long the finger rested.
  EXPECT_NEAR(position, caught - 20, 0.01);
  // The finger was last moving right, which decides the direction, so the desk stays the first
  // although the swipe before went left.
  Drop();
  EXPECT_EQ(controller().CurrentDeskIndex, 1) << "the last step went back";

  // A second swipe that catches the first goes on to the desk after.
  Swipe({400, 600}, {100, 600});
  Swipe({460, 600}, {20, 600});
  Settle();
  EXPECT_EQ(controller().CurrentDeskIndex, 3);
}

TEST_F(DeskControllerTest, ACaughtMoveTurnsOneDeskOnly) {
  profile().SetOption("common:DeskCount", "5");
  profile().SetOption("common:DeskTransition", "Flip");
  StartAndListen();

  // The second swipe begins during the end animation of the first.
  Swipe({440, 400}, {200, 400});
  // Stops in the phase where the position has reached the second desk but the index is still 1.
  // The limit of 120 frames keeps a broken transition from looping forever.
  for (int frame = 0; frame < 120 && position < 480; ++frame) RunFrames();
  ASSERT_EQ(controller().CurrentDeskIndex, 1);
  Down({440, 400});
  MoveTo({100, 400}, 300);
  Drop();
  // The caught move still counts as one desk and the new swipe as another: 1 to 2, then 2 to 3.
  EXPECT_EQ(controller().CurrentDeskIndex, 3);

  // A second finger stops the swipe that has carried the first move to its desk.
  Swipe({440, 400}, {100, 400});
  Down({440, 400});
  MoveTo({200, 400}, 100);
  // The new swipe has already carried the caught move to desk 4, so when the second finger cancels
  // it, the home must stay there and not go back to 3.
  ASSERT_EQ(controller().CurrentDeskIndex, 4);
  Pinch({200, 200}, {200, 200});
  Drop();
  EXPECT_EQ(controller().CurrentDeskIndex, 4);
}

TEST_F(DeskControllerTest, AnItemHeldAtAnEdgeTurnsDeskAfterDeskAndStaysUnderTheFinger) {
  const std::string mail = PutOnDesk(1, 1, 1, ITEM_APP, kMail);
  profile().SetOption("common:DeskTransition", "Slide.Vert");
  StartAndListen();
  Hold(Cell(1, 1));
  MoveTo(kRightEdge);
  Wait(380);
  // The item has not been held at the edge long enough, so no turn has begun.
  EXPECT_EQ(position, -1);
  for (int frame = 0; frame < 180; ++frame) {
    RunFrames();
    // Checked in every frame, since the desks move beneath the item while it must stay with the
    // finger.
    ASSERT_LT((CenterOf(Item(mail)) - kRightEdge).Length(), 0.1) << frame;
  }
  EXPECT_EQ(controller().CurrentDeskIndex, 3);
  Drop();
  EXPECT_EQ(StoredPlace(mail), (Place{3, 4, 3})) << "a drop on the edge lands on the desk beneath";
  EXPECT_EQ(CenterOf(Item(mail)), Cell(4, 3));

  // A vertical swipe turns the desk only if Slide.Vert is in force again after the turns at the
  // edge.
  Swipe({240, 200}, {240, 400});
  Settle();
  EXPECT_EQ(controller().CurrentDeskIndex, 2) << "the user's transition is back in use";
}

TEST_F(DeskControllerTest, HomeGoesToTheDefaultDeskFromAnyState) {
  profile().SetOption("common:DefaultDesk", "2");
  profile().SetOption("common:DeskTransition", "Flip");
  const std::string mail = PutOnDesk(2, 1, 1, ITEM_APP, kMail);
  StartAndListen();
  Swipe({400, 400}, {200, 400});
  // Home has to work even with transitions blocked in the middle of a swipe. The swipe to desk 3
  // below shows that the block is gone afterwards.
  controller().PreventTransition = true;
  PressKey(KEY_HOME);
  // Checked before Settle: the default desk is in place at once, without an animation.
  EXPECT_EQ(CenterOf(Item(mail)), Cell(1, 1));
  Settle();
  EXPECT_EQ(position, 480);
  SwipeToNext();
  EXPECT_EQ(controller().CurrentDeskIndex, 3);
}

TEST_F(DeskControllerTest, ASettingEndsAMoveThroughItsEndAnimationUnlessItReplacesWhatMoves) {
  const std::string mail = PutOnDesk(2, 1, 1, ITEM_APP, kMail);
  // The flag tells whether the move is still going on right after the setting is broadcast. New
  // dots leave the desks alone and let it finish, while a new count or transition ends it at once.
  const std::tuple<const char*, const char*, bool> cases[] = {{"common:ScreenIndicator", "1", true},
                                                              {"common:DeskCount", "2", false},
                                                              {"common:DeskTransition", "Cube", false}};
  profile().SetOption("common:DefaultDesk", "2");
  profile().SetOption("common:DeskTransition", "Flip");
  StartAndListen();
  bool moving = false;
  home().events.OnScreenMoveStart.RegisterEventHandler(home().mainPage, [&] { moving = true; });
  home().events.OnScreenMoveEnd.RegisterEventHandler(home().mainPage, [&] { moving = false; });

  for (const auto& [key, value, waitsForTheEnd] : cases) {
    SCOPED_TRACE(key);
    Down({100, 600});
    MoveTo({200, 600}, 50);
    // The option is written and broadcast with the finger still down and no Settle in between, so
    // that the next check sees the immediate effect.
    profile().SetOption(key, value);
    home().events.OnSettingChanged.BroadcastEvent(SETTING_SCREEN_CONFIG);
    EXPECT_EQ(moving, waitsForTheEnd);
    Settle();
    EXPECT_FALSE(moving);
    Drop();
    EXPECT_EQ(CenterOf(Item(mail)), Cell(1, 1));
  }
}

TEST_F(DeskControllerTest, OptionsSetTheDesksAndTheirDots) {
  profile().SetOption("common:DefaultDesk", "9");
  profile().SetOption("common:ScreenIndicator", "1");
  StartHome();
  // The count is kept from 2 to 11: "1" becomes 2 and "15" becomes 11. Text that is no number
  // gives 2, and "3.9" loses its fraction. A default desk of 9 falls back to the last one when
  // there are fewer.
  for (const auto& [text, count] : {std::pair{"1", 2}, {"15", 11}, {"many", 2}, {"3.9", 3}}) {
    SetOption("common:DeskCount", text);
    EXPECT_TRUE(controller().GetDeskByIndex(count) && !controller().GetDeskByIndex(count + 1)) << text;
    EXPECT_EQ(Ref<ScreenIndicator>(dots())->PageCount, count);
    EXPECT_EQ(Ref<ScreenIndicator>(dots())->ActivePageIndex, std::min(9, count));
  }
  EXPECT_TRUE(dots().IsShown());

  SetOption("common:ScreenIndicator", "2");
  EXPECT_FALSE(dots().IsShown());
  Swipe({100, 400}, {300, 400});
  EXPECT_TRUE(dots().IsShown());
  Settle();
  EXPECT_FALSE(dots().IsShown());

  SetOption("common:DeskTransition", "Nothing");
  EXPECT_EQ(TakeLog("Error: transition page not exists."), 1);
  SwipeToNext();
  // The swipe before went from desk 3 to desk 2, and without a transition this one turns nothing.
  EXPECT_EQ(controller().CurrentDeskIndex, 2);
}

TEST_F(DeskControllerTest, APinchHidesTheHomeUntilBackOrALongPress) {
  profile().SetOption("common:ScreenIndicator", "1");
  StartHome();
  // This finger moves about 72 units and the next one about 85, so the distance that hides the
  // home lies between the two.
  Pinch({200, 200}, {140, 160});
  EXPECT_TRUE(desk(1).IsShown());
  Pinch({200, 200}, {140, 140});
  EXPECT_THAT(TakeToasts(), ElementsAre(MSG_HOME_SCREEN_HIDED));
  // Rebuilding the desks must not bring them back into view while the home is hidden.
  SetOption("common:DeskCount", "4");
  EXPECT_FALSE(desk(1).IsShown() || dots().IsShown());
  PressKey(KEY_BACK);
  EXPECT_TRUE(desk(1).IsShown() && dots().IsShown());

  Pinch({200, 200}, {100, 100});
  Hold({240, 400});
  Drop();
  EXPECT_TRUE(desk(1).IsShown());
  // The long press is used up by showing the home again and must not open a prompt as well.
  EXPECT_FALSE(prompts().Current());
}

TEST_F(DeskControllerTest, TheOtherHomeHasItsOwnItems) {
  const std::string first = PutOnDesk(1, 1, 1, ITEM_APP, kMaps);
  // Desk 1 of the other home is stored as 21. Both items sit in the same cell, so the drag below
  // would catch the wrong one if the homes were mixed up.
  const std::string second = PutOnDesk(21, 1, 1, ITEM_APP, kMail);
  StartHome();
  home().ExecuteApplicationAt(APP_ID_OPEN_HOME_ANOTHER, {});
  Settle();
  EXPECT_FALSE(Item(first));
  Drag(Cell(1, 1), Cell(2, 3));
  EXPECT_EQ(StoredPlace(second), (Place{21, 2, 3}));
}

class CustomDesk final : public IDeskDelegate {
 public:
  void InitializeDesk(int deskIndex) override { index = deskIndex; }
  std::optional<UnderlayInfo> GetUnderlayInfo() override { return UnderlayInfo{true, {0, 0, 0}, 128}; }
  bool CanBounce() override { return false; }
  bool HandleShortcutCreated(Text, Vec2) override { return true; }

  int index = 0;
};

TEST_F(DeskControllerTest, CustomDesksRegisterWhileTheyLoadAndShapeTheFolderHome) {
  std::vector<std::shared_ptr<CustomDesk>> made;
  const auto registerDesk = [&](Call&) {
    controller().RegisterCurrentDeskDelegate(made.emplace_back(std::make_shared<CustomDesk>()));
  };
  engine.GetRegistry().AddFunction("Test.Register", registerDesk);
  for (const std::string file : {"texthome/textdesk", "folderhome/folderdesk"}) {
    files.Write(
        "theme/modules/com.orvanta.desk." + file + ".qvf",
        R"(<scene name="d" size="480 800"><page name="Main"><call function="Test.Register"/></page></scene>)");
  }
  profile().SetOption("common:ScreenIndicator", "1");
  StartAndListen(WriteTheme("theme.folderHome"));
  Call late;
  // This call comes after the desks have loaded, so the controller does not take the delegate. It
  // is never initialised and keeps its index of 0, the third value below.
  registerDesk(late);
  ASSERT_EQ(made.size(), 3u);
  EXPECT_THAT((std::vector{made[0]->index, made[1]->index, made[2]->index}), ElementsAre(1, 2, 0));
  EXPECT_TRUE(home().Android_OnShortcutCreated("new"));
  EXPECT_EQ(home().Agent_RequestItemPosition(1, 10, 10), 0);
  EXPECT_EQ(home().Agent_RequestItemPosition(3, 10, 10), 1);
  EXPECT_EQ(home().Agent_RequestItemPosition(4, 10, 10), 0);

  Down({300, 400});
  MoveTo({400, 400}, 50);
  EXPECT_EQ(controller().GetDeskByIndex(1).GetWorldPosition().x, 0) << "it does not bounce";
  MoveTo({60, 400}, 50);
  // From 300 to 60 the finger has gone 240, half a desk, and 191.5 is midway between the
  // delegate's 128 and 255.
  EXPECT_FLOAT_EQ(controller().GetTransparency(), 191.5f);
  Drop();
  EXPECT_FALSE(dots().IsShown());
  Pinch({200, 200}, {100, 100});
  EXPECT_FALSE(home().homeScreenHided) << "not on the folder desk";
  SwipeToNext();
  EXPECT_TRUE(dots().IsShown());

  SetOption("common:useTextHome", "False");
  // Without the text home the folder desk moves up to the first place, and the second becomes an
  // ordinary desk.
  EXPECT_EQ(made.back()->index, 1);
  EXPECT_TRUE(controller().GetDeskByIndex(2).As<Desk>());
}

TEST_F(DeskControllerTest, AScreenWithoutItsTemplateDeskRunsEmptyAndLosesNothing) {
  const std::string theme = WriteTheme("theme.normal");
  // Replaces just the screen and keeps the manifest that WriteTheme wrote. This controller has no
  // desk inside to copy from.
  files.Write("theme/screen.qvf", R"(<scene name="s" size="480 800"><page name="Main">
      <DeskController size="480 800"/></page></scene>)");
  PutOnDesk(1, 1, 1, ITEM_APP, kMail);
  StartHome(theme);
  EXPECT_EQ(TakeLog("Error: Template desk not found."), 1);
  SwipeToNext();
  EXPECT_EQ(host().additions.AddFolder(), "");
  // The item cannot be shown on any desk, but its stored entry must survive for a theme that has
  // desks.
  EXPECT_THAT(Refs(Store::kDesk, "1"), ElementsAre(kMail));
}

}  // namespace
}  // namespace orvanta
