#include "home/NoiseFilter.h"

#include <algorithm>
#include <cmath>

namespace orvanta {

NoiseFilter::NoiseFilter(float threshold, float bufferSize, float initialValue)
    : threshold_(threshold),
      bufferSize_(std::max(1.0f, bufferSize)),
      target_(initialValue),
      output_(initialValue),
      outputBase_(initialValue) {}

float NoiseFilter::FilterValue(float value) {
  const bool beyondTarget = !IsSameSign(target_ - output_, target_ - value);
  if (std::abs(value - target_) >= threshold_ || beyondTarget) {
    target_ = value;
    outputBase_ = output_;
    outputStep_ = 0;
  }
  return FlowTagetValue();
}

float NoiseFilter::FlowTagetValue() {
  outputStep_ = std::min(outputStep_ + 1, bufferSize_);
  // lerp is exact at both ends, and users wait for the output to equal the target.
  return output_ = std::lerp(outputBase_, target_, outputStep_ / bufferSize_);
}

}  // namespace orvanta
