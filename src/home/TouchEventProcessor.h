#pragma once

#include <cstdint>
#include <vector>

namespace orvanta {

class Engine;

struct FlickInfo {
  bool flicked = false;
  double speed = 0;     // units per millisecond, never negative
  double distance = 0;  // signed, over the intervals that counted
};

// Records one gesture and tells whether it ended in a vertical flick.
class TouchEventProcessor {
 public:
  static constexpr double FLICK_BASE_SPEED = 0.05;

  explicit TouchEventProcessor(Engine& engine) : engine_(&engine) {}

  void OnTouchDown(float x, float y);
  void OnTouchDrag(float x, float y) { Record(x, y); }
  void Record(float x, float y);
  FlickInfo GetFlickInfo() const;

 private:
  struct Touch {
    float x, y;
    std::int64_t time;
  };

  Engine* engine_;
  std::vector<Touch> touches_;  // oldest first
};

}  // namespace orvanta
