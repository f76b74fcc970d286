/*
 * Drives a whole home through touch, keys and tilt, with the desks hanging in a wallpaper room.
 * Items are put in the store before the home starts, and results are read in two places: the
 * layers on screen and the stored desk, column and row. These may differ on purpose, so many tests
 * compare both. The bundled rooms share one set of tests, while rooms of unusual shape are written
 * by the test itself.
 */
#include "WallpaperFixture.h"
#include "desk/DeskController.h"
#include "home/HomeAppUtil.h"

namespace orvanta {
namespace {

constexpr char kMail[] = "org.orvanta.mail";
constexpr char kMaps[] = "org.orvanta.maps";

class RoomTest : public WallpaperFixture {
 protected:
  DeskController& desks() { return *home().deskController.As<DeskController>(); }
  Ref<Desk> DeskNumber(int index) { return desks().GetDeskByIndex(index); }
  LayerRef Icon(const std::string& app) { return Find("App_" + app); }

  // Goes through the current desk's own layer, so the point is right in a tilted or deep room too.
  // It must be asked again after the desk changes or the room moves.
  Vec2 OnScreen(int column, int row) {
    const Ref<Desk> desk = DeskNumber(desks().CurrentDeskIndex);
    return WorldToScreen(
        desk.LocalToWorld(desk->GetLayoutFactors().GetPositionByGridPos({column, row}, {1, 1})));
  }
  // As "desk:column,row".
  std::string StoredPlace(const std::string& ref) {
    // Reads the store rather than the layers and returns the first match, so the ref should sit on
    // one desk.
    for (const StoredItem& item : profile().items.ListAll(Store::kDesk)) {
      if (item.ref == ref) return Format("%s:%d,%d", item.container.c_str(), item.x, item.y);
    }
    return "nowhere";
  }
  // Needs a finger already down, usually from Hold.
  void DropAt(Vec2 point) {
    MoveTo(point, 100);
    Up();
    Settle();
  }
  void TapAndSettle(const LayerRef& layer) {
    Tap(CenterOf(layer));
    Settle();
  }
};

// ---- The bundled rooms

class BundledRoomTest : public RoomTest, public testing::WithParamInterface<std::string> {};
// Runs every BundledRoomTest once per room, with the theme name as GetParam().
INSTANTIATE_TEST_SUITE_P(Themes, BundledRoomTest, testing::Values("room2d", "room3d"));

TEST_P(BundledRoomTest, AnIconIsTappedDraggedAndSwipedFrom) {
  PutOnDesk(1, 4, 2, ITEM_APP, kMail);
  StartHome(GetParam());
  TapAndSettle(Icon(kMail));
  EXPECT_EQ(TakeRequests("Android_ExecuteApp").size(), 1u);
  PressKey(KEY_HOME);

  Hold(CenterOf(Icon(kMail)));
  DropAt(OnScreen(1, 4));
  EXPECT_EQ(StoredPlace(kMail), "1:1,4");
  // Holding an icon and dragging it must not open the prompt that holding an empty cell does.
  EXPECT_FALSE(prompts().Current());

  Hold(CenterOf(Icon(kMail)));
  // Waiting near the right edge of the 480 wide screen turns to desk 2; going back to the middle
  // stops the turning before the drop.
  MoveTo({470, 400}, 100);
  Wait(600);
  MoveTo({240, 400});
  Wait(600);
  DropAt(OnScreen(4, 1));
  EXPECT_EQ(StoredPlace(kMail), "2:4,1");
  EXPECT_LT((CenterOf(Icon(kMail)) - OnScreen(4, 1)).Length(), 1);

  // The swipe starts on the icon itself, which must neither launch the app nor be dragged along.
  SwipeToNextDesk(CenterOf(Icon(kMail)));
  EXPECT_EQ(desks().CurrentDeskIndex, 3);
  EXPECT_EQ(MainCopy().GetPosition().x, -240);
  EXPECT_TRUE(TakeRequests("Android_ExecuteApp").empty());
}

TEST_P(BundledRoomTest, ANewItemGoesToTheCellThatWasHeld) {
  StartHome(GetParam());
  Hold(OnScreen(1, 4));
  Up();
  EXPECT_TRUE(prompts().Current());
  // The held cell is remembered after the prompt is dismissed, and the new folder lands there.
  PressKey(KEY_BACK);
  EXPECT_EQ(StoredPlace(host().additions.AddFolder()), "1:1,4");
}

TEST_P(BundledRoomTest, ItsFurnitureLeadsToTheOtherHomeAndToTheLauncher) {
  // Desk 21 is the first desk of the other home, so this icon shows up at 1,1 after the switch.
  PutOnDesk(21, 1, 1, ITEM_APP, kMaps);
  StartHome(GetParam());
  // Compared after the round trip, to notice layers left behind by switching homes.
  const int layers = engine.GetStats().layers;

  TapAndSettle(InWallpaper("OtherHome"));
  EXPECT_EQ(desks().DeskCount, 2);
  EXPECT_LT((CenterOf(Icon(kMaps)) - OnScreen(1, 1)).Length(), 1);
  TapAndSettle(InWallpaper("Home"));
  EXPECT_EQ(desks().DeskCount, 4);
  EXPECT_EQ(engine.GetStats().layers, layers);

  TapAndSettle(InWallpaper("Apps"));
  EXPECT_TRUE(Find("Launcher").IsShown());
}

TEST_P(BundledRoomTest, ALongNameKeepsToItsCell) {
  std::vector<std::string> refs;
  for (int column = 1; column <= 4; ++column) {
    refs.push_back(profile().objects.Add({.type = ITEM_FOLDER, .name = "Transmission BitTorrent Client"}));
    PutOnDesk(1, column, 1, ITEM_FOLDER, refs.back());
  }
  StartHome(GetParam());
  // Measured between neighbouring columns on screen, so it holds for the 3D room as well.
  const float cellWidth = OnScreen(2, 1).x - OnScreen(1, 1).x;
  for (int column = 1; column <= 4; ++column) {
    const ScreenRect name = *Icon(refs[column - 1]).FindLayer(HomeAppUtil::kAppNameLayer).GetScreenRect();
    // Half the name's width plus its offset from the cell's centre must stay within half a cell;
    // 0.5 allows for rounding.
    EXPECT_LE(std::abs(name.Center().x - OnScreen(column, 1).x) + name.width / 2, cellWidth / 2 + 0.5f)
        << "column " << column;
  }
}

TEST_P(BundledRoomTest, TryingItPushesNothingOut) {
  for (int desk : {1, 2, 3, 4, 21, 22}) {
    PutOnDesk(desk, 1, 1, ITEM_EXT_WIDGET, WIDGET_ID_SEARCH);
    PutOnDesk(desk, 1, 3, ITEM_EXT_WIDGET, WIDGET_ID_CLOCK);
    PutOnDesk(desk, 4, 4, ITEM_APP, kMail);
  }
  StartHome(GetParam());
  // The switch comes after the checks, so the first pass looks at the normal home and the second
  // at the other one.
  for (HomeMode mode : {HOME_MODE_ANOTHER, HOME_MODE_NORMAL}) {
    for (int desk = 1; desk <= desks().DeskCount; ++desk) {
      EXPECT_EQ(DeskNumber(desk).GetLayerCount(), 3);
      EXPECT_EQ(DeskNumber(desk)->GetLayoutFactors().LayoutSize(), (Vec2{480, 600}));
    }
    home().SetHomeMode(mode);
    Wait(500);
  }
  // Six desks with three items each: none was dropped from the store by trying the room.
  EXPECT_EQ(profile().items.ListAll(Store::kDesk).size(), 18u);
}

TEST_F(RoomTest, WhatHangsInTheTiltedRoomMovesWithItAndIsTouchedThere) {
  PutOnDesk(1, 2, 1, ITEM_APP, kMail);
  profile().SetOption("common:DeskTransition", "Cube");
  StartHome("room3d");
  const std::string widget = host().additions.AddWidget("org.orvanta.widget.counter");
  const Vec2 level = CenterOf(Icon(kMail));

  host().device.Tilt(30, -70);
  Settle();
  EXPECT_TRUE(engine.IsAsleep());
  EXPECT_GT((CenterOf(Icon(kMail)) - level).Length(), 20);
  // The widget's view is a layer apart from its place in the room, so it has to follow when the
  // room tilts.
  const ScreenRect view = *Find("WidgetView_" + widget).GetScreenRect();
  const ScreenRect place = *InWallpaper("Widget_" + widget).GetScreenRect();
  EXPECT_LT((view.Center() - place.Center()).Length(), 1);
  EXPECT_LE(view.width, place.width + 1);

  Hold(CenterOf(Icon(kMail)));
  DropAt(OnScreen(1, 4));
  EXPECT_EQ(StoredPlace(kMail), "1:1,4");

  // The finger stays down, which catches the desks in the middle of a swipe.
  Down({400, 660});
  MoveTo({200, 660}, 100);
  for (const LayerRef& layer : engine.GetShownLayers()) EXPECT_NE(layer.GetName(), "GlassB");
}

// ---- Rooms of other shapes

TEST_F(RoomTest, AFlatRoomGivesEachDeskItsGridBeforeTheItemsLoad) {
  // 400/80 by 500/100 gives five columns and rows, which the item at 5,5 needs. Its centre lies
  // 160 right of and 200 below the layout's, and the layout sits 50 up, hence 400, 550 on screen.
  WriteWallpaper(
      1920, R"(<IconLayout name="layout2" position="-240 50" size="400 500" Cellwidth="80" Cellheight="100"
                                      ItemScale="0.5"/>)");
  PutOnDesk(2, 5, 5, ITEM_APP, kMail);
  PutOnDesk(1, 4, 4, ITEM_APP, kMaps);
  StartTheme("theme.2droom");
  EXPECT_EQ(CenterOf(Icon(kMaps)), (Vec2{420, 603}));
  SwipeToNextDesk();
  EXPECT_EQ(CenterOf(Icon(kMail)), (Vec2{400, 550}));
  EXPECT_EQ(Icon(kMail).GetScale(), (Vec3{0.5f, 0.5f, 1}));
}

TEST_F(RoomTest, A3DRoomMatchesLayoutsToDesksFromLeftToRight) {
  // The projections are listed out of order; sorted by x, -720, -240 and 720 serve desks 1 to 3,
  // and desk 4 gets none. Deep lies at -100 - 200 = -300, the depth of desk 2's projection, and
  // holds 5 by 6 cells.
  WriteWallpaper(1920, R"(
      <WallpaperProjection position="720 0"/><WallpaperProjection position="-720 0"/>
      <WallpaperProjection position="-240 0" PageDepth="-300"/>
      <layer position="0 0 -100">
        <IconLayout name="Deep" position="-240 0 -200" size="600 900"/>
        <IconLayout name="Spare" position="-720 0" size="120 150"/>
      </layer>
      <IconLayout name="Small" position="-720 0" size="240 300" Cells="0,1,0,1"/>)");
  PutOnDesk(1, 1, 1, ITEM_APP, kMail);
  PutOnDesk(2, 5, 6, ITEM_APP, kMaps);
  PutOnDesk(4, 1, 1, ITEM_APP, APP_ID_PHONE);
  StartTheme("theme.3droom");

  EXPECT_EQ(DeskNumber(1).GetParent().GetName(), "Small");
  EXPECT_EQ(DeskNumber(2).GetParent().GetName(), "Deep");
  EXPECT_EQ(controller().GetIconLayout(2).depth, -300);
  // The centres at -240 and 720 are 960 apart, less one screen of 480. Without a projection for
  // desk 4 the space is 0.
  EXPECT_EQ(controller().GetSpaceBetween(2, 3), 480);
  EXPECT_EQ(controller().GetSpaceBetween(3, 4), 0);
  // Desks 3 and 4 have no layout, and desk 4 has no projection either.
  EXPECT_EQ(TakeLog("Warning: IconLayout not found : "), 2);
  EXPECT_EQ(TakeLog("WallpaperProjection not found."), 1);
  EXPECT_FALSE(DeskNumber(4).IsShown());

  // The disabled cells are stepped around; the store keeps what the user chose.
  EXPECT_EQ(CenterOf(Icon(kMail)), OnScreen(2, 1));
  EXPECT_EQ(StoredPlace(kMail), "1:1,1");
  Hold(CenterOf(Icon(kMail)));
  // Cell 1,2 is disabled, so the icon goes to 2,2. A drop is the user's choice and is stored,
  // unlike the detour made on loading.
  DropAt(OnScreen(1, 2));
  EXPECT_EQ(StoredPlace(kMail), "1:2,2");
  EXPECT_EQ(DeskNumber(2).GetLayerCount(), 1);
  // An item on a desk that cannot be shown keeps its place in the store.
  EXPECT_EQ(StoredPlace(APP_ID_PHONE), "4:1,1");
}

}  // namespace
}  // namespace orvanta
