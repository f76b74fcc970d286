#include "home/TouchEventProcessor.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"

namespace orvanta {
namespace {

// In milliseconds: the least that an interval counts, and how far back a flick is measured.
constexpr std::int64_t kShortestInterval = 10;
constexpr std::int64_t kFlickWindow = 40;
// A finger at rest reports nothing, so its last movement may be long past.
constexpr std::int64_t kLongestRest = 100;

// The log shows whole units, cut towards zero, so that a small movement reads 0 whichever way it went.
int Whole(double value) { return static_cast<int>(std::clamp(value, -1e9, 1e9)); }

}  // namespace

void TouchEventProcessor::OnTouchDown(float x, float y) {
  touches_.clear();
  Record(x, y);
}

void TouchEventProcessor::Record(float x, float y) {
  touches_.push_back({x, y, static_cast<std::int64_t>(engine_->Now())});
}

FlickInfo TouchEventProcessor::GetFlickInfo() const {
  if (touches_.size() < 2 || engine_->Now() - touches_.back().time > kLongestRest) return {};
  const Logger& log = engine_->GetLog();
  double time = 0, distance = 0;
  for (std::size_t i = touches_.size() - 1; i > 0; --i) {
    const double dt = std::max(kShortestInterval, touches_[i].time - touches_[i - 1].time);
    const double dy = touches_[i].y - touches_[i - 1].y;
    log.Print(Format("speed : %f (%d / %d)", dy / dt, Whole(dy), Whole(dt)));
    if (time > kFlickWindow) break;
    time += dt;
    distance += dy;
  }
  const double speed = std::abs(distance / time);
  log.Print(Format("Flicked : (%d / %d) = %f", Whole(distance), Whole(time), speed));
  return {speed > FLICK_BASE_SPEED, speed, distance};
}

}  // namespace orvanta
