#pragma once

#include <array>

#include "engine/LayerRef.h"

namespace orvanta {

// The battery gauge: a level image, a charging mark, the percentage and the hours since the device started.
// The page's layer "battery" owns it.
class BatteryWidget {
 public:
  static void Initialize(const LayerRef& page);
  explicit BatteryWidget(const LayerRef& page);

 private:
  void OnBatteryChanged(int plug, int status, int level);
  void UpdateBatteryInfo(bool isCharge, int capacity, int hours) const;

  LayerRef root_, batterybg_, charge_, capacityLayer_, timespentLayer_;
  std::array<Texture, 9> batteryTextures_;
};

}  // namespace orvanta
