#pragma once

#include <cstdint>
#include <optional>

#include "backend/InputListener.h"
#include "backend/Viewport.h"

union SDL_Event;
struct SDL_KeyboardEvent;

namespace orvanta {

// Makes a phone's input of a desktop's: the mouse is a finger, Ctrl-drag pinches, Alt with the arrows tilts.
class InputTranslator {
 public:
  explicit InputTranslator(InputListener& listener) : listener_(listener) {}

  // The viewport is in the units of the mouse's position.
  void Translate(const SDL_Event& event, const Viewport& viewport);

 private:
  struct Finger {
    std::int64_t id;
    Vec2 point;
  };

  void FingerDown(Finger finger, bool mirrored);
  void FingerMoved(Finger finger);
  void FingerUp(std::int64_t id);
  void LoseTouch();
  void SendPinch(Pinch::Phase phase);
  void TranslateKey(const SDL_KeyboardEvent& event);
  void Tilt(PhoneKey arrow);

  InputListener& listener_;
  std::optional<Finger> first_, second_;
  bool mirrored_ = false;  // the second finger is the first one's image in the screen's centre
  bool composing_ = false;
  Vec2 tilt_;
};

}  // namespace orvanta
