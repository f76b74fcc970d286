/*
 * Drives the dock bar through a running home: the handle slides it in and out, and items are
 * carried into it, within it, and out to the desk or the bin. Items are pinned in the store before
 * the home starts. After a drag, Docked compares what is on the screen with the store, so a change
 * that reaches only one of them fails. The last tests check the drop arithmetic by itself and the
 * bar in design mode, without a home.
 */
#include "launcher/Dockbar.h"

#include "LauncherFixture.h"
#include "home/HomeAppUtil.h"
#include "launcher/DockbarRows.h"
#include "session/Classes.h"

namespace orvanta {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Names = std::vector<std::string>;

// Positions count from the middle of the screen, at 240: -185 puts the middle of the open bar at
// 55, the x that Row uses. Closed lies 120 further out.
constexpr float kOpenLeft = -185, kClosedLeft = -305;
constexpr Vec2 kFreePlace{300, 450}, kRecycleBin{240, 760};

// The middle of a row of the open bar on the left, from 0, and the gap above it.
Vec2 Row(int place) { return {55, 88 + 140.0f * place}; }
// Rows are 140 apart, so 70 above a row is halfway to the one before it. Above the first row, 20
// is enough.
Vec2 Above(int place) { return Row(place) - Vec2{0, place == 0 ? 20.0f : 70.0f}; }

class DockbarTest : public LauncherFixture {
 protected:
  void Pin(const Names& names) {
    for (const std::string& name : names) profile().items.Append(Store::kDock, "", ITEM_APP, IdOf(name));
  }
  // Pins first, so that the items are in the store when the home starts.
  void StartOpen(const Names& names) {
    Pin(names);
    StartHome();
    TapHandle();
  }
  void TapHandle() {
    Tap(CenterOf(Find("HandleLayer")));
    Settle();
  }
  // Holds long enough to lift the item before it moves. The same place for both ends means a long
  // press that is let go where it began.
  void Carry(Vec2 from, Vec2 to) {
    Hold(from);
    MoveTo(to, 150);
    Up();
    Settle();
  }

  LayerRef Bar() { return home().inlineDockbar.GetInlineCurrentPage().FindLayer("Dockbar"); }
  float BarX() { return Bar().GetPosition().x; }
  // Docked ends its loop at the empty reference that comes after the last item.
  LayerRef Item(int place) { return Bar().FindLayer("ItemsListForm").GetLayer(place); }

