#pragma once

namespace orvanta {

// Smooths a stream of values: it ignores jitter, and walks to a value that has really moved in equal steps,
// one for each call.
class NoiseFilter {
 public:
  // A change by `threshold` or more is never jitter. A walk takes `bufferSize` steps, at least 1.
  explicit NoiseFilter(float threshold = 5, float bufferSize = 10, float initialValue = 0);

  // Both answer the output.
  float FilterValue(float value);
  // One more step without a new input.
  float FlowTagetValue();

  // The walk has ended when the two are equal.
  float output() const { return output_; }
  float target() const { return target_; }

  // 0 agrees with either sign.
  static bool IsSameSign(float a, float b) { return (a >= 0 && b >= 0) || (a <= 0 && b <= 0); }

 private:
  float threshold_, bufferSize_;
  float target_, output_, outputBase_;
  float outputStep_ = 0;
};

}  // namespace orvanta
