/*
 * Checks desks from the outside: items are put in the store, the home is started, touches or host
 * signals are played, and then layers, stored places and requests to the host are compared. Most
 * steps go through DeskFixture, and DeskTest adds ways to place widgets, cross to another desk and
 * make the store fail. What PutOnDesk() stores before StartHome() is there when the desks are
 * built. DeskDesignTest at the end needs no home and loads a single Desk from markup.
 */
#include "DeskFixture.h"
#include "engine/Encoding.h"
#include "framework/ClassRecord.h"
#include "home/HomeAppUtil.h"

namespace orvanta {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class DeskTest : public DeskFixture {
 protected:
  std::string PutFolder(int column, int row) {
    const std::string folder = profile().objects.Add({.type = ITEM_FOLDER, .name = "Things"});
    PutOnDesk(1, column, row, ITEM_FOLDER, folder);
    return folder;
  }
  // The trigger aborts inserts into the items table only, so rows that exist can still be changed
  // or removed. Whatever a test needs in the store has to be put there first.
  void RefuseNewItems() {
    profile().db.Write(
        "CREATE TRIGGER full BEFORE INSERT ON items BEGIN SELECT RAISE(ABORT, 'disk full'); END");
    profile().db.Commit();
  }
  // The host's Add menu opens on the long press that chooses the place.
  std::string AddWidgetAt(Vec2 point, const std::string& id) {
    // The long press leaves its point behind as the wanted place, and the back key closes the menu
    // before the widget is added.
    Hold(point);
    Up();
    PressKey(KEY_BACK);
    const std::string added = host().additions.AddWidget(id);
    Settle();
    return added;
  }
  // By way of the right edge, onto the middle of the next desk.
  void CarryToNextDesk(Vec2 from) {
    Hold(from);
    MoveTo(kRightEdge, 100);
    // The pointer has to rest at the edge for the desks to turn; 1200 ms is enough for one turn.
    // Only then does a move to the middle point at a cell of the next desk.
    Wait(1200);
    MoveTo(Cell(2.5f, 2.5f), 100);
    Drop();
  }
  std::string ItemShowing(const std::string& ref) {
    for (const StoredItem& item : profile().items.ListAll(Store::kDesk)) {
      if (item.ref == ref) return item.id;
    }
    return "";
  }
};

// Column 5 lies outside the four columns, so that item gets no layer, yet its stored place is left
// alone. The rectangle sent with the app is 104 by 116 around Cell(2, 3): 128 to 232 across and
// 395 to 511 down, with its middle at 180, 453.
TEST_F(DeskTest, ATapTintsTheIconAndStartsItsAppFromItsRectangle) {
  const std::string mail = PutOnDesk(1, 2, 3, ITEM_APP, kMail);
  const std::string outside = PutOnDesk(1, 5, 1, ITEM_APP, kMaps);
  StartHome();
  EXPECT_TRUE(engine.IsAsleep());
  EXPECT_FALSE(Item(outside));
  EXPECT_EQ(StoredPlace(outside), (Place{1, 5, 1}));

  const LayerRef icon = Item(mail).FindLayer("AppIconLayer");
  Down(Cell(2, 3));
  EXPECT_EQ(icon.GetColor(), HomeAppUtil::kPressTint);
  Up();
  EXPECT_EQ(icon.GetColor(), Color{});
  EXPECT_THAT(TakeRequests("Android_ExecuteApp"),
              ElementsAre(HostRequest{"Android_ExecuteApp", {kMail, 128, 395, 232, 511}}));
}

// The mail icon is dropped on cell 3 2, which is taken, and a little to the right of its middle,
// so it goes to 4 2. The clock covers two by two cells and settles on columns 3 to 4 and rows 3 to
// 4. Both have to show the same places after the profile is opened again.
TEST_F(DeskTest, ADroppedItemTakesTheNearestFreeCellAndIsThereAfterARestart) {
  KeepProfileOnDisk();
  StoreOptions();
  const std::string mail = PutOnDesk(1, 1, 1, ITEM_APP, kMail);
  const std::string clock = PutOnDesk(1, 1, 3, ITEM_EXT_WIDGET, WIDGET_ID_CLOCK);
  PutOnDesk(1, 3, 2, ITEM_APP, kMaps);
  StartHome();

  Drag(Cell(1, 1), Cell(3.3f, 2));
  Drag(Cell(1.5f, 3.5f), Cell(3.4f, 3.6f));
  EXPECT_EQ(StoredPlace(mail), (Place{1, 4, 2}));
  EXPECT_EQ(CenterOf(Item(mail)), Cell(4, 2));
  EXPECT_THAT(TakeRequests("Android_ExecuteApp"), IsEmpty());

  Reopen();
  StartHome();
  EXPECT_EQ(CenterOf(Item(mail)), Cell(4, 2));
  EXPECT_EQ(CenterOf(Item(clock)), Cell(3.5f, 3.5f));
}

// The folder's texture differs only while an app hangs over it. An app that is dropped there
// leaves the desk for the folder's container, while a folder dropped on a folder goes back to its
// own cell.
TEST_F(DeskTest, AFolderIconOpensForAppsTakesThemAndRefusesFolders) {
  const std::string mail = PutOnDesk(1, 1, 1, ITEM_APP, kMail);
  const std::string folder = PutFolder(3, 2), other = PutFolder(2, 4);
  StartHome();
  const LayerRef icon = Find("App_" + folder).FindLayer("AppIconLayer");
  const std::string closed = icon.GetTextureFileName();

  Hold(Cell(1, 1));
  MoveTo(Cell(3, 2), 100);
  EXPECT_NE(icon.GetTextureFileName(), closed);
  Drop();
  EXPECT_EQ(icon.GetTextureFileName(), closed);
  EXPECT_FALSE(Item(mail));

  Drag(Cell(2, 4), Cell(3, 2));
  EXPECT_EQ(CenterOf(Find("App_" + other)), Cell(2, 4));
  EXPECT_THAT(Refs(Store::kFolder, folder), ElementsAre(kMail));
  EXPECT_THAT(Refs(Store::kDesk, "1"), ElementsAre(folder, other));
}

TEST_F(DeskTest, WhatTheStoreRefusesStaysWithItsSource) {
  const std::string folder = PutFolder(3, 2);
  StartHome();
  RefuseNewItems();
  const LayerRef source = home().mainScene.CreateLayer("Source");
  home().mainPage.AddLayer(source);
  // The dragged item has an empty id and belongs to no desk, so taking it would need a new row in
  // the store.
  source.Attach(HomeItem{"", ITEM_APP, kMail});

  for (const LayerRef& target : {LayerRef(desk(1)), Find("App_" + folder)}) {
    DragEventArgs drop = *HomeAppUtil::MakeDragArgumentTable({}, source, 0, 0);
    EXPECT_FALSE(FindDropTarget(target)->OnDragDrop(drop));
    EXPECT_EQ(drop.operation, DropOperation::kNone);
  }
  EXPECT_FALSE(desk(1).AddOrvantaWidget(WIDGET_ID_CLOCK, {}));
  // The one layer is the folder from the start: a refused drop or widget must not leave a layer
  // without a stored item.
  EXPECT_EQ(desk(1).GetLayerCount(), 1);
  TakeLog("disk full");
}

// Sixteen apps fill all four rows of desk 1, so neither a folder nor a clock fits and each attempt
// gives its own toast. The mail icon carried over from desk 2 finds no cell either and keeps its
// stored place, although desk 1 stays the current one.
TEST_F(DeskTest, AFullDeskRefusesNewItemsAndSendsAMovedOneBack) {
  FillRows(1, 1, 4);
  const std::string mail = PutOnDesk(2, 3, 1, ITEM_APP, kMail);
  StartHome();
  EXPECT_EQ(host().additions.AddFolder(), "");
  EXPECT_EQ(host().additions.AddWidget(WIDGET_ID_CLOCK), "");
  EXPECT_THAT(TakeToasts(), ElementsAre(MSG_OUT_OF_SPACE, MSG_OUT_OF_SPACE));
  EXPECT_EQ(desk(1).GetLayerCount(), 16);

  SwipeToNext();
  Hold(Cell(3, 1));
  MoveTo(kLeftEdge, 100);
  Wait(1200);
  MoveTo(Cell(2, 2), 100);
  Drop();
  EXPECT_EQ(controller().CurrentDeskIndex, 1);
  EXPECT_EQ(StoredPlace(mail), (Place{2, 3, 1}));
  SwipeToNext();
  EXPECT_EQ(CenterOf(Item(mail)), Cell(3, 1));
}

TEST_F(DeskTest, ADragEndsCleanlyWhenItsItemOrItsDeskGoes) {
  const std::string maps = PutOnDesk(1, 4, 4, ITEM_APP, kMaps);
  StartHome();
  // Goes up when a drag begins and down when it ends, so 0 after an upset means that each begin
  // was matched by exactly one end.
  int openDrags = 0;
  home().events.OnHomeItemBeginDrag.RegisterEventHandler(home().mainPage, [&] { ++openDrags; });
  home().events.OnHomeItemEndDrag.RegisterEventHandler(home().mainPage, [&] { --openDrags; });

  // The removal of the dragged app comes last because the icon is gone from the desk afterwards
  // and could not be held again. Its stored place is still checked in that round.
  const std::function<void()> upsets[] = {
      [&] { SetOption("common:DeskCount", "4"); },
      [&] { Signal(AGENT_THEME_APPLIED); },
      [&] { home().SetHomeMode(HOME_MODE_ANOTHER), Settle(), home().SetHomeMode(HOME_MODE_NORMAL); },
      [&] { Signal(AGENT_PACKAGE_REMOVED, std::string("1\t") + kMail); },
  };
  const std::string mail = PutOnDesk(1, 1, 1, ITEM_APP, kMail);
  // The mail icon was stored after the start, and applying the theme again makes the desk show it.
  Signal(AGENT_THEME_APPLIED);
  for (const auto& upset : upsets) {
    Hold(Cell(1, 1));
    MoveTo(kRightEdge, 100);
    ASSERT_EQ(openDrags, 1);
    upset();
    Settle();
    EXPECT_EQ(openDrags, 0);
    EXPECT_TRUE(engine.IsAsleep());
    // The finger goes up only after the upset has ended the drag, so this late release must
    // neither move the item nor turn the desk.
    Drop();
    EXPECT_EQ(controller().CurrentDeskIndex, 1);
    EXPECT_FALSE(controller().FindLayer("RightEdge").IsShown());
    EXPECT_TRUE(Item(maps).GetSelectable());
    EXPECT_EQ(StoredPlace(mail), (Place{1, 1, 1}));
  }
}

// While the drag lasts, the layer stays under the finger at Cell(3, 2), and FindOriginCell() still
// leads to Cell(1, 1). A layer that is no item of the desk, here another desk, has no origin cell.
// Cancelling the touch uses that way back.
TEST_F(DeskTest, AnItemFindsItsCellAgainAfterAnotherWentDuringItsDrag) {
  const std::string mail = PutOnDesk(1, 1, 1, ITEM_APP, kMail);
  PutOnDesk(1, 4, 4, ITEM_APP, kMaps);
  StartHome();
  Hold(Cell(1, 1));
  MoveTo(Cell(3, 2), 100);
  Signal(AGENT_PACKAGE_REMOVED, std::string("1\t") + kMaps);
  EXPECT_EQ(CenterOf(Item(mail)), Cell(3, 2));
  EXPECT_EQ(WorldToScreen(desk(1).FindOriginCell(Item(mail)).value().pos.xy()), Cell(1, 1));
  EXPECT_FALSE(desk(1).FindOriginCell(desk(2)));
  engine.CancelTouch();
  Settle();
  EXPECT_EQ(CenterOf(Item(mail)), Cell(1, 1));
  EXPECT_EQ(desk(1).GetLayerCount(), 1);
}

// The messages icon sits on desk 2, so changes have to reach desks that are not the current one.
// The long name leaves its layer 116 wide, just under the 120 between two columns.
TEST_F(DeskTest, NamesAndBadgesFollowTheHost) {
  const std::string messages = PutOnDesk(2, 1, 1, ITEM_APP, APP_ID_MESSAGE);
  const std::string folder = PutFolder(1, 1);
  StartHome();
  host().device.SetMissed(kMissedMessages, 7);
  host().context.Home().Android_OnFolderNameChanged(folder, "Work");
  Signal(AGENT_PACKAGE_CHANGED, std::string("1\t") + APP_ID_MESSAGE + "\tA name that is far too long");

  EXPECT_EQ(Item(messages).FindLayer("BadgeLayer").GetText(), "7");
  EXPECT_EQ(Item(messages).FindLayer("AppNameLayer").GetWidth(), 96 + 20);
  EXPECT_EQ(Find("App_" + folder).FindLayer("AppNameLayer").GetText(), "Work");
}

// The clock needs two by two cells, and the mail icon stands on its lower left one, so it is shown
// at columns 2 to 3 while the store still says 1 1. On desk 2 the sixteen apps leave no room to
// give way: both widgets are deleted, and one toast covers the two.
TEST_F(DeskTest, TheClockAndTheSearchBarGiveWayInMemoryOrAreDeletedWithOneToast) {
  const std::string clock = PutOnDesk(1, 1, 1, ITEM_EXT_WIDGET, WIDGET_ID_CLOCK);
  PutOnDesk(1, 1, 2, ITEM_APP, kMail);
  PutOnDesk(2, 1, 1, ITEM_EXT_WIDGET, WIDGET_ID_SEARCH);
  PutOnDesk(2, 1, 2, ITEM_EXT_WIDGET, WIDGET_ID_CLOCK);
  FillRows(2, 1, 4);
  StartHome();
  EXPECT_EQ(CenterOf(Item(clock)), Cell(2.5f, 1.5f));
  EXPECT_EQ(StoredPlace(clock), (Place{1, 1, 1}));
  EXPECT_EQ(Refs(Store::kDesk, "2").size(), 16u);
  EXPECT_THAT(TakeToasts(), ElementsAre(MSG_OUT_OF_SPACE));

  SwipeToNext();
  // Desk 2 is full as well, but the clock that already exists decides which toast appears.
  EXPECT_EQ(host().additions.AddWidget(WIDGET_ID_CLOCK), "");
  EXPECT_THAT(TakeToasts(), ElementsAre(MSG_CLOCK_EXISTS));
}

// A theme with a text desk would show its clock beside one carried to a desk that it leaves as it is.
TEST_F(DeskTest, AWidgetCarriedToAnotherDeskStaysWhenTheTextDeskHoldsOne) {
  profile().items.Append(Store::kExtra, kTextDeskContainer, ITEM_EXT_WIDGET, WIDGET_ID_CLOCK);
  const std::string clock = PutOnDesk(1, 1, 1, ITEM_EXT_WIDGET, WIDGET_ID_CLOCK);
  const std::string search = PutOnDesk(1, 1, 3, ITEM_EXT_WIDGET, WIDGET_ID_SEARCH);
  StartHome();
  Drag(Cell(1.5f, 1.5f), Cell(3.5f, 1.5f));
  EXPECT_EQ(StoredPlace(clock), (Place{1, 3, 1})) << "on its own desk it only moves";

  CarryToNextDesk(Cell(3.5f, 1.5f));
  Swipe({100, 380}, {250, 380});
  Settle();
  CarryToNextDesk(Cell(2.5f, 3));
  EXPECT_THAT(TakeToasts(), ElementsAre(MSG_CLOCK_EXISTS));
  EXPECT_EQ(StoredPlace(clock), (Place{1, 3, 1}));
  EXPECT_EQ(StoredPlace(search).desk, 2) << "the only search bar goes where it is carried";
}

// At 250 by 160 the theme's clock is larger than two columns (240) and one row (150), so it takes
// three by two cells. Starting at 2 2 it covers columns 2 to 4 and rows 2 to 3, whose middle is
// Cell(3, 2.5f).
TEST_F(DeskTest, AThemesOwnClockKeepsAFreeBlockAndIsKeptGoing) {
  files.Write("theme/clock.qvf", R"(<scene name="clock" size="250 160"><page name="Main">
      <layer name="AnalogBackground"><layer name="Min"/><on message="ON_TIMER" handler="Layer_OnTimer"/></layer>
      <layer name="ClockBackground"><layer name="Digits" visible="false"/>
        <on message="ON_TIMER"><call function="Layer.SetVisible" layer="Digits" visible="true"/></on>
      </layer></page></scene>)");
  const std::string clock = PutOnDesk(1, 2, 2, ITEM_EXT_WIDGET, WIDGET_ID_CLOCK);
  StartHome(files.path() + "/theme");
  EXPECT_EQ(CenterOf(Item(clock)), Cell(3, 2.5f));
  const PageRef face = Item(clock).GetInlineCurrentPage();
  // The markup hides the digits and only the timer message shows them, so the face has had a tick
  // by the time the home has started.
  EXPECT_TRUE(face.FindLayer("Digits").GetVisible());
  Wait(120'000);
  // A minute is 360 / 60 = 6 degrees, negative because the hand turns clockwise.
  EXPECT_EQ(face.FindLayer("Min").GetRotation().z, -6 * engine.LocalTime().tm_min);
}

// The calendar is four columns wide, so it starts in column 1 although column 2 was pressed. Its
// second row does not fit below row 4, which moves it up to row 3.
TEST_F(DeskTest, AnAppWidgetIsAddedResizedMovedAndRecreated) {
  StartHome();
  const std::string widget = AddWidgetAt(Cell(2, 4), "org.orvanta.widget.calendar");
  const std::string item = ItemShowing(widget);
  EXPECT_EQ(StoredPlace(item), (Place{1, 1, 4}));

  Tap(Cell(2, 4));
  Settle();
  EXPECT_EQ(StoredPlace(item), (Place{1, 1, 3})) << "the month takes two rows";
  Drag(Cell(2, 3), Cell(2, 0.9f));
  EXPECT_EQ(StoredPlace(item), (Place{1, 1, 1}));

  Signal(AGENT_THEME_APPLIED);
  EXPECT_EQ(CenterOf(Find("WidgetView_" + widget)), Cell(2.5f, 1.5f));
  // With rows 1 and 2 taken by the calendar, two rows are left. A height of 301 needs three rows
  // of 150 and gets 0; 300 fits into two.
  EXPECT_EQ(desk(1).RequestItemPosition(480, 301), 0);
  EXPECT_EQ(desk(1).RequestItemPosition(480, 300), 1);

  home().Agent_OnUpdateWidgetLayout(1, widget, item);
  EXPECT_EQ(StoredPlace(item), (Place{1, 1, 3}));
  // The calendar now covers rows 3 and 4, so the folder and the search bar can only go into rows 1
  // and 2. That leaves no other four by two block for the next layout update.
  host().additions.AddFolder();
  host().additions.AddWidget(WIDGET_ID_SEARCH);
  home().Agent_OnUpdateWidgetLayout(1, widget, item);
  Signal(SETTING_WIDGETS_CHANGED);
  EXPECT_EQ(StoredPlace(item), (Place{1, 1, 3})) << "without a free block it keeps its cell";
}

// The counter keeps its number as its object's name. The tap makes it 1, and the swipe that starts
// on the same point must leave it there while the desk turns.
TEST_F(DeskTest, ASwipeThatCarriesAnAppWidgetAlongIsNoTapOnIt) {
  StartHome();
  const std::string widget = AddWidgetAt(Cell(3.5f, 2), "org.orvanta.widget.counter");
  const Vec2 point = CenterOf(Item(ItemShowing(widget)));
  Tap(point);
  Down(point);
  MoveTo(point - Vec2{200, 0}, 100);
  RunFrames(2);
  Drop();
  EXPECT_EQ(controller().CurrentDeskIndex, 2);
  EXPECT_EQ(profile().objects.Find(widget)->name, "1");
}

// Half a second at the edge is too short to change the current desk, but the widget's view must
// already be hidden by then.
TEST_F(DeskTest, AnAppWidgetDoesNotStayBehindWhileAnItemTurnsTheDesks) {
  PutOnDesk(1, 1, 1, ITEM_APP, kMail);
  StartHome();
  const LayerRef view = Find("WidgetView_" + AddWidgetAt(Cell(2, 3), "org.orvanta.widget.counter"));
  Hold(Cell(1, 1));
  MoveTo(kRightEdge);
  EXPECT_TRUE(view.IsShown());
  Wait(500);
  EXPECT_EQ(controller().CurrentDeskIndex, 1);
  EXPECT_FALSE(view.IsShown());
}

class DeskDesignTest : public EngineFixture {
 protected:
  // The Desk element in the markup can be created only after its record is registered.
  DeskDesignTest() : EngineFixture(true) { RegisterObject(engine, Desk::Record()); }
};

TEST_F(DeskDesignTest, ShowsTheSamplesThatFitItsGrid) {
  const Ref<Desk> desk = LoadPage(R"(<Desk name="Sample" size="480 800"><sub><layer name="Desk"/></sub>
      <layer name="AppIconBlock"><layer name="AppNameLayer" size="90 20"/></layer></Desk>)")
                             .GetLayer(0);
  const LayerRef copies = desk.FindSubLayer("Desk");
  EXPECT_EQ(copies.GetLayerCount(), 5);
  desk->SetProperty("GridX", "3");
  // Stops the test here if the count is wrong, since the next lines read the copy at index 3. With
  // three columns of 480 / 3 = 160, x 0 is the middle of the second one.
  ASSERT_EQ(copies.GetLayerCount(), 4);
  EXPECT_EQ(copies.GetLayer(3).GetPosition(), (Vec3{0, 95, 0}));
  EXPECT_EQ(copies.GetLayer(3).FindLayer("AppNameLayer").GetText(), Utf8ToCp949("카메라"));
  EXPECT_EQ(desk.FindLayer("AppNameLayer").GetWidth(), 90);
}

}  // namespace
}  // namespace orvanta
