#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "toolkit/ToggleButton.h"

namespace orvanta {

// "ON" or "OFF"; of the radio buttons of one parent, at most one is switched on.
class RadioButton : public ToggleButton {
 public:
  static ClassRecord Record();
  RadioButton();

  std::string State = "OFF";
  float IconOffset = 10;

  void OnCreate() override;

  // Any other name is stored and leaves the icon.
  void SetState(std::string state);
  const std::string& GetState() const { return State; }
  void SetRadioButtonSize(float w, float h) { Resize({w, h}); }
  Vec2 GetRadioButtonSize() const { return StoredSize(); }
  void SetIconImage(std::string_view state, std::string filename);
  std::optional<std::string> GetIconImage(std::string_view state) const;

 private:
  float IconMargin() const override { return IconOffset; }
  void ShowState() override;

  void OnClick();
  void OnKeyDown(int key);
  void Toggle() { SetState(State == "OFF" ? "ON" : "OFF"); }
  void SwitchOthersOff() const;
};

}  // namespace orvanta
