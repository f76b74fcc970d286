#pragma once

#include <cstdint>

namespace orvanta {

class Engine;

// Where a timed scroll or a fling stands at the engine's time. It moves nothing: its user asks once a frame.
// Times are milliseconds, velocities units per second.
class Scroller {
 public:
  static constexpr int DEFAULT_DURATION = 250;

  explicit Scroller(const Engine& engine) : engine_(&engine) {}

  // Eases out from the start over the distance.
  void StartScroll(double startX, double startY, double dx, double dy, int duration = DEFAULT_DURATION);
  // Slows down evenly from the velocity, and stays within the bounds.
  void Fling(double startX, double startY, double velocityX, double velocityY, double minX, double maxX,
             double minY, double maxY);
  // Updates the current position; false once an earlier call has reached the end.
  bool ComputeScrollOffset();

  bool IsFinished() const { return finished_; }
  void ForceFinished(bool finished) { finished_ = finished; }
  // Jumps to the final position.
  void AbortAnimation();

  // These three make it run again, from the same start time.
  void SetFinalX(double newX);
  void SetFinalY(double newY);
  void ExtendDuration(int extend);

  double GetCurrX() const { return x_.current; }
  double GetCurrY() const { return y_.current; }
  double GetStartX() const { return x_.start; }
  double GetStartY() const { return y_.start; }
  double GetFinalX() const { return x_.end; }
  double GetFinalY() const { return y_.end; }
  std::int64_t GetDuration() const { return duration_; }
  std::int64_t TimePassed() const;
  // 0 before the first fling.
  double GetCurrVelocity() const;

  // A curve from 0 to 1 that starts gently and settles slowly, for callers that ease by themselves.
  static double ViscousFluid(double x);

 private:
  enum Mode { SCROLL_MODE, FLING_MODE };

  struct Axis {
    double start = 0, end = 0, current = 0;
    // Of a fling: the bounds, and this axis' share of the direction.
    double min = 0, max = 0, coeff = 0;

    double Scrolled(double fraction) const;
    double Flung(double distance) const;
  };

  void Begin(Mode mode, std::int64_t duration);

  const Engine* engine_;
  Mode mode_ = SCROLL_MODE;
  Axis x_, y_;
  std::int64_t startTime_ = 0, duration_ = 0;
  double velocity_ = 0;
  bool finished_ = true;
};

}  // namespace orvanta
