/*
 * Turns SDL events into calls of the InputListener. Mouse and touch both become a Finger in screen
 * units and share one state: first_ alone is a plain touch, first_ with second_ a pinch.
 * FingerDown opens that state, FingerMoved updates it, and FingerUp or LoseTouch reports the end
 * and clears it. Keys take a path of their own, where Alt makes tilts and flicks of some of them.
 */
#include "backend/InputTranslator.h"

#include <SDL_events.h>

#include <algorithm>
#include <limits>
#include <utility>

namespace orvanta {
namespace {

// The mouse and the mirrored finger need ids in the same number range as SDL's fingers, so they
// take its lowest two values.
constexpr std::int64_t kMouse = std::numeric_limits<std::int64_t>::min();
constexpr std::int64_t kMirrorImage = kMouse + 1;
// Only the start of a touch is tested against this; a finger that is down may move outside.
constexpr Box kScreen{{0, 0}, {kScreenWidth, kScreenHeight}};
// In degrees.
constexpr float kTiltStep = 5;
constexpr float kTiltLimit = 45;

constexpr std::pair<SDL_Keycode, PhoneKey> kKeys[] = {
    {SDLK_ESCAPE, PhoneKey::kBack},   {SDLK_AC_BACK, PhoneKey::kBack}, {SDLK_HOME, PhoneKey::kHome},
    {SDLK_F1, PhoneKey::kMenu},       {SDLK_RETURN, PhoneKey::kOk},    {SDLK_KP_ENTER, PhoneKey::kOk},
    {SDLK_DELETE, PhoneKey::kCancel}, {SDLK_UP, PhoneKey::kUp},        {SDLK_DOWN, PhoneKey::kDown},
    {SDLK_LEFT, PhoneKey::kLeft},     {SDLK_RIGHT, PhoneKey::kRight}};

std::optional<PhoneKey> KeyOf(SDL_Keycode code) {
  for (const auto& [keycode, key] : kKeys) {
    if (keycode == code) return key;
  }
  return std::nullopt;
}

bool IsArrow(PhoneKey key) {
  return key == PhoneKey::kUp || key == PhoneKey::kDown || key == PhoneKey::kLeft || key == PhoneKey::kRight;
}

}  // namespace

void InputTranslator::Translate(const SDL_Event& event, const Viewport& viewport) {
  const auto mouse = [&](int x, int y) {
    return Finger{kMouse, viewport.ToScreenUnits({static_cast<float>(x), static_cast<float>(y)})};
  };
  // SDL gives touches as shares of the window: 0.5 in a window 800 wide is 400, the unit that the
  // mouse already has.
  const auto finger = [&] {
    const SDL_TouchFingerEvent& touch = event.tfinger;
    return Finger{touch.fingerId,
                  viewport.ToScreenUnits({touch.x * viewport.window.x, touch.y * viewport.window.y})};
  };

  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
      if (event.button.button == SDL_BUTTON_RIGHT) listener_.OnKey(PhoneKey::kMenu, true);
      if (event.button.button != SDL_BUTTON_LEFT) return;
      // Ctrl counts at the moment of the press. Letting go of it during the drag does not end the
      // pinch.
      return FingerDown(mouse(event.button.x, event.button.y), SDL_GetModState() & KMOD_CTRL);
    case SDL_MOUSEBUTTONUP:
      if (event.button.button == SDL_BUTTON_RIGHT) listener_.OnKey(PhoneKey::kMenu, false);
      if (event.button.button == SDL_BUTTON_LEFT) FingerUp(kMouse);
      return;
    case SDL_MOUSEMOTION:
      return FingerMoved(mouse(event.motion.x, event.motion.y));
    case SDL_FINGERDOWN:
      return FingerDown(finger(), false);
    case SDL_FINGERMOTION:
      return FingerMoved(finger());
    case SDL_FINGERUP:
      return FingerUp(event.tfinger.fingerId);
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      return TranslateKey(event.key);
    case SDL_TEXTINPUT:
      composing_ = false;
      return listener_.OnType(event.text.text);
    // Reports a composition if the text before or the new one is not empty. So the empty text that
    // ends a composition gets through once, and further empty ones are dropped.
    case SDL_TEXTEDITING:
      // Input methods also report an empty composition whenever the focus changes.
      if (std::exchange(composing_, event.edit.text[0] != '\0') || composing_)
        listener_.OnCompose(event.edit.text);
      return;
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) LoseTouch();
      if (event.window.event == SDL_WINDOWEVENT_EXPOSED ||
          event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
        listener_.OnExpose();
      }
      return;
    case SDL_QUIT:
      return listener_.OnClose();
  }
}

