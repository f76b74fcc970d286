#pragma once

#include <ctime>

namespace orvanta {

// The engine's only source of time, so that a run can be replayed exactly.
class TimeSource {
 public:
  virtual ~TimeSource() = default;
  // Milliseconds since some fixed moment.
  virtual double Now() const = 0;
  virtual std::tm LocalTime() const = 0;
};

class SystemTime final : public TimeSource {
 public:
  double Now() const override;
  std::tm LocalTime() const override;
};

// Moves only when told to. Its local time starts on Saturday 14 March 2026 at 10:09:30.
class ManualTime final : public TimeSource {
 public:
  void Advance(double milliseconds) { now_ += milliseconds; }
  void SetLocalTime(std::tm time);

  double Now() const override { return now_; }
  std::tm LocalTime() const override;

 private:
  double now_ = 0;
  std::time_t localStart_ = 1773482970;
};

}  // namespace orvanta
