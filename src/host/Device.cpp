/*
 * Holds the state of the simulated phone and passes changes to the home as signals. Moves store
 * their values first and signal afterwards, because the signal carries no values and the home
 * reads them back through the getters. Tilts that are held and flicks share one timer and one
 * countdown of reports.
 */
#include "host/Device.h"

#include "home/HomeAppConst.h"

namespace orvanta {
namespace {

constexpr char kSensorLayer[] = "HostSensors";
constexpr int kSensorTimer = 1;
constexpr double kSensorPeriodMs = 1000.0 / 60;
// At 60 ticks a second this is about two seconds.
constexpr int kReportsAfterAMove = 120;
// In m/s²: just enough to count as a flick.
constexpr float kFlickAcceleration = 5.5f;
constexpr int kFlickTicks = 5;

}  // namespace

Battery Device::CurrentBattery() const {
  return givenBattery_ ? *givenBattery_ : Battery::Read("/sys/class/power_supply");
}

void Device::CheckBattery() {
  // Nothing has been reported at first, and an empty optional differs from every battery, so the
  // first check always reports.
  if (reportedBattery_ != CurrentBattery()) ReportBattery();
}

void Device::ReportBattery() {
  const Battery battery = CurrentBattery();
  reportedBattery_ = battery;
  context_.Home().Android_OnBatteryChanged(battery.plug, battery.status, battery.level);
}

void Device::SetBattery(int plug, int level) {
  givenBattery_ = Battery::From(plug, level);
  ReportBattery();
}

int Device::Missed(int type) const {
  if (type == kMissedMessages) return missedMessages_;
  return type == kMissedCalls ? missedCalls_ : 0;
}

void Device::SetMissed(int type, int count) {
  (type == kMissedMessages ? missedMessages_ : missedCalls_) = count;
  context_.Signal(type == kMissedMessages ? AGENT_RECEIVESMS : AGENT_RECEIVECALL);
}

void Device::Tilt(float roll, float pitch) {
  roll_ = roll;
  pitch_ = pitch;
  if (reportsOrientation_) context_.Signal(AGENT_CHANGE_ORIENTATION);
}

void Device::HoldTilted(float roll, float pitch) {
  Tilt(roll, pitch);
  if (reportsOrientation_) KeepReporting();
}

void Device::Flick(bool towardsUser) {
  if (!reportsAcceleration_) return;
  accelerationZ_ = towardsUser ? -kFlickAcceleration : kFlickAcceleration;
  flickTicksLeft_ = kFlickTicks;
  context_.Signal(AGENT_CHANGE_ACCELEROMETER);
  KeepReporting();
}

void Device::KeepReporting() {
  // Starts the countdown afresh, so a new move extends the reports and does not add to those left.
  reportsLeft_ = kReportsAfterAMove;
  context_.screen.Find(kSensorLayer).SetTimer(kSensorTimer, kSensorPeriodMs);
}

void Device::OnSensorTimer() {
  // Holds a flick without reporting: the count goes from 5 to 1 in four ticks, and the fifth
  // clears the acceleration and reports the rest.
  if (flickTicksLeft_ > 0 && --flickTicksLeft_ > 0) return;
  accelerationZ_ = 0;
  if (--reportsLeft_ <= 0) context_.screen.Find(kSensorLayer).KillTimer(kSensorTimer);
  // With both sensors on, only the orientation is reported from here.
  if (reportsOrientation_) {
    context_.Signal(AGENT_CHANGE_ORIENTATION);
  } else if (reportsAcceleration_) {
    context_.Signal(AGENT_CHANGE_ACCELEROMETER);
  }
}

}  // namespace orvanta