void InputTranslator::FingerDown(Finger finger, bool mirrored) {
  // A third finger is ignored, and so is any further one while a mirrored pinch lasts.
  if (second_ || !kScreen.Contains(finger.point)) return;
  if (first_) {
    second_ = finger;
  } else {
    first_ = finger;
    // Set only with the first finger and kept until the next first one, because FingerUp and
    // LoseTouch still read it after clearing both fingers.
    mirrored_ = mirrored;
    if (!mirrored) return listener_.OnPress(finger.point);
    // The screen starts at zero, so max - point reflects the point in the centre. No OnPress is
    // sent here, which is why a mirrored pinch ends without OnRelease.
    second_ = {kMirrorImage, kScreen.max - finger.point};
  }
  SendPinch(Pinch::Phase::kDown);
}

void InputTranslator::FingerMoved(Finger finger) {
  if (first_ && first_->id == finger.id) {
    first_ = finger;
    if (!second_) return listener_.OnMove(finger.point);
    if (mirrored_) second_->point = kScreen.max - finger.point;
  } else if (second_ && second_->id == finger.id) {
    second_ = finger;
  } else {
    return;
  }
  SendPinch(Pinch::Phase::kMove);
}

// Lifting either finger ends a pinch; the one that stays down counts no more.
void InputTranslator::FingerUp(std::int64_t id) {
  if (!(first_ && first_->id == id) && !(second_ && second_->id == id)) return;
  // The pinch must be reported before the fingers are cleared, as SendPinch reads both. With two
  // real fingers the first had sent OnPress, so OnRelease follows the pinch's end.
  if (second_) SendPinch(Pinch::Phase::kUp);
  first_ = second_ = std::nullopt;
  if (!mirrored_) listener_.OnRelease();
}

void InputTranslator::LoseTouch() {
  if (!first_) return;
  if (second_) SendPinch(Pinch::Phase::kUp);
  first_ = second_ = std::nullopt;
  if (!mirrored_) listener_.OnTouchLost();
}

void InputTranslator::SendPinch(Pinch::Phase phase) {
  listener_.OnPinch({phase, first_->point, second_->point});
}

void InputTranslator::TranslateKey(const SDL_KeyboardEvent& event) {
  const bool down = event.type == SDL_KEYDOWN;
  // During a composition Backspace edits the text of the input method, which reports the change
  // itself.
  if (event.keysym.sym == SDLK_BACKSPACE && down && !composing_) listener_.OnType("\b");
  const bool pageKey = event.keysym.sym == SDLK_PAGEUP || event.keysym.sym == SDLK_PAGEDOWN;
  if (pageKey && down && !event.repeat && (event.keysym.mod & KMOD_ALT))
    listener_.OnFlick(event.keysym.sym == SDLK_PAGEUP);

  const std::optional<PhoneKey> key = KeyOf(event.keysym.sym);
  // Held arrows repeat; the other keys report a single press.
  if (!key || (event.repeat && !IsArrow(*key))) return;
  if (!IsArrow(*key) || !(event.keysym.mod & KMOD_ALT)) return listener_.OnKey(*key, down);
  if (down) Tilt(*key);
}

void InputTranslator::Tilt(PhoneKey arrow) {
  const auto step = [&](float angle, PhoneKey less, PhoneKey more) {
    // The comparisons count as 1 or 0, so the axis that the arrow does not belong to keeps its
    // angle. From 0, nine steps reach the limit of 45, and a tenth stays there.
    return std::clamp(angle + kTiltStep * ((arrow == more) - (arrow == less)), -kTiltLimit, kTiltLimit);
  };
  tilt_ = {step(tilt_.x, PhoneKey::kLeft, PhoneKey::kRight), step(tilt_.y, PhoneKey::kDown, PhoneKey::kUp)};
  listener_.OnTilt(tilt_.x, tilt_.y);
}

}  // namespace orvanta
