/*
 * Checks the arithmetic of scrolling from small filters up to whole lists: noise filter, velocity
 * tracker, timed scroller, flick detection and the two list delegates. Time is advanced by hand
 * where exact numbers are expected, while the list delegate is driven by simulated touches and
 * left to settle. Scroll positions are read from where the content layer stands.
 */
#include "home/HomeApplication.h"
#include "home/ListFormDelegate.h"
#include "home/NoiseFilter.h"
#include "home/ScrollDelegate.h"
#include "support/EngineFixture.h"

namespace orvanta {
namespace {

TEST(NoiseFilter, IgnoresJitterAndWalksToARealChange) {
  NoiseFilter filter(3, 10, 0);
  // 2 is below the threshold of 3 and is ignored. 5 becomes the target, approached in steps of 5 /
  // 10 = 0.5; the first is taken at once, and three more lead to 2.
  EXPECT_EQ(filter.FilterValue(2), 0);
  EXPECT_FLOAT_EQ(filter.FilterValue(5), 0.5f);
  for (int i = 0; i < 3; ++i) filter.FlowTagetValue();

  // A copy in the same state, to try two values from there. 4 falls short of the target 5 and
  // counts as jitter, so the old step goes on to 2.5. 6 lies beyond it and becomes the new target:
  // 2 + (6 - 2) / 10 = 2.4.
  NoiseFilter overtaken = filter;
  EXPECT_FLOAT_EQ(filter.FilterValue(4), 2.5f);
  EXPECT_FLOAT_EQ(overtaken.FilterValue(6), 2.4f);

  // Five steps of 0.5 lead from 2.5 to 5, and the other four must not overshoot. Then 7 is off by
  // 2 and ignored, while 8 is off by 3, just enough to be the new target.
  for (int i = 0; i < 9; ++i) filter.FlowTagetValue();
  EXPECT_EQ(filter.FilterValue(7), 5);
  filter.FilterValue(8);
  EXPECT_EQ(filter.target(), 8);
}

TEST(NoiseFilter, ArrivesExactlyWhateverItsSteps) {
  // Zero and negative steps arrive at once, and 5.5 is rounded up to 6. FilterValue itself takes
  // the first step, so the loop makes one call fewer.
  for (const auto& [steps, calls] : {std::pair{0.0f, 1}, {-3.0f, 1}, {5.5f, 6}, {7.0f, 7}}) {
    NoiseFilter filter(0, steps, 0.1f);
    filter.FilterValue(9.7f);
    for (int i = 1; i < calls; ++i) {
      EXPECT_NE(filter.output(), filter.target());
      filter.FlowTagetValue();
    }
    EXPECT_EQ(filter.output(), 9.7f) << steps;
  }
}

TEST(VelocityTracker, WeighsTheRecentSamples) {
  struct Case {
    const char* what;
    std::vector<std::pair<float, int>> samples;
    double velocity;
  };
  // Each sample is measured from the oldest and averaged with the result so far. In the second
  // case that is 10 / 10 ms = 1000 and 60 / 20 ms = 3000, together 2000. In the fourth the first
  // term is 0, so 20 ms later 500 stands alone instead of being halved.
  const Case cases[] = {
      {"one instant", {{0, 100}, {50, 100}}, 0},
      {"three count in full", {{0, 100}, {10, 110}, {60, 120}}, 2000},
      {"the fourth is left out", {{0, 100}, {10, 110}, {20, 120}, {900, 130}}, 1000},
      {"a zero term is replaced", {{0, 100}, {0, 110}, {10, 120}}, 500},
      {"200 ms stay, 201 go", {{-900, 699}, {0, 700}, {100, 900}}, 500},
      {"the eleventh pushes out the first",
       {{-900, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}, {6, 6}, {7, 7}, {8, 8}, {9, 9}, {10, 10}},
       1000},
  };
  for (const Case& c : cases) {
    VelocityTracker tracker;
    // x mirrors y, which checks both axes and the sign with one set of samples.
    for (const auto& [y, time] : c.samples) tracker.AddPoint(-y, y, time);
    tracker.ComputeCurrentVelocity(1000);
    EXPECT_DOUBLE_EQ(tracker.GetYVelocity(), c.velocity) << c.what;
    EXPECT_DOUBLE_EQ(tracker.GetXVelocity(), -c.velocity) << c.what;
  }
}

using ScrollerTest = EngineFixture;

TEST_F(ScrollerTest, ATimedScrollEasesOutAndCanBeRedirected) {
  Scroller scroller(engine);
  EXPECT_FALSE(scroller.ComputeScrollOffset());
  scroller.StartScroll(10, 0, 100, 0);
  time.Advance(125);
  EXPECT_TRUE(scroller.ComputeScrollOffset());
  EXPECT_EQ(scroller.GetCurrX(), 85);

  scroller.SetFinalX(210);
  // Counts from now: 125 ms have passed, so the whole scroll takes 500. At 250 ms it is half done
  // again, and half the time covers 3/4 of the way: 10 + 200 * 0.75 = 160.
  scroller.ExtendDuration(375);
  time.Advance(125);
  scroller.ComputeScrollOffset();
  EXPECT_EQ(scroller.GetCurrX(), 160);

  time.Advance(250);
  // The step that arrives still returns true, so a caller gets to apply the final position; the
  // one after returns false.
  EXPECT_TRUE(scroller.ComputeScrollOffset());
  EXPECT_EQ(scroller.GetCurrX(), 210);
  EXPECT_FALSE(scroller.ComputeScrollOffset());
  EXPECT_NEAR(Scroller::ViscousFluid(0.125), 0.3681, 0.0001);
}

TEST_F(ScrollerTest, AFlingSlowsDownWithinItsBounds) {
  Scroller scroller(engine);
  // 600 and -800 make a speed of 1000. Slowing evenly to a stop in 719 ms covers about 359, of
  // which x gets 0.6, or 215; y would get -287 but is held at its bound of -100.
  scroller.Fling(0, 0, 600, -800, 0, 1000, -100, 0);
  EXPECT_EQ(scroller.GetDuration(), 719);
  EXPECT_EQ(scroller.GetFinalX(), 215);
  time.Advance(300);
  scroller.ComputeScrollOffset();
  EXPECT_EQ(scroller.GetCurrX(), 142);
  EXPECT_EQ(scroller.GetCurrY(), -100);

  // Without speed there is no direction to divide by; the fling is over at once, where it began.
  scroller.Fling(5, 5, 0, 0, 0, 10, 0, 10);
  scroller.ComputeScrollOffset();
  EXPECT_TRUE(scroller.IsFinished());
  EXPECT_EQ(scroller.GetCurrY(), 5);
}

// A list of 400 units whose content, 1000 units high, starts flush with its top.
class ScrollingTest : public EngineFixture {
 protected:
  ScrollingTest() { RegisterHome(engine); }

