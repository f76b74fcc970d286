#pragma once

#include <string>

namespace orvanta {

// As Android_OnBatteryChanged reports it.
struct Battery {
  int plug = 0;
  int status = 0;
  int level = 0;

  // The status follows from the other two.
  static Battery From(int plug, int level);
  // From a folder laid out like /sys/class/power_supply. A machine without a battery is full and on the
  // mains.
  static Battery Read(const std::string& powerSupplyFolder);

  bool operator==(const Battery&) const = default;
};

}  // namespace orvanta
