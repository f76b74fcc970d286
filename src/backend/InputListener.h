#pragma once

#include <string>

#include "engine/Geometry.h"

namespace orvanta {

enum class PhoneKey { kHome, kBack, kMenu, kOk, kCancel, kUp, kDown, kLeft, kRight };

// Two fingers.
struct Pinch {
  enum class Phase { kDown, kMove, kUp };

  Phase phase;
  Vec2 first, second;
};

// What the user does. Points are in screen units from the top left, and texts are UTF-8.
class InputListener {
 public:
  virtual ~InputListener() = default;

  virtual void OnPress(Vec2 point) = 0;
  virtual void OnMove(Vec2 point) = 0;
  virtual void OnRelease() = 0;
  virtual void OnTouchLost() = 0;
  virtual void OnPinch(const Pinch& pinch) = 0;

  virtual void OnKey(PhoneKey key, bool down) = 0;
  // Backspace is "\b".
  virtual void OnType(const std::string& text) = 0;
  virtual void OnCompose(const std::string& text) = 0;
  // In degrees from level.
  virtual void OnTilt(float roll, float pitch) = 0;
  virtual void OnFlick(bool towardsUser) = 0;

  // The window needs drawing again.
  virtual void OnExpose() = 0;
  virtual void OnClose() = 0;
};

}  // namespace orvanta
