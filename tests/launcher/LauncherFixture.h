#pragma once

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "support/HomeFixture.h"

namespace orvanta {

// The home with its 24 sample apps, "Alarm" to "Weather", and a folder to install further ones in. Apps go by
// their names.
class LauncherFixture : public HomeFixture {
 protected:
  LauncherFixture();

  std::string IdOf(const std::string& name);
  // A running home hears of it, and has a frame to show it; before the start, the session is made anew.
  void Install(const std::string& name, const std::string& shownName = "");
  void Remove(const std::string& name);
  void Command(int command);

  // The launcher's icons on screen, in reading order; a dragged one is left out.
  std::vector<std::string> ShownApps();
  LayerRef Icon(const std::string& name);
  // The image's file name without folder and ending, then the text; "" when the badge is hidden.
  static std::string BadgeOf(const LayerRef& item);
  std::vector<std::string> StartedApps();

 private:
  void Rescan();
  std::vector<LayerRef> ShownIcons();
};

}  // namespace orvanta