  // The items' names, once it is sure that each rests on its row and that the store says the same.
  Names Docked() {
    Names names, refs;
    for (int place = 0; const LayerRef item = Item(place); ++place) {
      names.push_back(item.FindLayer(HomeAppUtil::kAppNameLayer).GetText());
      refs.push_back(item.Find<HomeItem>()->refItemAppID);
      // These positions grow upwards, unlike those on the screen: 330, 190, 50 for the first
      // three.
      EXPECT_EQ(item.GetPosition(), (Vec3{0, 330 - 140.0f * place, 0})) << names.back();
      EXPECT_EQ(item.GetScale(), (Vec3{1, 1, 1})) << names.back();
      EXPECT_EQ(item.GetColor(), Color()) << names.back();
    }
    EXPECT_EQ(refs, Refs(Store::kDock));
    return names;
  }
};

TEST_F(DockbarTest, TheHandleWorksOnEitherSideAtEachPlace) {
  StartOpen({"Phone"});
  // The sign mirrors x for the right side, 1, and the left, -1. The last row has neither option
  // set and behaves like side "0" with place "0".
  const struct {
    const char *side, *place;
    float sign, handleY;
  } cases[] = {{"1", "0", 1, 50}, {"1", "1", 1, 392}, {"0", "2", -1, 542}, {"", "", -1, 50}};
  for (const auto& [side, place, sign, handleY] : cases) {
    SCOPED_TRACE(std::string(side) + "," + place);
    SetOption("common:DockbarDockPosition", side);
    SetOption("common:DockbarHandlePosition", place);
    EXPECT_EQ(BarX(), 305 * sign) << "a change of options closes it";

    // It follows the finger between its two ends, and then goes by its mark, not by where it was let go.
    const auto at = [sign = sign, y = handleY](float x) { return Vec2{240 + x * sign, y}; };
    Down(at(225));
    // The finger has moved 60 inwards from 225, so the bar goes from 305 to about 245. Further on
    // it stops at 185, and on the way back at 300.
    MoveTo(at(165), 100);
    EXPECT_NEAR(BarX(), 245 * sign, 10);
    MoveTo(at(0), 100);
    EXPECT_EQ(BarX(), 185 * sign);
    MoveTo(at(260), 100);
    EXPECT_EQ(BarX(), 300 * sign);
    Up();
    RunFrames();
    // Let go at 300, next to the closed end, and yet it opens.
    EXPECT_EQ(BarX(), 185 * sign);

    Tap(at(105));
    Wait(50);
    // 245 is halfway between 185 and 305; a jump to either end would miss it by 60.
    EXPECT_NEAR(BarX(), 245 * sign, 20) << "closing is a slide";
    Settle();
    EXPECT_EQ(BarX(), 305 * sign);
    TapHandle();
    Tap({240 + 185 * sign, Row(0).y});
    // Each round expects exactly one start, so StartedApps must give only those since it was last
    // asked.
    EXPECT_THAT(StartedApps(), ElementsAre(APP_ID_PHONE));
    PressKey(KEY_HOME);
    Settle();
    EXPECT_EQ(BarX(), 185 * sign);
  }
}

TEST_F(DockbarTest, TheHandleLeavesTheNamesOnTheDeskClearAtEachPlace) {
  Install("Torrent", "Transmission BitTorrent Client");
  const std::string id = IdOf("Transmission BitTorrent Client");
  for (int row = 1; row <= 4; ++row) {
    // Columns 1 and 4 are the outer ones, next to the two sides the bar can take. Four rows of
    // them make the 8 names counted below.
    for (int column : {1, 4}) PutOnDesk(1, column, row, ITEM_APP, id);
  }
  StartHome();
  // Tells the names of the desk items by the app their parent refers to, since other shown layers
  // can have the same layer name.
  const auto onDesk = [&](const LayerRef& name) {
    const HomeItem* item = name.GetParent().Find<HomeItem>();
    return item && item->refItemAppID == id;
  };
  for (const char* theme : {"classic", "paged"}) {
    ASSERT_TRUE(host().settings.StoreTheme(theme));
    Signal(AGENT_THEME_APPLIED);
    for (const char* side : {"0", "1"}) {
      for (const char* place : {"0", "1", "2"}) {
        SetOption("common:DockbarDockPosition", side);
        SetOption("common:DockbarHandlePosition", place);
        const ScreenRect handle = *Find("HandleLayer").GetScreenRect();
        int names = 0;
        for (const LayerRef& layer : engine.GetShownLayers()) {
          if (layer.GetName() != HomeAppUtil::kAppNameLayer || !onDesk(layer)) continue;
          const ScreenRect name = *layer.GetScreenRect();
          ++names;
          // Two rectangles are clear of each other if one ends before the other begins in either
          // direction. Edges that touch are allowed.
          EXPECT_TRUE(handle.top >= name.top + name.height || name.top >= handle.top + handle.height ||
                      handle.left >= name.left + name.width || name.left >= handle.left + handle.width)
              << theme << " side " << side << " place " << place << ": the name at " << name.top;
        }
        // Without this count the check would also pass if no name had been looked at.
        EXPECT_EQ(names, 8) << theme;
      }
    }
  }
}

// A tap just below an item starts it, whether the item came with the bar or was dropped on it.
TEST_F(DockbarTest, EveryItemTakesATapJustOutsideItsPicture) {
  PutOnDesk(1, 3, 1, ITEM_APP, APP_ID_MESSAGE);
  StartOpen({"Phone"});
  // Half the distance between rows is 70, so 71 lies just past the middle of the gap: 88 + 71 =
  // 159, where the next row would have its middle at 228.
  const Vec2 belowLastItem{0, 71};
  Tap(Row(0) + belowLastItem);
  EXPECT_THAT(StartedApps(), ElementsAre(APP_ID_PHONE));
  PressKey(KEY_HOME);
  Settle();

  // Above(1) is 158, and 70 more is 228, the middle of the empty second row.
  Carry(CenterOf(Find("App_com.android.mms")), Above(1) + Vec2{0, 70});
  ASSERT_THAT(Docked(), ElementsAre("Phone", "Messages"));
  Tap(Row(1) + belowLastItem);
  EXPECT_THAT(StartedApps(), ElementsAre(APP_ID_MESSAGE));
}

TEST_F(DockbarTest, WhatClosesItAndWhatDoesNot) {
  PutOnDesk(1, 3, 1, ITEM_APP, APP_ID_MESSAGE);
  const std::string folder = profile().objects.Add({.type = ITEM_FOLDER, .name = "Box"});
  PutOnDesk(1, 4, 1, ITEM_FOLDER, folder);
  StartHome();
  const auto lift = [&](const std::string& ref) { Carry(CenterOf(Find("App_" + ref)), kFreePlace); };
  const struct {
    const char* name;
    std::function<void()> act;
    float x;
  } cases[] = {{"home", [&] { PressKey(KEY_HOME); }, kOpenLeft},
               {"a long press in it", [&] { Carry(Row(2), Row(2)); }, kOpenLeft},
               {"dragging an app", [&] { lift(APP_ID_MESSAGE); }, kOpenLeft},
               {"back", [&] { PressKey(KEY_BACK); }, kClosedLeft},
               {"touching the desk",
                [&] {
                  Tap({300, 620});
                },
                kClosedLeft},
               {"dragging a folder", [&] { lift(folder); }, kClosedLeft},
               {"paging from an icon",
                [&] {
                  // An earlier case has dropped this icon at kFreePlace, so a swipe to that y is
                  // level.
                  Swipe(CenterOf(Find("App_com.android.mms")), {20, kFreePlace.y});
                },
                kClosedLeft}};
  for (const auto& [name, act, x] : cases) {
    // Cases that close the bar leave it closed, so it is opened again before the next one.
    if (BarX() != kOpenLeft) TapHandle();
    ASSERT_EQ(BarX(), kOpenLeft) << name;
    act();
    Settle();
    EXPECT_EQ(BarX(), x) << name;
  }
}

TEST_F(DockbarTest, ItTakesReordersAndGivesItems) {
  PutOnDesk(1, 3, 1, ITEM_APP, APP_ID_MESSAGE);
  StartOpen({"Phone", "Music"});
  Carry(CenterOf(Find("App_com.android.mms")), Above(1));
  EXPECT_THAT(Docked(), ElementsAre("Phone", "Messages", "Music"));
  EXPECT_THAT(Refs(Store::kDesk, "1"), IsEmpty());

  // The gap is counted with the carried item still in its old place: above row 2 lies between
  // Messages and Music, and so Phone ends up second.
  Carry(Row(0), Above(2));
  EXPECT_THAT(Docked(), ElementsAre("Messages", "Phone", "Music"));
  Carry(Row(2), Above(0));
  EXPECT_THAT(Docked(), ElementsAre("Music", "Messages", "Phone"));
  // Row 4 is past the end of three items, which means last.
  Carry(Row(0), Row(4));
  EXPECT_THAT(Docked(), ElementsAre("Messages", "Phone", "Music"));
  Carry(Row(1), Row(1));
  EXPECT_THAT(Docked(), ElementsAre("Messages", "Phone", "Music"));

  Carry(Row(1), kFreePlace);
  EXPECT_THAT(Refs(Store::kDesk, "1"), ElementsAre(APP_ID_PHONE));
  // Phone has left for the desk, so row 0 is now Messages, and Music alone remains.
  Carry(Row(0), kRecycleBin);
  EXPECT_THAT(Docked(), ElementsAre("Music"));
  EXPECT_THAT(StartedApps(), IsEmpty());
}

TEST_F(DockbarTest, ALongPressThatGoesOnToAnotherItemMovesOnlyTheFirst) {
  StartOpen({"Phone", "Music"});
  // Docked covers place, scale and color. This adds that no saved drag scale and no selection is
  // left on either item.
  const auto expectAtRest = [&](const Names& docked) {
    Settle();
    EXPECT_EQ(Docked(), docked);
    for (const LayerRef& item : {Item(0), Item(1)}) {
      EXPECT_FALSE(item.Find<HomeAppUtil::SavedDragScale>()) << item.GetName();
      EXPECT_FALSE(item.IsSelected()) << item.GetName();
    }
  };
  Hold(Row(0));
  // Sent by hand while the first item is held, as if a second long press came in the same touch.
  Item(1).Send(ON_LONG_PRESS);
  MoveTo(Above(2), 150);
  Up();
  expectAtRest({"Music", "Phone"});

  // As when a receiver before it has ended the touch.
  Hold(Row(0));
  engine.CancelTouch();
  // With the touch cancelled there is no finger to follow, so this long press must not begin a
  // drag that nothing would end.
  Item(1).Send(ON_LONG_PRESS);
  expectAtRest({"Music", "Phone"});
}

TEST_F(DockbarTest, AnItemThatIsRefusedReturnsToItsRow) {
  // Fills the 4 by 4 cells of the desk; cell 6, for example, is column 3, row 2. With no cell
  // free, the drop has to be refused.
  for (int cell = 0; cell < 16; ++cell) PutOnDesk(1, cell % 4 + 1, cell / 4 + 1, ITEM_APP, APP_ID_MESSAGE);
  StartOpen({"Phone", "Music"});
  Carry(Row(0), kFreePlace);
  EXPECT_THAT(Docked(), ElementsAre("Phone", "Music"));
  EXPECT_EQ(Refs(Store::kDesk, "1").size(), 16u);
}

TEST_F(DockbarTest, ALongListScrollsWithoutStartingAnythingAndTakesDropsWhereTheyAreSeen) {
  PutOnDesk(1, 3, 1, ITEM_APP, APP_ID_MESSAGE);
  StartOpen({"Alarm", "Books", "Camera", "Files", "Games", "Maps", "Music", "Notes"});
  // A drag must leave the list able to scroll.
  Carry(Row(0), Row(0));
  Swipe(Row(4), Row(0));
  Settle();
  EXPECT_THAT(StartedApps(), IsEmpty());
  // Unscrolled, the eighth row would have its middle at 88 + 7 * 140 = 1068, below the 800 of the
  // screen. The scrolled list shows it at 648, which is row 4.
  const Vec2 last = CenterOf(Item(7));
  EXPECT_NEAR(last.y, Row(4).y, 1) << "clear of a dock menu";

  // Drops above the last item as seen. Without the scroll in the reckoning, Messages would land
  // further up the list than just before Notes.
  Carry(CenterOf(Find("App_com.android.mms")), last - Vec2{0, 70});
  EXPECT_THAT(Docked(), ElementsAre("Alarm", "Books", "Camera", "Files", "Games", "Maps", "Music", "Messages",
                                    "Notes"));
}

TEST_F(DockbarTest, AnItemStaysUnderTheFingerWhileTheDesksTurnAndTheBarCloses) {
  StartOpen({"Phone"});
  Hold(Row(0));
  MoveTo({470, 400}, 150);
  // Held at the right edge for this long, the finger makes the desks turn, which is why Phone ends
  // up on desk 2.
  Wait(2000);
  MoveTo(kFreePlace, 50);
  PressKey(KEY_BACK);
  Wait(1000);
  EXPECT_EQ(BarX(), kClosedLeft);
  // The item is still a layer of the bar's list, so it has to be moved against the bar's slide to
  // stay where the finger is.
  EXPECT_NEAR((CenterOf(Item(0)) - kFreePlace).Length(), 0, 1);
  Up();
  Settle();
  EXPECT_THAT(Docked(), IsEmpty());
  EXPECT_THAT(Refs(Store::kDesk, "2"), ElementsAre(APP_ID_PHONE));
}

TEST_F(DockbarTest, AppsChangeAndVanishEvenInMidDrag) {
  Install("Zebra");
  StartOpen({"Games", "Zebra", "Games", "Music", "Phone"});
  Install("Zebra", "Okapi");
  EXPECT_THAT(Docked(), ElementsAre("Games", "Okapi", "Games", "Music", "Phone"));

  Hold(Row(3));
  MoveTo(kFreePlace, 150);
  // Takes away two rows above the held Music. The list closes up, but the item under the finger
  // must not shift.
  Remove("Games");
  EXPECT_NEAR((CenterOf(engine.GetDraggingObject()) - kFreePlace).Length(), 0, 1);
  // The dragged app itself goes, which ends the drag; the release after it must put nothing on the
  // desk.
  Remove("Music");
  Up();
  Settle();
  EXPECT_THAT(Docked(), ElementsAre("Okapi", "Phone"));
  EXPECT_THAT(Refs(Store::kDesk, "1"), IsEmpty());
  EXPECT_THAT(Find("Drawer").GetTextureFileName(), testing::HasSubstr("tray_handle")) << "the drag has ended";
}

TEST_F(DockbarTest, BadgesFollowTheCountsAndAMovedItem) {
  StartOpen({"Phone", "Music"});
  host().device.SetMissed(kMissedCalls, 3);
  Settle();
  EXPECT_EQ(BadgeOf(Item(0)), "badge_bg3");
  // Row 3 is past the end, so Phone goes from first to second and its badge has to go along.
  Carry(Row(0), Row(3));
  EXPECT_EQ(BadgeOf(Item(0)), "");
  EXPECT_EQ(BadgeOf(Item(1)), "badge_bg3");
}

TEST_F(DockbarTest, ABarWithoutAListSaysSoAndStillOpens) {
  // This layout has the handle but no ItemsListForm, the layer that holds the rows.
  files.Write("theme/dockbar.qvf", R"(<scene name="dockbar" size="480 800"><page name="Main">
    <Dockbar name="Dockbar"><sub><layer name="HandleLayer" position="80 0"/></sub></Dockbar></page></scene>)");
  StartHome(files.path() + "/theme");
  EXPECT_EQ(TakeLog("ItemsListForm"), 2);
  TapHandle();
  EXPECT_EQ(BarX(), kOpenLeft);
}

TEST(DockbarRows, ADropGoesToTheNearestGap) {
  // Indexes start at 1 and change halfway between rows, at 70 and 210. Scrolled by -280, which is
  // two rows, 69 counts as 349 and gives 3. A drop far above the list is still 1.
  const struct {
    float top, scrolled;
    int index;
  } cases[] = {{-200, 0, 1}, {69, 0, 1}, {70, 0, 2}, {209, 0, 2}, {210, 0, 3}, {69, -280, 3}};
  for (const auto& [top, scrolled, index] : cases)
    EXPECT_EQ(DockbarRows::InsertIndexAt(top, scrolled), index);
}

class DockbarDesign : public EngineFixture {
 protected:
  // Starts the engine in design mode; the classes are registered before the scene is loaded, so
  // that its Dockbar tag can become one.
  DockbarDesign() : EngineFixture(true) { RegisterClasses(engine); }
};

TEST_F(DockbarDesign, EditsShowFiveSamplesOnTheChosenSide) {
  const Ref<Dockbar> bar = engine.LoadMainScene("/Themes/dockbar.qvf").GetCurrentPage().FindLayer("Dockbar");
  Settle();
  bar->SetProperty("DockPosition", "right");
  bar->SetProperty("HandlePosition", "bottom");
  bar->SetProperty("Width", "300");
  bar->SetProperty("Height", "10");
  // Side and handle place take effect at once, but the given width and height do not: the bar
  // stays 120 by 800 with its right edge at 480.
  EXPECT_EQ(bar.GetScreenRect(), (ScreenRect{360, 0, 120, 800}));
  // 142 below the middle of the screen, 400, is the 542 that the running bar has for place "2".
  EXPECT_EQ(bar.FindSubLayer("HandleLayer").GetPosition(), (Vec3{-80, -142, 0}));
  EXPECT_EQ(bar.FindSubLayer("ItemsListForm").GetLayerCount(), 4);
}

}  // namespace
}  // namespace orvanta
