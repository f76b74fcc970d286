#include "toolkit/Button.h"

#include "framework/ClickSounds.h"

namespace orvanta {
namespace {

constexpr float kCaptionOffsetY = 10;

}  // namespace

ClassRecord Button::Record() {
  return WithAlignment(DescribeBox<Button>("Button"))
      .Scales(&Button::RoundX, &Button::RoundY)
      .Property("State", &Button::State, &Button::SetState)
      .Property("Caption", &Button::Caption, &Button::SetText)
      .Property("ImageNormal", &Button::ImageNormal,
                [](Button& b) { b.ReplaceImage("NORMAL", b.ImageNormal); })
      .Property("ImageClick", &Button::ImageClick, [](Button& b) { b.ReplaceImage("CLICK", b.ImageClick); })
      .Property("ImageDisable", &Button::ImageDisable,
                [](Button& b) { b.ReplaceImage("DISABLE", b.ImageDisable); })
      .Property("MediaFormat", &Button::MediaFormat)
      .Property("SoundPress", &Button::SoundPress)
      .Fields({"Filter"}, "false")
      .Fields({"ellapsedTime"}, "0")
      .Method("SetState", "state")
      .Method("GetState")
      .Method("SetButtonSize", "w, h")
      .Method("GetButtonSize")
      .Method("SetImage", "state, filename")
      .Method("GetImage", "state")
      .Focusable()
      .On(ON_PRESS, &Button::OnPress)
      .On(ON_RELEASE, &Button::OnRelease)
      .On(ON_CANCEL_TOUCH, &Button::OnRelease)
      .On(ON_CLICK, &Button::OnClick)
      .Ignores({ON_DRAG, ON_MOVE});
}

void Button::OnCreate() {
  SetImage("NORMAL", ImageNormal);
  SetImage("CLICK", ImageClick);
  SetImage("DISABLE", ImageDisable);
  SetTexture(pTexImageNormal);
  SetText(Caption);
  ApplyBox();
  SetState(State);
  SetTextOffsetY(kCaptionOffsetY);
  ApplyAlignment();
}

const Button::Look* Button::FindLook(std::string_view state) {
  static constexpr Look kLooks[] = {
      {"NORMAL", &Button::ImageNormal, &Button::pTexImageNormal},
      {"CLICK", &Button::ImageClick, &Button::pTexImageClick},
      {"DISABLE", &Button::ImageDisable, &Button::pTexImageDisable},
  };
  for (const Look& look : kLooks) {
    if (look.state == state) return &look;
  }
  return nullptr;
}

void Button::SetState(std::string state) {
  State = std::move(state);
  if (const Look* look = FindLook(State)) SetTexture(this->*look->texture);
}

void Button::SetImage(std::string_view state, std::string filename) {
  const Look* look = FindLook(state);
  if (!look) return;
  this->*look->texture = LoadTexture(filename);
  this->*look->file = std::move(filename);
}

std::optional<std::string> Button::GetImage(std::string_view state) const {
  const Look* look = FindLook(state);
  return look ? std::optional(this->*look->file) : std::nullopt;
}

void Button::ReplaceImage(std::string_view state, std::string filename) {
  SetImage(state, std::move(filename));
  if (state == "NORMAL") FitImage(pTexImageNormal.GetSize());
  SetState(State);
}

void Button::SetPressed(bool pressed) {
  if (State == "DISABLE") return;
  SetState(pressed ? "CLICK" : "NORMAL");
  SetSelect(pressed);
}

void Button::OnClick() { EffectCall(*this, MediaFormat, SoundPress); }

}  // namespace orvanta
