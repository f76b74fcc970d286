#include "engine/TimeSource.h"

#include <chrono>

namespace orvanta {

double SystemTime::Now() const {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

std::tm SystemTime::LocalTime() const {
  const std::time_t now = std::time(nullptr);
  std::tm time{};
  localtime_r(&now, &time);
  return time;
}

void ManualTime::SetLocalTime(std::tm time) {
  localStart_ = timegm(&time) - static_cast<std::time_t>((now_ + 0.5) / 1000);
}

std::tm ManualTime::LocalTime() const {
  // To the nearest millisecond: sixty frames add up to a hair under the second at which a timer ticks.
  const std::time_t now = localStart_ + static_cast<std::time_t>((now_ + 0.5) / 1000);
  std::tm time{};
  gmtime_r(&now, &time);
  return time;
}

}  // namespace orvanta
