/*
 * Reduces the power supplies that the system lists to one plug, one level and a status. Read
 * gathers the first two from small text files, and From derives the status.
 */
#include "host/system/Battery.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>

namespace orvanta {
namespace {

enum Plug { kUnplugged = 0, kMains = 1, kUsb = 2 };
enum Status { kCharging = 2, kDischarging = 3, kFull = 5 };
constexpr int kFullLevel = 100;

// A file that is missing or cannot be read gives "".
std::string FirstLine(const std::filesystem::path& file) {
  std::ifstream stream(file);
  std::string line;
  std::getline(stream, line);
  return line;
}

}  // namespace

Battery Battery::From(int plug, int level) {
  level = std::clamp(level, 0, kFullLevel);
  // Without a known plug the battery discharges, even at 100.
  if (plug != kMains && plug != kUsb) return {plug, kDischarging, level};
  return {plug, level == kFullLevel ? kFull : kCharging, level};
}

Battery Battery::Read(const std::string& powerSupplyFolder) {
  int plug = kUnplugged;
  std::optional<int> level;
  std::error_code error;
  // An error ends the loop instead of throwing, so an absent folder counts as no battery.
  for (std::filesystem::directory_iterator it(powerSupplyFolder, error), end; !error && it != end;
       it.increment(error)) {
    const std::filesystem::path& supply = it->path();
    if (FirstLine(supply / "scope") == "Device") continue;  // a mouse or a headset
    const std::string type = FirstLine(supply / "type");
    if (type == "Battery") {
      const std::string capacity = FirstLine(supply / "capacity");
      // The first battery that tells its capacity sets the level; later ones are ignored.
      if (!level && !capacity.empty()) level = std::atoi(capacity.c_str());
    } else if (FirstLine(supply / "online") == "1" && plug != kMains) {
      // Mains wins over any other supply, whichever is listed first.
      plug = type == "Mains" ? kMains : kUsb;
    }
  }
  return level ? From(plug, *level) : From(kMains, kFullLevel);
}

}  // namespace orvanta
