/*
 * Follows one flick through successive readings: Update latches a direction when the strength
 * enters a band, remembers the strength, lets it fall with weaker readings, and ends below kStill
 * or after too many stronger ones.
 */
#include "wallpaper/FlickTracker.h"

#include <cmath>

namespace orvanta {
namespace {

constexpr float kGain = 5;
constexpr float kStill = 2;
constexpr float kLatchFrom = 50;
constexpr float kLatchTo = 100;
// A movement that stays stronger for longer than this is the hand braking, not the flick.
constexpr int kMaxStrongerUpdates = 5;

}  // namespace

float FlickTracker::Update(float ay, float az, const Logger& log) {
  // From ay = 0 and az = -12 the strength is 60, latched as positive. A following 55 lowers the
  // answer to 55, and a 58 after that still answers 55.
  const float magnitude = kGain * std::hypot(ay, az);
  const float value = az < 0 ? magnitude : -magnitude;
  if (!IsLatched() && magnitude > kLatchFrom && magnitude < kLatchTo) {
    dirz_ = value < 0 ? kNegative : kPositive;
  }

  if (magnitude < kStill || !IsLatched()) {
    End();
  } else if (magnitude <= std::abs(preavz_)) {
    preavz_ = std::copysign(magnitude, preavz_);
    passz_ = 0;
  } else if (preavz_ == 0) {
    preavz_ = value;
  } else if (++passz_ > kMaxStrongerUpdates) {
    log.Print(Format("zoom end 2 dir = %d  ", int{dirz_}));
    End();
  }
  return preavz_;
}

void FlickTracker::End() {
  dirz_ = kNone;
  preavz_ = 0;
}

}  // namespace orvanta
