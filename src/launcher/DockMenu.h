#pragma once

#include <string>
#include <vector>

#include "home/HomeWidget.h"
#include "home/IDropTarget.h"

namespace orvanta {

class LauncherController;

// The bar of the paged launcher: phone, contacts, messages, and the icon that opens and closes the launcher.
// Those four are in its sub layer. While an item is dragged it is the recycle bin.
class DockMenu : public HomeWidget, public IDockMenu, public IDropTarget {
 public:
  static ClassRecord Record();

  float Width = 480;
  float Height = 800;
  // Backgrounds; "" draws none in that mode.
  std::string HomeModeImage = "*/shared/widgets/images/dockmenu_background.png";
  std::string LauncherModeImage = "*/shared/widgets/images/dockmenu_background.png";
  std::string RecycleBinModeImage = "*/shared/widgets/images/dockmenu_recycle_bin.png";
  std::string RecycleBinOverImage = "*/shared/widgets/images/dockmenu_recycle_bin_over.png";
  std::string DialerIcon = "*/shared/widgets/android/icons/ic_launcher_phone_dialer.png";
  std::string ContactsIcon = "*/shared/widgets/android/icons/ic_launcher_contacts.png";
  std::string SMSIcon = "*/shared/widgets/android/icons/ic_launcher_sms_mms.png";
  std::string HomeIcon = "*/shared/widgets/images/dockmenu_home.png";
  std::string LauncherIcon = "*/shared/widgets/images/dockmenu_launcher.png";
  // Names of layers on its page.
  std::string LauncherController;
  std::string Indicator;
  // A function that gets every new "mode".
  std::string OnModeChanged;

  bool hideOnHomeMode = false;

  void OnCreate() override;

  DockMenuMode GetMode() const { return mode_; }
  void SetModeAsHome() { EnterMode(DOCKMENU_MODE_HOME); }
  void SetModeAsLauncher() override { EnterMode(DOCKMENU_MODE_LAUNCHER); }
  void SetModeAsRecycleBin() { EnterMode(DOCKMENU_MODE_RECYCLE_BIN); }
  void ToggleMode();
  void SetLauncherControllerModeAsNormal();

  void OnDragOver(const DragEventArgs& args) override;
  void OnDragLeave(const DragEventArgs& args) override;
  bool OnDragDrop(DragEventArgs& args) override;

 private:
  struct Textures {
    Texture homeIcon, launcherIcon, homeMode, launcherMode, recycleBin, recycleBinOver;
  };

  static void OnIconClick(const LayerRef& icon);

  std::vector<LayerRef> GetIcons() const;
  void ApplyAppIcons();
  void ApplyHomeIcon();
  void BindHandlers();
  void OnShow();

  void EnterMode(DockMenuMode mode);
  void UpdateDockMenu();
  void SetIconsVisible(bool visible);
  void NotifyModeChanged();
  bool IsEditing() const;

  void HandleHomeItemBeginDrag();
  void HandleKeyDown(int key);
  void HandleUpdateMissedBadge();

  DockMenuMode mode_ = DOCKMENU_MODE_HOME;
  bool firstShow_ = true;
  Ref<orvanta::LauncherController> controller_;
  LayerRef indicator_;
  Textures textures_;
};

}  // namespace orvanta
