#pragma once

#include <optional>

#include "host/HostContext.h"
#include "host/system/Battery.h"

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
  void ReportAcceleration(bool on) { reportsAcceleration_ = on; }
  // One report, in degrees.
  void Tilt(float roll, float pitch);
  // The same, and it goes on reporting for a while as a real sensor does: a room turns a little at each
  // report.
  void HoldTilted(float roll, float pitch);
  // A short jerk of the phone towards the user or away.
  void Flick(bool towardsUser);
  // The tick of the main page's layer "HostSensors".
  void OnSensorTimer();
  float AccelerationZ() const { return accelerationZ_; }
  float Roll() const { return roll_; }
  float Pitch() const { return pitch_; }

 private:
  Battery CurrentBattery() const;
  void KeepReporting();

  HostContext& context_;
  std::optional<Battery> givenBattery_;
  std::optional<Battery> reportedBattery_;
  int missedMessages_ = 0;
  int missedCalls_ = 0;
  bool reportsOrientation_ = false;
  bool reportsAcceleration_ = false;
  int reportsLeft_ = 0;
  int flickTicksLeft_ = 0;
  float accelerationZ_ = 0;
  float roll_ = 0;
  float pitch_ = kRestingPitch;
};

}  // namespace orvanta
