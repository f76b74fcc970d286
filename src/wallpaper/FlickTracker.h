#pragma once

#include "engine/Log.h"

namespace orvanta {

// Finds flicks of the phone, towards the user or away, in its smoothed acceleration.
class FlickTracker {
 public:
  // One update. Answers the signed strength of the flick under way, which only ever fades; 0 without one.
  float Update(float ay, float az, const Logger& log);
  bool IsLatched() const { return dirz_ != kNone; }

 private:
  enum Direction { kNone, kNegative, kPositive };

  void End();

  Direction dirz_ = kNone;
  float preavz_ = 0;  // the remembered strength
  int passz_ = 0;     // updates that have been stronger than that
};

}  // namespace orvanta
