/*
 * Applies the stored caption, background and icon settings when the button is created, and the
 * icon's again when one of them changes. The icon setters write the fields and the layer together,
 * so the getters agree with what is shown.
 */
#include "toolkit/ToggleButton.h"

#include "framework/ClickSounds.h"

namespace orvanta {

void ToggleButton::OnCreate() {
  SetTexture(LoadTexture(ImageNormal));
  SetText(Caption);
  ApplyBox();
  ApplyIconSize();
  ApplyIconPos();
  ApplyIconRound();
  ApplyAlignment();
  // This comes after ApplyIconPos and replaces IconX by the place that IconAlign asks for; IconY
  // stays.
  ArrangeIcon(IconAlign);
  ApplyIconImages();
}

void ToggleButton::SetIconSize(float w, float h) {
  IconWidth = w;
  IconHeight = h;
  Icon().SetSize(w, h);
}

void ToggleButton::SetIconRound(float x, float y) {
  Icon().SetRoundX(IconRoundX = x);
  Icon().SetRoundY(IconRoundY = y);
}

void ToggleButton::SetIconPos(float x, float y) {
  IconX = x;
  IconY = y;
  Icon().SetPosition(x, y, Icon().GetPosition().z);
}

void ToggleButton::ArrangeIcon(std::string align) {
  IconAlign = std::move(align);
  // With a width of 440, an icon of 48 and a margin of 5 this is 220 - 24 - 5 = 191.
  const float side = Width / 2 - IconWidth / 2 - IconMargin();
  IconX = IconAlign == "RIGHT" ? side : IconAlign == "LEFT" ? -side : 0;
  const Vec3 position = Icon().GetPosition();
  Icon().SetPosition(IconX, position.y, position.z);
}

void ToggleButton::ApplyIconImages() {
  pTexImageUnCheck = LoadTexture(ImageUnCheck);
  pTexImageCheck = LoadTexture(ImageCheck);
  ShowState();
}

void ToggleButton::FitBackground(const std::string& image) {
  SetTexture(LoadTexture(image));
  FitImage(GetTexture().GetSize());
}

void ToggleButton::PlayPressSound() const { EffectCall(*this, MediaFormat, SoundPress); }

}  // namespace orvanta
