#pragma once

#include "engine/Geometry.h"

namespace orvanta {

enum TransitionDirection { DIR_NONE, DIR_PREV, DIR_NEXT };

// The part of a move that runs by itself: to which sheet, and whether towards lower frames.
struct SheetRun {
  TransitionDirection direction = DIR_NONE;
  bool reverse = false;

  bool operator==(const SheetRun&) const = default;
};

// The finger's movement since the press. Along the transition's axis, positive is towards the previous sheet.
class SheetTouch {
 public:
  explicit SheetTouch(bool vertical) : vertical_(vertical) {}

  void Press(Vec2 point) { last_ = point; }
  void UpdateTouchValues(Vec2 point);
  void Reset() { moved_ = {}; }
  void SetTravel(float travel);

  Vec2 Moved() const { return moved_; }
  float Travel() const { return Along(moved_); }
  bool BeginsMove() const;
  // A move commits when it went far enough, its last step did not go back, and there is a sheet to go to.
  SheetRun EvaluateDirections(bool hasPrevious, bool hasNext) const;

 private:
  float Along(Vec2 movement) const { return vertical_ ? -movement.y : movement.x; }

  bool vertical_;
  Vec2 last_, moved_;
  float lastStep_ = 0;
};

// A transition's frames: 0 shows the previous sheet, half the stop frame the current one, the stop frame the
// next.
struct SheetTimeline {
  float stopFrame = 0;
  float playTime = 0;
  float sheetLength = 0;

  float HalfFrame() const { return stopFrame / 2; }
  float FrameAt(float travel) const;
  float TravelAt(float frame) const;
  float EndFrame(TransitionDirection direction) const;
  // The frame after one step of the run, which slows down towards its end frame and never passes it.
  float Advance(float frame, SheetRun run, float frameTime) const;
};

}  // namespace orvanta
