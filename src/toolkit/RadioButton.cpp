#include "toolkit/RadioButton.h"

namespace orvanta {

ClassRecord RadioButton::Record() {
  return DescribeToggle<RadioButton>("RadioButton")
      .Scales(&RadioButton::IconX, &RadioButton::IconY)
      .Property("State", &RadioButton::State, &RadioButton::ShowState)
      .Property("IconOffset", &RadioButton::IconOffset)
      .Property("ImageNormal", &RadioButton::ImageNormal, &RadioButton::FitBackground)
      .On(ON_CLICK, &RadioButton::OnClick)
      .On(ON_KEY_DOWN, &RadioButton::OnKeyDown)
      .Ignores({ON_MOVE});
}

RadioButton::RadioButton() {
  Caption = "RADIO BUTTON";
  ImageNormal = "*/shared/widgets/images/radiobutton_back.png";
  ImageUnCheck = "*/shared/widgets/images/radiobutton_icon_off.png";
  ImageCheck = "*/shared/widgets/images/radiobutton_icon_on.png";
  SoundPress = "*/shared/widgets/sounds/RadioButton_press.mmf";
}

void RadioButton::OnCreate() {
  ToggleButton::OnCreate();
  SetState(State);
}

void RadioButton::SetState(std::string state) {
  State = std::move(state);
  if (State == "ON") SwitchOthersOff();
  ShowState();
}

void RadioButton::SetIconImage(std::string_view state, std::string filename) {
  if (state == "ON" || state == "OFF") (state == "ON" ? ImageCheck : ImageUnCheck) = std::move(filename);
  ApplyIconImages();
}

std::optional<std::string> RadioButton::GetIconImage(std::string_view state) const {
  if (state == "ON") return ImageCheck;
  if (state == "OFF") return ImageUnCheck;
  return std::nullopt;
}

void RadioButton::ShowState() {
  if (State == "ON" || State == "OFF") ShowIcon(State == "ON");
}

void RadioButton::SwitchOthersOff() const {
  for (const LayerRef& sibling : GetParent().GetLayers()) {
    RadioButton* other = sibling.As<RadioButton>();
    if (other && other != this) other->SetState("OFF");
  }
}

// An edit of "State" can leave two buttons on, so a click that switches this one off clears the group too.
void RadioButton::OnClick() {
  Toggle();
  SwitchOthersOff();
  PlayPressSound();
}

void RadioButton::OnKeyDown(int key) {
  if (key == KeyDown_Ok) Toggle();
  PlayPressSound();
}

}  // namespace orvanta
