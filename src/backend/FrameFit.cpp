#include "backend/FrameFit.h"

#include <algorithm>

namespace orvanta {
DesktopRect PlaceWindow(Vec2 size, const DesktopRect& area, const WindowFrame& frame) {
  const float room = std::min(static_cast<float>(area.width - frame.left - frame.right) / size.x,
                              static_cast<float>(area.height - frame.top - frame.bottom) / size.y);
  const float scale = std::clamp(room, kSmallestWindowScale, 1.f);
  const int width = static_cast<int>(size.x * scale), height = static_cast<int>(size.y * scale);
  const int outerWidth = width + frame.left + frame.right, outerHeight = height + frame.top + frame.bottom;
  return {area.x + (area.width - outerWidth) / 2 + frame.left,
          area.y + (area.height - outerHeight) / 2 + frame.top, width, height};
}

FrameFit::FrameFit(Vec2 size, const DesktopRect& asked, double now)
    : size_(size), asked_(asked), placingUntil_(now + kPlacingTime) {}

void FrameFit::Reframe(double now) { placingUntil_ = std::max(placingUntil_, now + kPlacingTime); }

std::optional<DesktopRect> FrameFit::Take(const Sight& seen, double now) {
  if (!held_) return std::nullopt;
  const bool changed = !last_ || seen.frame != last_->frame || seen.area != last_->area;
  const bool moved = last_ && seen.window != last_->window;
  last_ = seen;
  if (changed) Reframe(now);
  if (moved && now >= placingUntil_ && !IsAsked(seen)) {
    held_ = false;
    return std::nullopt;
  }
  if (!changed) return std::nullopt;
  const DesktopRect place = PlaceWindow(size_, seen.area, seen.frame);
  if (place == seen.window) return std::nullopt;
  asked_ = place;
  Reframe(now);
  return place;
}

// The frame's corner is asked to go up and left of the window's place, and some window managers put the
// window's own corner there.
bool FrameFit::IsAsked(const Sight& seen) const {
  const DesktopRect shifted{asked_.x - seen.frame.left, asked_.y - seen.frame.top, asked_.width,
                            asked_.height};
  return seen.window == asked_ || seen.window == shifted;
}

}  // namespace orvanta
