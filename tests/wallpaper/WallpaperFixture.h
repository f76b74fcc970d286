/*
 * Sets up a home whose theme and wallpaper the test writes itself, and gives short ways to reach
 * and move the wallpaper. Call WriteWallpaper before StartTheme if the home should start with it;
 * a later write needs a reload or a signal. The accessors look up the running home, so they are of
 * use after the start.
 */
#pragma once

#include <string>

#include "support/HomeFixture.h"
#include "wallpaper/WallpaperController.h"

namespace orvanta {

// A home on a theme of the test's own, with the default desks.
class WallpaperFixture : public HomeFixture {
 protected:
  // The content goes into the page as raw markup, not escaped; the height is fixed at 800.
  std::string WriteWallpaper(int width, const std::string& content) {
    return files.Write("theme/wallpaper.qvf",
                       Format(R"(<scene name="wallpaper" size="%d 800"><page name="Main">)", width) +
                           content + "</page></scene>");
  }
  void StartTheme(const std::string& templateName = "theme.normal") {
    files.Write("theme/manifest.xml", "<manifest><template>" + templateName + "</template></manifest>");
    files.Write("theme/screen.qvf", R"(<scene name="screen" size="480 800"><page name="Main">
                                         <include src="/Themes/pieces/desks.qvf"/></page></scene>)");
    StartHome(files.path() + "/theme");
  }

  WallpaperController& controller() { return *home().wallpaperController.As<WallpaperController>(); }
  LayerRef MainCopy() { return controller().FindSubLayer("InlineLayer"); }
  // Searches the page loaded now, so look a layer up again after a reload.
  LayerRef InWallpaper(std::string_view name) { return controller().GetWallpaperPage().FindLayer(name); }

  // Tells the listeners directly without moving the desks. The full span is one screen less than
  // the count: 5 desks span four widths.
  void MoveScreen(float position, int deskCount) {
    home().events.OnScreenMove.BroadcastEvent({}, false, position, (deskCount - 1) * kScreenWidth, deskCount);
  }
  void SwipeToNextDesk(Vec2 from = {440, 660}) {
    Swipe(from, from - Vec2{200, 0});
    Settle();
  }
};

}  // namespace orvanta
