/*
 * Works out a handle's next height and the end it goes to; Advance and both decisions may also
 * change speed, which the next Advance uses.
 */
#include "launcher/DrawerRun.h"

#include <algorithm>
#include <cmath>

namespace orvanta {
namespace {

constexpr float kLowestSpeed = 500;
constexpr float kSettlingSpeed = DrawerRun::kFullSpeed / 4;
// A frame takes as much of the speed as these are of the top position.
constexpr float kBrakeUp = 50;
constexpr float kBrakeDown = 30;
constexpr float kNearEnd = 100;
constexpr float kFlickStep = 10;
constexpr float kTapStep = 1;

}  // namespace

float DrawerRun::Advance(float y, bool up, float seconds) {
  const float next = up ? std::min(y + speed * seconds, top) : std::max(y - speed * seconds, bottom);
  // With top at 500, a frame past the middle on the way up leaves 450 / 500 of the speed: 2500
  // becomes 2250, but never less than 500.
  if (up ? y > 0 : y < 0) speed = std::max(kLowestSpeed, speed * (top - (up ? kBrakeUp : kBrakeDown)) / top);
  return next;
}

bool DrawerRun::DecideAtRelease(float y, float step, bool wasUp) {
  const bool nearTop = y > top - kNearEnd;
  if (std::abs(step) < kFlickStep && (nearTop || y < bottom + kNearEnd)) {
    speed = kSettlingSpeed;
    return nearTop;
  }
  // Away from the ends, a finger that lay still turns the drawer round.
  return step == 0 ? !wasUp : step > 0;
}

std::optional<bool> DrawerRun::DecideAtClick(float y, float step) {
  speed = kFullSpeed;
  if (std::abs(step) > kTapStep) return std::nullopt;
  if (y > top - kNearEnd) return false;
  if (y < bottom + kNearEnd) return true;
  return std::nullopt;
}

}  // namespace orvanta
