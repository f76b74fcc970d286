#pragma once

#include <string>

namespace orvanta {

// The product's configuration, fixed when a home is made.
struct HomeAppConfig {
  std::string productName = "Orvanta";
  bool enableDeskSelector = false;
  bool enableCustomHome = false;
  // Whether the host may pause the wallpaper's animations.
  bool enablePowerSaving = true;

  // Where the custom home is looked for: on the device, then on its storage card.
  std::string customHomeFile =
      "/data/data/com.kelvo.pilorwand/orvanta/.packages/common/customHome/customHome.qvf";
  std::string cardCustomHomeFile = "/sdcard/orvanta/.packages/common/customHome/customHome.qvf";
};

}  // namespace orvanta
