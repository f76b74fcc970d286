#pragma once

namespace orvanta {

// The folder desk's easing: how far something moves in one frame while it has that far to go.
int GetMovingStep(float distance);
// One such step, which never passes the target.
float StepTowards(float value, float target);

}  // namespace orvanta
