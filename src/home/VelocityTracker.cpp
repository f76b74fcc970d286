#include "home/VelocityTracker.h"

#include <algorithm>

namespace orvanta {
namespace {

// Later terms weigh more.
double Blend(double running, double term) { return running == 0 ? term : (running + term) / 2; }

}  // namespace

void VelocityTracker::AddPoint(float x, float y, std::int64_t time) {
  const auto lastStale = std::find_if(past_.rbegin(), past_.rend(), [time](const Sample& sample) {
    return sample.time < time - LONGEST_PAST_TIME;
  });
  past_.erase(past_.begin(), lastStale.base());
  if (past_.size() == NUM_PAST) past_.erase(past_.begin());
  past_.push_back({x, y, time});
}

void VelocityTracker::ComputeCurrentVelocity(double units) {
  // The newest sample is the finger lifting: it is left out when there are enough others.
  const std::size_t count = past_.size() > 3 ? past_.size() - 1 : past_.size();
  xVelocity_ = yVelocity_ = 0;
  for (std::size_t i = 1; i < count; ++i) {
    const double duration = static_cast<double>(past_[i].time - past_[0].time);
    if (duration == 0) continue;
    xVelocity_ = Blend(xVelocity_, (past_[i].x - past_[0].x) / duration * units);
    yVelocity_ = Blend(yVelocity_, (past_[i].y - past_[0].y) / duration * units);
  }
}

}  // namespace orvanta
