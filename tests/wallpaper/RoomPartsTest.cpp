/*
 * Tests the pieces a room is built from, apart from any home: the icon grid, the projection that
 * stands for one screen, and rectangle overlap. The first two are loaded from page markup and then
 * changed through SetProperty, so both the load and later edits are covered. RegisterWallpaper
 * runs in the fixture's constructor because the pages use its types.
 */
#include "support/EngineFixture.h"
#include "wallpaper/IconLayout.h"
#include "wallpaper/RoomGeometry.h"
#include "wallpaper/Wallpaper.h"
#include "wallpaper/WallpaperProjection.h"

namespace orvanta {
namespace {

class RoomPartsTest : public EngineFixture {
 protected:
  RoomPartsTest() { RegisterWallpaper(engine); }

  // Row by row, "." for a disabled cell.
  static std::string Cells(const IconLayout& layout) {
    std::string cells;
    for (int y = 1; y <= layout.GetCellYCount(); ++y) {
      for (int x = 1; x <= layout.GetCellXCount(); ++x) cells += layout.GetCellEnable(x, y) ? 'o' : '.';
      cells += '/';
    }
    return cells;
  }
};

TEST_F(RoomPartsTest, AnIconLayoutIsCutToWholeCellsFromItsTopLeft) {
  LoadPage(R"(<IconLayout name="Cut" Width="500" Height="320" Cells="1,0,1,1,0"/>
              <IconLayout name="Tiny" Width="40" Height="100" Cellheight="30"/>)");
  const Ref<IconLayout> cut = Find("Cut"), tiny = Find("Tiny");
  // 500 by 320 holds 4 by 2 cells of 120 by 150. The 20 units cut from each direction come off the
  // right and bottom, so the centre moves by -10, 10.
  EXPECT_EQ(cut.GetSize(), (Vec2{480, 300}));
  EXPECT_EQ(cut.GetPosition(), (Vec3{-10, 10, 0}));
  // The list fills row by row; cells it does not reach stay enabled, and a cell outside the grid
  // reads as disabled.
  EXPECT_EQ(Cells(*cut), "o.oo/.ooo/");
  EXPECT_FALSE(cut->GetCellEnable(1, 3));
  EXPECT_EQ(tiny.GetSize(), (Vec2{120, 100}));
  EXPECT_EQ(Cells(*tiny), "o/o/");

  cut->SetProperty("Cells", "1,,0, 0,1,1,1,1,1,0,0");
  // The empty entry is skipped, " 0" with its space does not disable a cell, and entries past the
  // eighth are ignored.
  EXPECT_EQ(Cells(*cut), "o.oo/oooo/");
  cut->SetProperty("Width", "370");
  // A width set later is kept as given, not cut to 360, yet just three columns fit.
  EXPECT_EQ(cut.GetWidth(), 370);
  EXPECT_EQ(Cells(*cut), "o.o/ooo/");
}

TEST_F(RoomPartsTest, AProjectionIsOneScreenAndFramesMoreTheDeeperItsPage) {
  LoadPage(R"(<WallpaperProjection name="View" position="100 50 20" Width="10"/>
              <layer name="Screenful" position="100 0" size="480 800"/>
              <layer name="Wide" position="100 0" size="628 1048"/>
              <layer name="TooWide" position="100 0" size="630 100"/>)");
  const Ref<WallpaperProjection> view = Find("View");
  EXPECT_EQ(view.GetPosition(), (Vec3{100, 0, 0}));
  EXPECT_EQ(view.GetSize(), (Vec2{480, 800}));
  EXPECT_TRUE(view->Frames(Find("Screenful")));
  EXPECT_FALSE(view->Frames(Find("Wide")));

  // At this depth the limit lies between 628 and 630 units of width.
  view->SetProperty("PageDepth", "-300");
  EXPECT_TRUE(view->Frames(Find("Wide")));
  EXPECT_FALSE(view->Frames(Find("TooWide")));
}

TEST(RoomGeometry, BoxesIntersectOnlyWhereTheyOverlapBothWays) {
  // The order is left, top, right, bottom with y upwards: left and bottom take the larger value,
  // top and right the smaller.
  EXPECT_EQ(orvanta::IntersectRect({0, 10, 10, 0}, {5, 20, 20, 4}), (Util::Rect{5, 10, 10, 4}));
  EXPECT_FALSE(orvanta::IntersectRect({0, 10, 10, 0}, {5, 30, 20, 20}));
}

}  // namespace
}  // namespace orvanta
