#include "toolkit/CheckButton.h"

namespace orvanta {
namespace {

constexpr Vec2 kHitInset = {5, 5};

}  // namespace

ClassRecord CheckButton::Record() {
  return DescribeToggle<CheckButton>("CheckButton")
      .Property("State", &CheckButton::State, &CheckButton::SetState)
      .Property("Enable", &CheckButton::Enable, &CheckButton::ApplyEnable)
      .Property("ImageNormal", &CheckButton::ImageNormal, &CheckButton::ApplyEnable)
      .Property("ImageClick", &CheckButton::ImageClick)
      .Property("ImageDisable", &CheckButton::ImageDisable, &CheckButton::ApplyEnable)
      .Method("SetDisable", "disable")
      .Method("GetDisable")
      .On(ON_PRESS, &CheckButton::OnPress)
      .On(ON_RELEASE, &CheckButton::OnRelease)
      .On(ON_CANCEL_TOUCH, &CheckButton::OnRelease)
      .On(ON_CLICK, &CheckButton::OnClick)
      .On(ON_KEY_DOWN, &CheckButton::OnKeyDown)
      .Handler("CheckButton_PressImg", &CheckButton::PressImg)
      .Handler("CheckButton_ReleaseImg", &CheckButton::ReleaseImg);
}

CheckButton::CheckButton() {
  Caption = "CHECK BUTTON";
  ImageNormal = "*/shared/widgets/images/checkbutton_back.png";
  ImageUnCheck = "*/shared/widgets/images/checkbutton_icon_off.png";
  ImageCheck = "*/shared/widgets/images/checkbutton_icon_on.png";
  SoundPress = "*/shared/widgets/sounds/CheckButton_press.mmf";
}

void CheckButton::OnCreate() {
  ToggleButton::OnCreate();
  if (!Enable) SetDisable(true);
}

void CheckButton::SetIconImage(bool state, std::string filename) {
  (state ? ImageCheck : ImageUnCheck) = std::move(filename);
  ApplyIconImages();
}

void CheckButton::SetDisable(bool disable) {
  Enable = !disable;
  FitBackground(disable ? ImageDisable : ImageNormal);
}

bool CheckButton::IsectTest(const LayerRef& node) const {
  return Box::Around(node.GetPosition().xy(), node.GetSize() - kHitInset * 2).Contains(mousePos);
}

void CheckButton::Isect() {
  if (IsectTest(Icon())) SetState(!State);
}

void CheckButton::OnPress() {
  if (Enable) PressImg();
}

void CheckButton::OnRelease() {
  if (Enable) ReleaseImg();
}

void CheckButton::OnClick() {
  if (!Enable) return;
  SetState(!State);
  PlayPressSound();
}

void CheckButton::OnKeyDown(int key) {
  if (key == KeyDown_Ok && Enable) SetState(!State);
  PlayPressSound();
}

}  // namespace orvanta
