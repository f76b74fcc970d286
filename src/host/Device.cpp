#include "host/Device.h"

#include "home/HomeAppConst.h"

namespace orvanta {

Battery Device::CurrentBattery() const {
  return givenBattery_ ? *givenBattery_ : Battery::Read("/sys/class/power_supply");
}

void Device::CheckBattery() {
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

}  // namespace orvanta