  void Load(const std::string& extra = "") {
    LoadPage(
        R"(<layer name="List" size="400 400"><layer name="Content" size="400 1000" position="0 -300"/>)" +
        extra + "</layer>");
  }
  // Flush with the top, the content's centre is at 200 - 500 = -300, so this is 0 there and 600 at
  // the bottom.
  float Scrolled() { return Find("Content").GetPosition().y + 300; }

  void Flick(ScrollDelegate& delegate, float from, float step) {
    delegate.OnPress(0, 0);
    for (int i = 0; i <= 4; ++i) {
      time.Advance(16);
      delegate.OnDrag(0, from + i * step);
    }
    delegate.OnRelease(0, from + 4 * step);
  }
};

TEST_F(ScrollingTest, AFlickIsMeasuredOverItsLastIntervals) {
  TouchEventProcessor processor(engine);
  processor.OnTouchDown(0, -500);
  EXPECT_FALSE(processor.GetFlickInfo().flicked);
  for (float y : {0, 8, 16, 24}) {
    time.Advance(16);
    processor.OnTouchDrag(0, y);
  }
  EXPECT_EQ(processor.GetFlickInfo().speed, 0.5);
  EXPECT_EQ(processor.GetFlickInfo().distance, 24);
  // Each of the two GetFlickInfo calls logs three intervals. The jump from -500 is older than
  // these and doesn't count: 24 / 48 ms = 0.5.
  EXPECT_EQ(TakeLog("speed : 0.500000 (8 / 16)"), 6);
  EXPECT_EQ(TakeLog("Flicked : (24 / 48) = 0.500000"), 2);

  processor.OnTouchDown(0, 0);
  // 0.5 over 10 ms is a speed of 0.05, too slow for a flick.
  processor.OnTouchDrag(300, 0.5f);
  EXPECT_FALSE(processor.GetFlickInfo().flicked) << "no time counts as 10 ms, and sideways not at all";
}

TEST_F(ScrollingTest, ScrollDelegateDragsWithinTheRangeAndGlides) {
  Load();
  ScrollDelegate delegate(Find("List"));
  EXPECT_FALSE(delegate.ScrollAs(-10));
  Flick(delegate, 0, 16);
  EXPECT_EQ(Scrolled(), 64);
  for (int i = 0; i < 30; ++i) delegate.OnUpdate();
  EXPECT_NEAR(Scrolled(), 64 + 160.5, 0.1);

  // The finger jumps down to -164 and comes back to -100. Its last moves go up, but the gesture as
  // a whole went down, and so does the glide.
  Flick(delegate, -164, 16);
  const float released = Scrolled();
  delegate.OnUpdate();
  EXPECT_NEAR(Scrolled(), released - 20, 0.01) << "it glides the way of the whole gesture";
  delegate.OnPress(0, 0);
  // The press has ended the glide, so this update moves nothing.
  delegate.OnUpdate();
  EXPECT_NEAR(Scrolled(), released - 20, 0.01);

  delegate.ScrollAs(5000);
  EXPECT_NEAR(Scrolled(), 600, 0.01);
}

TEST_F(ScrollingTest, ListDelegateJudgesEveryGestureAnew) {
  Load(R"(<call function="ListFormDelegate.Create"/>)");
  Swipe({200, 500}, {330, 440});
  Settle();
  EXPECT_EQ(Scrolled(), 0) << "sideways";

  Down({240, 500});
  MoveTo({240, 450});
  EXPECT_EQ(Scrolled(), 0);
  // The first 50 units don't scroll and aren't made up for: after 80 the list is at 30. The wait
  // before letting go keeps it from being flung.
  MoveTo({240, 420});
  Wait(300);
  Up();
  Settle();
  EXPECT_EQ(Scrolled(), 30);

  Swipe({240, 500}, {240, 400}, 150);
  const float released = Scrolled();
  Settle();
  EXPECT_GT(Scrolled(), released + 100) << "flung";
}

TEST_F(ScrollingTest, ListDelegateSpringsAllTheWayBackFromBothEnds) {
  Load(R"(<call function="ListFormDelegate.Create" touchDistance="5"/>)");
  Down({240, 300});
  MoveTo({240, 312});
  Wait(300);
  Up();
  EXPECT_LT(Scrolled(), -10);
  Settle();
  EXPECT_EQ(Scrolled(), 0);

  Swipe({240, 590}, {240, 210}, 100);
  // The fling is strong enough to reach the end; the list must come to rest exactly at 1000 - 400
  // = 600.
  Settle();
  EXPECT_EQ(Scrolled(), 600);
}

TEST_F(ScrollingTest, ListDelegateKeepsTheOldHandlersEvenWhenMadeTwice) {
  int presses = 0;
  engine.GetRegistry().AddHandler("Count", [&](const LayerRef&, const MessageArgs&) { ++presses; });
  Load(R"(<on message="ON_PRESS" handler="Count"/>)");
  ListFormDelegate::Create(Find("List"));
  // The second delegate finds the first one's handlers in place. "Count" must still be called once
  // for a tap, neither lost nor doubled.
  ListFormDelegate::Create(Find("List"));
  Tap({240, 400});
  EXPECT_EQ(presses, 1);
}

}  // namespace
}  // namespace orvanta
