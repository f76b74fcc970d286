#pragma once

#include <optional>

#include "host/Battery.h"
#include "host/HostContext.h"

namespace orvanta {

// What a phone reports about itself. Only the battery is real here; a script or the window gives the rest.
class Device {
 public:
  // As a phone is held for reading.
  static constexpr float kRestingPitch = -30;

  explicit Device(HostContext& context) : context_(context) {}

  // Tells the home when the battery's state has changed.
  void CheckBattery();
  // Tells it in any case, for a widget that has just been made.
  void ReportBattery();
  // From now on the machine's own battery is ignored.
  void SetBattery(int plug, int level);

  // Of kMissedMessages or kMissedCalls.
  int Missed(int type) const;
  void SetMissed(int type, int count);

  void ReportOrientation(bool on) { reportsOrientation_ = on; }
  // In degrees.
  void Tilt(float roll, float pitch);
  float Roll() const { return roll_; }
  float Pitch() const { return pitch_; }

 private:
  Battery CurrentBattery() const;

  HostContext& context_;
  std::optional<Battery> givenBattery_;
  std::optional<Battery> reportedBattery_;
  int missedMessages_ = 0;
  int missedCalls_ = 0;
  bool reportsOrientation_ = false;
  float roll_ = 0;
  float pitch_ = kRestingPitch;
};

}  // namespace orvanta
