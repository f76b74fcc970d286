/*
 * Turns a finger's movement into a travel along one axis, and that travel into an animation frame.
 * On release EvaluateDirections picks a run, which Advance then carries to its end frame step by
 * step.
 */
#include "desk/SheetScrub.h"

#include <algorithm>
#include <cmath>

namespace orvanta {
namespace {

constexpr float kBeginDistance = 10;
constexpr float kCommitDistance = 40;
constexpr float kLongestStepSeconds = 0.06f;
constexpr float kRunRate = 3.8f;
// A run aims this share of half the animation beyond its end, or it would never arrive.
constexpr float kOvershoot = 0.02f;

}  // namespace

void SheetTouch::UpdateTouchValues(Vec2 point) {
  const Vec2 step = point - last_;
  last_ = point;
  moved_ = moved_ + step;
  lastStep_ = Along(step);
}

void SheetTouch::SetTravel(float travel) { vertical_ ? moved_.y = -travel : moved_.x = travel; }

bool SheetTouch::BeginsMove() const { return std::abs(Travel()) > kBeginDistance; }

SheetRun SheetTouch::EvaluateDirections(bool hasPrevious, bool hasNext) const {
  const bool farEnough = std::abs(Travel()) >= kCommitDistance;
  if (Travel() >= 0) {
    // Travel towards the previous sheet has lowered the frame, so falling back to the current
    // sheet runs forward, with reverse false.
    return hasPrevious && farEnough && lastStep_ >= 0 ? SheetRun{DIR_PREV, true} : SheetRun{DIR_NONE, false};
  }
  return hasNext && farEnough && lastStep_ <= 0 ? SheetRun{DIR_NEXT, false} : SheetRun{DIR_NONE, true};
}

// With a stop frame of 60 and a sheet of 400, a travel of 100 gives frame 22.5, and -400 gives 60.
float SheetTimeline::FrameAt(float travel) const {
  return sheetLength > 0 ? (1 - travel / sheetLength) * HalfFrame() : HalfFrame();
}

float SheetTimeline::TravelAt(float frame) const {
  return stopFrame > 0 ? (1 - frame / HalfFrame()) * sheetLength : 0;
}

float SheetTimeline::EndFrame(TransitionDirection direction) const {
  if (direction == DIR_NONE) return HalfFrame();
  return direction == DIR_PREV ? 0 : stopFrame;
}

float SheetTimeline::Advance(float frame, SheetRun run, float frameTime) const {
  const float end = EndFrame(run.direction);
  if (playTime <= 0) return end;
  // The time is capped so that one slow frame does not make the run leap.
  const float share = kRunRate * std::min(frameTime, kLongestStepSeconds) / playTime;
  const float aim = end + (run.reverse ? -kOvershoot : kOvershoot) * HalfFrame();
  const float next = frame + (aim - frame) * share;
  // Stops exactly on the end frame, which lets the caller test for the end with ==.
  return run.reverse ? std::max(next, end) : std::min(next, end);
}

}  // namespace orvanta
