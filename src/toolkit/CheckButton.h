#pragma once

#include <string>

#include "toolkit/ToggleButton.h"

namespace orvanta {

// An on/off check box that can be disabled.
class CheckButton : public ToggleButton {
 public:
  static ClassRecord Record();
  CheckButton();

  bool State = false;
  bool Enable = true;
  std::string ImageClick = "*/shared/widgets/images/checkbutton_pressed.png";
  std::string ImageDisable = "*/shared/widgets/images/checkbutton_disable.png";
  // The point that Isect and IsectTest try, in the control's frame; their caller sets it.
  Vec2 mousePos;

  void OnCreate() override;

  void SetState(bool state) { ShowIcon(State = state); }
  bool GetState() const { return State; }
  void SetCheckButtonSize(float w, float h) { Resize({w, h}); }
  Vec2 GetCheckButtonSize() const { return StoredSize(); }
  void SetIconImage(bool state, std::string filename);
  const std::string& GetIconImage(bool state) const { return state ? ImageCheck : ImageUnCheck; }
  // Also takes the size of the background that it shows.
  void SetDisable(bool disable);
  bool GetDisable() const { return !Enable; }

  bool IsectTest(const LayerRef& node) const;
  // Toggles when the point lies on the icon.
  void Isect();

 private:
  float IconMargin() const override { return 25; }
  void ShowState() override { ShowIcon(State); }

  void OnPress();
  void OnRelease();
  void OnClick();
  void OnKeyDown(int key);
  void PressImg() { SetTexture(LoadTexture(ImageClick)); }
  void ReleaseImg() { SetTexture(LoadTexture(ImageNormal)); }
  void ApplyEnable() { SetDisable(!Enable); }
};

}  // namespace orvanta
