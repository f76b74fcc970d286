#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "toolkit/Aligned.h"
#include "toolkit/BoxControl.h"

namespace orvanta {

// A caption over one image for each of the states "NORMAL", "CLICK" and "DISABLE". A click only plays its
// sound; the rest is up to the scene.
class Button : public Aligned<BoxControl> {
 public:
  static ClassRecord Record();
  Button() : Aligned(140, 60) {}

  std::string State = "NORMAL";
  std::string Caption = "BUTTON";
  std::string ImageNormal = "*/shared/widgets/images/button_normal.png";
  std::string ImageClick = "*/shared/widgets/images/button_press.png";
  std::string ImageDisable = "*/shared/widgets/images/button_disabled.png";
  std::string MediaFormat = "Yamaha_MA3";
  std::string SoundPress = "*/shared/widgets/sounds/Button_press.mmf";

  void OnCreate() override;

  // Any other name is stored and leaves the image.
  void SetState(std::string state);
  const std::string& GetState() const { return State; }
  void SetButtonSize(float w, float h) { Resize({w, h}); }
  Vec2 GetButtonSize() const { return StoredSize(); }
  Vec2 GetButtonRound() const { return {RoundX, RoundY}; }
  // Shows at the next SetState.
  void SetImage(std::string_view state, std::string filename);
  std::optional<std::string> GetImage(std::string_view state) const;

 private:
  struct Look {
    std::string_view state;
    std::string Button::*file;
    Texture Button::*texture;
  };
  static const Look* FindLook(std::string_view state);

  void OnPress() { SetPressed(true); }
  void OnRelease() { SetPressed(false); }
  void OnClick();

  void SetPressed(bool pressed);
  void ReplaceImage(std::string_view state, std::string filename);

  Texture pTexImageNormal, pTexImageClick, pTexImageDisable;
};

}  // namespace orvanta
