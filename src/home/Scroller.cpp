/*
 * Works out positions along a timed scroll or fling from the engine's clock. StartScroll and Fling
 * record the start, the end and the duration; ComputeScrollOffset then derives the position from
 * the time passed, not from the previous position, so the number of frames does not change the
 * path. Both axes share one clock and one duration.
 */
#include "home/Scroller.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "home/Util.h"

namespace orvanta {
namespace {

// Multiplied out, these give a deceleration of about 1390.
constexpr double GRAVITY_EARTH = 9.80665;
constexpr double INCH_PER_METER = 39.37;
constexpr double SCROLL_FRICTION = 0.015;
constexpr double DENSITY_HIGH = 1.5;
constexpr double kUnitsPerInch = DENSITY_HIGH * 160;
// In units per second squared.
constexpr double kDeceleration = GRAVITY_EARTH * INCH_PER_METER * kUnitsPerInch * SCROLL_FRICTION;

// The pieces meet at an input of 1/8, where both give 1 / e.
double RawViscousFluid(double x) {
  constexpr double kScale = 8;
  constexpr double kKnee = 0.36787944117;  // 1 / e, where the two pieces meet
  x *= kScale;
  return x < 1 ? x - (1 - std::exp(-x)) : kKnee + (1 - std::exp(1 - x)) * (1 - kKnee);
}

}  // namespace

double Scroller::Axis::Scrolled(double fraction) const {
  return start + Util::Round(fraction * (end - start));
}

// `distance` runs along the fling's direction, and coeff turns it into this axis' part. If the
// bounds are crossed, `min` wins.
double Scroller::Axis::Flung(double distance) const {
  return std::max(min, std::min(max, start + Util::Round(distance * coeff)));
}

void Scroller::Begin(Mode mode, std::int64_t duration) {
  mode_ = mode;
  duration_ = duration;
  startTime_ = static_cast<std::int64_t>(engine_->Now());
  finished_ = false;
}

void Scroller::StartScroll(double startX, double startY, double dx, double dy, int duration) {
  Begin(SCROLL_MODE, duration);
  // The current position carries over, so GetCurrX keeps its old answer until the next
  // ComputeScrollOffset.
  x_ = {.start = startX, .end = startX + dx, .current = x_.current};
  y_ = {.start = startY, .end = startY + dy, .current = y_.current};
}

void Scroller::Fling(double startX, double startY, double velocityX, double velocityY, double minX,
                     double maxX, double minY, double maxY) {
  velocity_ = Util::Hypot(velocityX, velocityY);
  Begin(FLING_MODE, static_cast<std::int64_t>(1000 * velocity_ / kDeceleration));
  // Without velocity the share would be 0 / 0. Any finite value serves then, as the distance is 0
  // too.
  const auto share = [this](double velocity) { return velocity_ == 0 ? 1 : velocity / velocity_; };
  x_ = {.start = startX, .current = x_.current, .min = minX, .max = maxX, .coeff = share(velocityX)};
  y_ = {.start = startY, .current = y_.current, .min = minY, .max = maxY, .coeff = share(velocityY)};
  // The whole way to a standstill, v² / 2a: a velocity of 1390 lasts about 1000 ms and covers 695
  // units.
  const double distance = std::floor(velocity_ * velocity_ / (2 * kDeceleration));
  // Flung reads the start, the bounds and the share, so the ends can only follow once these are
  // set.
  x_.end = x_.Flung(distance);
  y_.end = y_.Flung(distance);
}

bool Scroller::ComputeScrollOffset() {
  if (finished_) return false;
  const std::int64_t passed = TimePassed();
  // The call that reaches the end still answers true, so that its user can apply the final
  // position. The test also catches a duration of 0 before the division below.
  if (passed >= duration_) {
    AbortAnimation();
  } else if (mode_ == SCROLL_MODE) {
    const double fraction = Util::GetDecInterpolation(1, static_cast<double>(passed) / duration_);
    x_.current = x_.Scrolled(fraction);
    y_.current = y_.Scrolled(fraction);
  } else {
    const double seconds = passed / 1000.0;
    // v t - a t² / 2: the fling of 1390 has covered about 521 units after 500 ms.
    const double distance = velocity_ * seconds - kDeceleration * seconds * seconds / 2;
    x_.current = x_.Flung(distance);
    y_.current = y_.Flung(distance);
  }
  return true;
}

void Scroller::AbortAnimation() {
  x_.current = x_.end;
  y_.current = y_.end;
  finished_ = true;
}

void Scroller::SetFinalX(double newX) {
  x_.end = newX;
  finished_ = false;
}

void Scroller::SetFinalY(double newY) {
  y_.end = newY;
  finished_ = false;
}

void Scroller::ExtendDuration(int extend) {
  // The duration counts from the start time, so extending by 250 after 100 ms makes it 350.
  duration_ = TimePassed() + extend;
  finished_ = false;
}

std::int64_t Scroller::TimePassed() const { return static_cast<std::int64_t>(engine_->Now()) - startTime_; }

double Scroller::GetCurrVelocity() const {
  return velocity_ == 0 ? 0 : velocity_ - kDeceleration * TimePassed() / 2000;
}

// The raw curve reaches only about 0.9994 at 1; the division makes it end at 1.
double Scroller::ViscousFluid(double x) { return RawViscousFluid(x) / RawViscousFluid(1); }

}  // namespace orvanta
