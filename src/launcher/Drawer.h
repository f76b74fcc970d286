#pragma once

#include <string>

#include "home/HomeWidget.h"
#include "home/IDropTarget.h"
#include "launcher/DrawerRun.h"
#include "launcher/Launcher.h"

namespace orvanta {

// The handle at the bottom of the screen that slides the launcher, its first child, up over the home. While
// an item is dragged it is the recycle bin.
class Drawer : public HomeWidget, public IDrawer, public IDropTarget {
 public:
  static ClassRecord Record();

  // A function that is called whenever the drawer comes to rest.
  std::string UpdateFunction;
  // "DOWN" or "UP".
  std::string State = "DOWN";
  std::string Caption = "Drawer";
  float Width = 300;
  float Height = 86;
  std::string HandleImage = "*/shared/widgets/images/tray_handle_normal.png";
  std::string HandlePressedImage = "*/shared/widgets/images/tray_handle_pressed.png";
  std::string HandleRecycleBinImage = "*/shared/widgets/images/default_recyclebin.png";

  void OnCreate() override;

  // Starts the run to that end.
  void SetState(const std::string& state) override;
  const std::string& GetState() const { return State; }
  // Closes at once.
  void SetHide();
  Vec2 GetDrawerSize() const { return {Width, Height}; }
  void SetDrawerSize(float width, float height);

  void OnDragOver(const DragEventArgs& args) override;
  void OnDragLeave(const DragEventArgs& args) override;
  bool OnDragDrop(DragEventArgs& args) override;

 private:
  bool IsUp() const { return State == "UP"; }
  void RunTo(bool up) { SetState(up ? "UP" : "DOWN"); }
  LayerRef GetPanel() const { return GetLayer(0); }
  Launcher* GetLauncher() const { return GetPanel().As<Launcher>(); }
  void SetupLauncher();
  void SetY(float y);
  void ShowHandle(const Texture& texture);

  void OnPress(float x, float y);
  void OnDrag(float x, float y);
  void OnRelease();
  void OnClick();

  void OnUpdate(float frameTime);
  void FinishRun();
  void ReportMode(DrawerMode mode);
  void SetLauncherModeAsNormal();

  void HandleKeyDown(int key);
  void HandleHomeItemBeginDrag();
  void HandleHomeItemEndDrag() { ShowHandle(handleTexture_); }

  DrawerRun run_;
  bool running_ = true;
  bool dragged_ = false;
  float pressY_ = 0;
  float lastStep_ = 0;
  // As the home was last told.
  DrawerMode mode_ = DRAWER_MODE_DOWN;
  Texture handleTexture_, pressedTexture_, recycleBinTexture_;
};

}  // namespace orvanta
