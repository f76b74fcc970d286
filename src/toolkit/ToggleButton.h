/*
 * Holds the caption, icon and press sound settings that two-state buttons have in common, and
 * describes them to the engine for each derived type. A changed icon property runs a method here
 * that passes the stored fields on to the icon layer. The derived class supplies the margin beside
 * the icon and, in ShowState, the choice of image. ApplyIconImages loads both textures and then
 * calls ShowState, so a new image shows at once.
 */
#pragma once

#include <string>

#include "toolkit/Aligned.h"
#include "toolkit/BoxControl.h"
#include "toolkit/RequiredSubLayer.h"

namespace orvanta {

// What check and radio buttons share: a caption on a background, and the icon "btn_check" with two images.
class ToggleButton : public Aligned<BoxControl> {
 public:
  std::string Caption;
  float IconWidth = 48;
  float IconHeight = 48;
  float IconRoundX = 0;
  float IconRoundY = 0;
  // Equals 440 / 2 - 48 / 2 - 5, the right-hand place for the default sizes with a margin of 5.
  // OnCreate works it out anew from IconAlign.
  float IconX = 191;
  float IconY = 0;
  std::string IconAlign = "RIGHT";
  std::string ImageNormal;
  std::string ImageUnCheck;
  std::string ImageCheck;
  std::string MediaFormat = "Yamaha_MA3";
  std::string SoundPress;

  void OnCreate() override;

  void SetIconSize(float w, float h);
  Vec2 GetIconSize() const { return {IconWidth, IconHeight}; }
  void SetIconRound(float x, float y);
  void SetIconPos(float x, float y);
  Vec2 GetIconPos() const { return {IconX, IconY}; }
  // "LEFT" or "RIGHT"; any other name centres the icon.
  void ArrangeIcon(std::string align);

 protected:
  ToggleButton() : Aligned(440, 60) {}

  template <class T>
  static Describe<T> DescribeToggle(const std::string& name) {
    // The size methods carry the type's name: "CheckButton" gives SetCheckButtonSize and
    // GetCheckButtonSize. SetState, GetState, SetIconImage and GetIconImage are listed here but
    // left to the derived class.
    Describe<T> record = WithAlignment(DescribeBox<T>(name));
    record.Property("Caption", &T::Caption, &T::SetText)
        .Property("IconWidth", &T::IconWidth, &ToggleButton::ApplyIconSize)
        .Property("IconHeight", &T::IconHeight, &ToggleButton::ApplyIconSize)
        .Scales(&T::IconWidth, &T::IconHeight)
        .Property("IconRoundX", &T::IconRoundX, &ToggleButton::ApplyIconRound)
        .Property("IconRoundY", &T::IconRoundY, &ToggleButton::ApplyIconRound)
        .Property("IconX", &T::IconX, &ToggleButton::ApplyIconPos)
        .Property("IconY", &T::IconY, &ToggleButton::ApplyIconPos)
        .Property("IconAlign", &T::IconAlign, &T::ArrangeIcon)
        .Property("ImageUnCheck", &T::ImageUnCheck, &ToggleButton::ApplyIconImages)
        .Property("ImageCheck", &T::ImageCheck, &ToggleButton::ApplyIconImages)
        .Property("MediaFormat", &T::MediaFormat)
        .Property("SoundPress", &T::SoundPress)
        .Fields({"ellapsedTime"}, "0")
        .Method("SetState", "state")
        .Method("GetState")
        .Method("Set" + name + "Size", "w, h")
        .Method("Get" + name + "Size")
        .Method("SetIconSize", "w, h")
        .Method("GetIconSize")
        .Method("SetIconPos", "x, y")
        .Method("GetIconPos")
        .Method("SetIconImage", "state, filename")
        .Method("GetIconImage", "state")
        .Focusable();
    return record;
  }

  // Between the icon and the control's side.
  virtual float IconMargin() const = 0;
  // Shows the icon for the stored state.
  virtual void ShowState() = 0;

  LayerRef Icon() { return icon_.Of(*this); }
  // Both textures are set only by ApplyIconImages, which therefore has to run first.
  void ShowIcon(bool checked) { Icon().SetTexture(checked ? pTexImageCheck : pTexImageUnCheck); }
  void ApplyIconImages();
  // Shows the image and takes its size.
  void FitBackground(const std::string& image);
  void PlayPressSound() const;

 private:
  // The icon's place depends on Width: when that grows from 440 to 600, an icon of 48 with a
  // margin of 5 moves from 191 to 271.
  void OnWidthApplied() override { ArrangeIcon(IconAlign); }
  void ApplyIconSize() { SetIconSize(IconWidth, IconHeight); }
  void ApplyIconRound() { SetIconRound(IconRoundX, IconRoundY); }
  void ApplyIconPos() { SetIconPos(IconX, IconY); }

  RequiredSubLayer icon_{"btn_check"};
  Texture pTexImageUnCheck, pTexImageCheck;
};

}  // namespace orvanta
