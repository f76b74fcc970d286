#include "folders/MovingStep.h"

#include <algorithm>
#include <cmath>

namespace orvanta {

int GetMovingStep(float distance) {
  int i = 1;
  for (double squares = 1; squares < std::abs(distance); squares += i * i) ++i;
  return std::max(i * i / 3, 1);
}

float StepTowards(float value, float target) {
  const float step = GetMovingStep(target - value);
  return std::clamp(target, value - step, value + step);
}

}  // namespace orvanta
