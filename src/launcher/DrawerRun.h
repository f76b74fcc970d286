#pragma once

#include <optional>

namespace orvanta {

// How a drawer's handle travels between its two ends. Heights are the handle's y; a step is the finger's last
// movement.
struct DrawerRun {
  // Units per second.
  static constexpr float kFullSpeed = 2500;

  float top = 0, bottom = 0;
  float speed = kFullSpeed;

  bool HasArrived(float y, bool up) const { return up ? y >= top : y <= bottom; }
  // The height after that many seconds. Past the middle of the screen every frame brakes the run.
  float Advance(float y, bool up, float seconds);
  // Whether the drawer goes up when the finger lets go. Set down gently near an end, it goes there slowly.
  bool DecideAtRelease(float y, float step, bool wasUp);
  // Whether a tap sends it up; nothing when the finger or the drawer was under way.
  std::optional<bool> DecideAtClick(float y, float step);
};

}  // namespace orvanta
