/*
 * Checks the two halves of turning sheets by hand. SheetTouch follows the finger and decides on
 * release which way to run; SheetTimeline turns travel into frames and carries out that run step
 * by step. A SheetRun joins them: its direction, and whether the frames run backwards.
 */
#include <gtest/gtest.h>

#include "desk/SheetScrub.h"

namespace orvanta {
namespace {

// Each point is the whole offset since the touch began, not a step from the point before.
SheetTouch Dragged(std::initializer_list<Vec2> points, bool vertical = false) {
  SheetTouch touch(vertical);
  for (Vec2 point : points) touch.UpdateTouchValues(point);
  return touch;
}

TEST(SheetTouch, BeginsPastTenUnitsAndCommitsFromForty) {
  EXPECT_FALSE(Dragged({{10, 300}}).BeginsMove());
  EXPECT_TRUE(Dragged({{-10.5f, 0}}).BeginsMove());

  // Forty units commit a turn, unless the finger was last moving back, as from 200 to 199, or
  // there is no neighbour. Without a turn the sheet returns to rest, so the flag depends on the
  // side it comes from. A vertical touch ignores x.
  const struct {
    SheetTouch touch;
    bool hasNeighbours;
    SheetRun expected;
  } cases[] = {
      {Dragged({{39, 0}}), true, {DIR_NONE, false}},
      {Dragged({{40, 0}}), true, {DIR_PREV, true}},
      {Dragged({{-39, 0}}), true, {DIR_NONE, true}},
      {Dragged({{-40, 0}, {-40, 5}}), true, {DIR_NEXT, false}},
      {Dragged({{200, 0}, {199, 0}}), true, {DIR_NONE, false}},
      {Dragged({{-200, 0}, {-199, 0}}), true, {DIR_NONE, true}},
      {Dragged({{200, 0}}), false, {DIR_NONE, false}},
      {Dragged({{-200, 0}}), false, {DIR_NONE, true}},
      {Dragged({{300, 40}}, true), true, {DIR_NEXT, false}},
  };
  for (const auto& [touch, hasNeighbours, expected] : cases)
    EXPECT_EQ(touch.EvaluateDirections(hasNeighbours, hasNeighbours), expected) << touch.Travel();
}

TEST(SheetTimeline, ARunEasesCapsItsStepAndStopsAtItsEnd) {
  const SheetTimeline timeline{.stopFrame = 20, .playTime = 0.38f, .sheetLength = 480};
  // Frame 10 is the sheet at rest. Half a sheet of travel, 240 of 480, is worth 5 frames, so it
  // gives frame 5 one way and frame 15 the other.
  EXPECT_FLOAT_EQ(timeline.FrameAt(240), 5);
  EXPECT_FLOAT_EQ(timeline.TravelAt(15), -240);
  EXPECT_FLOAT_EQ(timeline.Advance(10, {DIR_NEXT, false}, 0.01f), 11.02f);
  // Five seconds move 6.12 frames, six times the 1.02 of a 0.01 s step, so a long pause counts as
  // 0.06 s.
  EXPECT_FLOAT_EQ(timeline.Advance(10, {DIR_PREV, true}, 5), 3.88f);
  EXPECT_EQ(timeline.Advance(10.1f, {DIR_NONE, true}, 0.06f), 10);

  const SheetTimeline empty;
  EXPECT_EQ(empty.FrameAt(50), 0);
  EXPECT_EQ(empty.TravelAt(0), 0);
  // Without a play time the run is at its end at once, even after a step of 0 s.
  EXPECT_EQ((SheetTimeline{.stopFrame = 20}.Advance(10, {DIR_NEXT, false}, 0)), 20);
}

}  // namespace
}  // namespace orvanta
