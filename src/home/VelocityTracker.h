#pragma once

#include <cstdint>
#include <vector>

namespace orvanta {

// Estimates a finger's velocity from its latest positions.
class VelocityTracker {
 public:
  static constexpr std::size_t NUM_PAST = 10;
  static constexpr std::int64_t LONGEST_PAST_TIME = 200;

  void Clear() { past_.clear(); }
  // The time is in milliseconds.
  void AddPoint(float x, float y, std::int64_t time);
  // In distance per `units` milliseconds.
  void ComputeCurrentVelocity(double units);
  double GetXVelocity() const { return xVelocity_; }
  double GetYVelocity() const { return yVelocity_; }

 private:
  struct Sample {
    float x, y;
    std::int64_t time;
  };

  std::vector<Sample> past_;  // oldest first
  double xVelocity_ = 0, yVelocity_ = 0;
};

}  // namespace orvanta
