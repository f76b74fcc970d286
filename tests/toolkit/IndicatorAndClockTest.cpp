/*
 * Checks the page indicator's dots and arrows and the clock's two faces. Row turns the indicator
 * into a short string, so a whole layout is compared at once. The clock test sets a fixed local
 * time and lets simulated time pass with Wait. Design mode gets its own fixture because the dots
 * are kept apart from the children there.
 */
#include "ControlFixture.h"
#include "engine/Registry.h"
#include "toolkit/Clock.h"
#include "toolkit/ScreenIndicator.h"

namespace orvanta {
namespace {

class IndicatorTest : public ControlFixture {
 protected:
  using ControlFixture::ControlFixture;

  // The row as it shows, such as "<....o....>".
  std::string Row(const ScreenIndicator& indicator) {
    std::string row = Find("pageIconLeft").IsShown() ? "<" : "";
    // Dots are numbered from 1, and the first number without a layer ends the loop.
    for (int dot = 1; const LayerRef icon = indicator.GetPageIconLayer(dot); ++dot) {
      row += icon.GetTexture().GetFileName() == indicator.IconActive ? "o" : ".";
    }
    return row + (Find("pageIconRight").IsShown() ? ">" : "");
  }
};

TEST_F(IndicatorTest, ManyPagesShareNineDots) {
  struct Case {
    int count, page;
    const char* row;
  };
  // Above nine pages the dots stand for a sliding window. With 12 pages, page 4 is dot 4, page 8
  // is the middle dot 5, and page 12 is dot 9. Page 13 lies beyond the count and lights no dot,
  // and a count of 0 still leaves one dot.
  const Case cases[] = {{9, 9, "........o"},    {10, 6, "<....o....>"}, {10, 7, "<.....o..."},
                        {12, 4, "...o.....>"},  {12, 8, "<....o....>"}, {12, 13, "<.........>"},
                        {12, 12, "<........o"}, {8, 8, ".......o"},     {0, 2, "."}};
  ScreenIndicator& indicator = Show<ScreenIndicator>("ScreenIndicator");
  EXPECT_EQ(Row(indicator), "o....");
  for (const Case& c : cases) {
    indicator.SetPageCount(c.count);
    indicator.SetActivePage(c.page);
    EXPECT_EQ(Row(indicator), c.row) << c.page << " of " << c.count;
  }
  // A desk indicator has no limit of nine: 11 dots and two arrow layers make 13. At 40 units a dot
  // the width is 440, and the first dot is centred at -200.
  indicator.IsDeskIndicator = true;
  indicator.SetPageCount(11);
  indicator.SetActivePage(10);
  EXPECT_EQ(Row(indicator), ".........o.");
  EXPECT_EQ(indicator.GetLayerCount(), 13);
  EXPECT_EQ(indicator.GetWidth(), 440);
  EXPECT_EQ(Find("IndicatorPage1").GetPosition().x, -200);
}

TEST_F(IndicatorTest, ShowsAndReportsDotNumbers) {
  std::string changes;
  engine.GetRegistry().AddFunction(
      "Changed", [&](Call& call) { changes += call.Text("previous") + call.Text("current") + " "; });
  auto& indicator =
      Show<ScreenIndicator>("ScreenIndicator", "ShowActivePageNumber='true' OnPageChanged='Changed'");
  indicator.SetPageCount(12);
  indicator.SetActivePage(6);
  indicator.SetActivePage(7);
  // The callback gets dot numbers, not pages. Going from page 1 to 6 reports 1 and 5; going from 6
  // to 7 reports 5 twice, as both pages use the middle dot.
  EXPECT_EQ(changes, "15 55 ");
  EXPECT_EQ(Find("IndicatorPage5").GetText(), "5");
  EXPECT_EQ(Find("IndicatorPage1").GetText(), "");
}

TEST_F(IndicatorTest, ASceneCannotFloodItWithDots) {
  EXPECT_LT(Show<ScreenIndicator>("ScreenIndicator", "PageCount='20000'").GetLayerCount(), 1000);
}

struct IndicatorDesignTest : IndicatorTest {
  IndicatorDesignTest() : IndicatorTest(true) {}
};

TEST_F(IndicatorDesignTest, KeepsItsDotsOutOfTheChildren) {
  auto& indicator = Show<ScreenIndicator>("ScreenIndicator", "", "<layer name='SavedDot'/>");
  indicator.SetProperty("PageCount", "12");
  // The saved child is gone too, and the 12 pages yield sublayers that are not counted as
  // children.
  EXPECT_EQ(indicator.GetLayerCount(), 0);
  EXPECT_EQ(indicator.GetSubLayerCount(), 11);
  EXPECT_EQ(Row(indicator), "");
}

using ClockTest = ControlFixture;

TEST_F(ClockTest, TicksOnEitherFace) {
  // At 6:59:59 the hour hand stands at 6 * 30 + 59 / 2 = 209.5 degrees, cut to 209, and the second
  // hand at 59 * 6 = 354. Rotation is negative for clockwise. The lower-case 'digital' is not
  // recognised, so the hands show.
  time.SetLocalTime({.tm_sec = 59, .tm_min = 59, .tm_hour = 6, .tm_mday = 1, .tm_year = 126});
  Clock& clock = Show<Clock>("Clock", "State='digital'", Piece("clock"));
  EXPECT_EQ(Find("Hour").GetRotation().z, -209);
  EXPECT_EQ(Find("Second").GetRotation().z, -354);
  EXPECT_FALSE(clock.FindSubLayer("TimeText").IsShown());
  Wait(1100);
  EXPECT_EQ(Find("Hour").GetRotation().z, -210);

  clock.SetProperty("State", "Digital");
  // The digital face shows zeros until the next tick, which then writes the time padded with
  // spaces to two places.
  EXPECT_EQ(Find("TimeText").GetText(), "00 : 00 : 00");
  EXPECT_FALSE(clock.FindSubLayer("Hour").IsShown());
  Wait(1000);
  EXPECT_EQ(Find("TimeText").GetText(), " 7 :  0 :  1");
}

}  // namespace
}  // namespace orvanta
