// HomeApplication: starting apps, the pop-ups, keys and sensors.

#include <algorithm>
#include <cmath>

#include "home/HomeApplication.h"

namespace orvanta {
namespace {

// A layer close to the camera can be seen at any distance from the screen.
int ToWholeUnits(float units) {
  // Clamped before rounding, since lround has no defined result for a value that does not fit a
  // long. Halves go away from zero: 2.5 gives 3.
  return static_cast<int>(std::lround(std::clamp(units, -kLargestNumber, kLargestNumber)));
}

}  // namespace

void HomeApplication::ExecuteApplicationAt(Text appID, const LayerRef& layer) {
  // A layer without a screen rectangle starts its app from an all-zero one. The right and bottom
  // edges are summed before rounding: left 10.4 and width 50.4 give 61, not 60.
  const ScreenRect rect = layer.GetScreenRect().value_or(ScreenRect{});
  ExecuteApplication(appID, ToWholeUnits(rect.left), ToWholeUnits(rect.top),
                     ToWholeUnits(rect.left + rect.width), ToWholeUnits(rect.top + rect.height));
}

void HomeApplication::ExecuteApplication(Text appID, int viewLeft, int viewTop, int viewRight,
                                         int viewBottom) {
  // The home's own IDs are handled here and never reach the host. The dock menu comes before the
  // drawer; with neither, opening the launcher does nothing.
  if (appID == APP_ID_OPEN_LAUNCHER) {
    if (dockMenu) {
      dockMenu->SetModeAsLauncher();
    } else if (drawer) {
      drawer->SetState("UP");
    }
  } else if (appID == APP_ID_OPEN_HOME_NORMAL) {
    SetHomeMode(HOME_MODE_NORMAL);
  } else if (appID == APP_ID_OPEN_HOME_ANOTHER) {
    SetHomeMode(HOME_MODE_ANOTHER);
  } else {
    host.Android_ExecuteApp(appID, viewLeft, viewTop, viewRight, viewBottom);
  }
}

void HomeApplication::OpenFolder(Text folderID) {
  if (folder) folder->OpenFolder(folderID);
}

void HomeApplication::OpenShortcutMenu(const LayerRef& item) {
  // Checked before the layer is shown, so that no empty layer appears when there is no menu.
  if (!shortcutMenu) return;
  inlineShortcutMenu.SetVisible(true);
  shortcutMenu->Popup(item);
}

void HomeApplication::OnKeyDown(int keyCode) {
  CloseShortcutMenu();
  events.OnKeyDown.BroadcastEvent(keyCode);
}

void HomeApplication::EnableAccelometerSensor(bool enable) {
  // Remembers what was asked for, not whether the sensor runs: OnPause stops it without clearing
  // the flag, and OnResume reads the flag to start it again.
  accelerometerSensorEnabled_ = enable;
  enable ? host.Android_StartAccelerometer() : host.Android_EndAccelerometer();
}

void HomeApplication::EnableOrientationSensor(bool enable) {
  orientationSensorEnabled_ = enable;
  enable ? host.Android_StartOrientation() : host.Android_EndOrientation();
}

void HomeApplication::OnPause() {
  if (accelerometerSensorEnabled_) host.Android_EndAccelerometer();
  if (orientationSensorEnabled_) host.Android_EndOrientation();
  events.OnPause.BroadcastEvent();
}

// Starts just the sensors that were enabled, before the handlers hear of the resume.
void HomeApplication::OnResume() {
  if (accelerometerSensorEnabled_) host.Android_StartAccelerometer();
  if (orientationSensorEnabled_) host.Android_StartOrientation();
  events.OnResume.BroadcastEvent();
}

}  // namespace orvanta
