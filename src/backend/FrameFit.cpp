#include "backend/FrameFit.h"

#include <algorithm>
#include <cstdlib>

namespace orvanta {
namespace {

struct Size {
  int width = 0, height = 0;
};

// The largest of the shape of `size`, and no larger, that fits the area with its frame.
Size FittedSize(Vec2 size, const DesktopRect& area, const WindowFrame& frame) {
  const float room = std::min(static_cast<float>(area.width - frame.left - frame.right) / size.x,
                              static_cast<float>(area.height - frame.top - frame.bottom) / size.y);
  const float scale = std::clamp(room, kSmallestWindowScale, 1.f);
  return {static_cast<int>(size.x * scale), static_cast<int>(size.y * scale)};
}

// In pixels: how far from the centre a frame still counts as centred, as a window manager's frame may push
// it.
constexpr int kAboutCentred = 8;

// Where, along one side of the area, a frame that spans `length` from `start` goes when it spans `fitted`
// instead: by the least that brings it inside. Shrunk, a frame about centred is centred, and any other keeps
// its distance from the nearer end of the area.
int Settle(int start, int length, int fitted, int areaStart, int areaLength) {
  const int room = areaLength - length, fittedRoom = areaLength - fitted;
  if (fittedRoom <= 0) return areaStart;
  if (room < 0) return std::clamp(start, areaStart, areaStart + fittedRoom);
  const int before = std::clamp(start - areaStart, 0, room), after = room - before;
  if (fitted == length) return areaStart + before;
  if (std::abs(before - after) <= 2 * kAboutCentred) return areaStart + fittedRoom / 2;
  return areaStart + (before < after ? before : fittedRoom - after);
}

}  // namespace

DesktopRect PlaceWindow(Vec2 size, const DesktopRect& area, const WindowFrame& frame) {
  const auto [width, height] = FittedSize(size, area, frame);
  const int outerWidth = width + frame.left + frame.right, outerHeight = height + frame.top + frame.bottom;
  return {area.x + (area.width - outerWidth) / 2 + frame.left,
          area.y + (area.height - outerHeight) / 2 + frame.top, width, height};
}

DesktopRect FitWindow(Vec2 size, const DesktopRect& window, const WindowFrame& frame,
                      const DesktopRect& area) {
  const int sidesWide = frame.left + frame.right, sidesHigh = frame.top + frame.bottom;
  const bool fits = window.width + sidesWide <= area.width && window.height + sidesHigh <= area.height;
  const auto [width, height] = fits ? Size{window.width, window.height} : FittedSize(size, area, frame);
  const int left =
      Settle(window.x - frame.left, window.width + sidesWide, width + sidesWide, area.x, area.width);
  const int top =
      Settle(window.y - frame.top, window.height + sidesHigh, height + sidesHigh, area.y, area.height);
  return {left + frame.left, top + frame.top, width, height};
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
  if (askedUntil_ && (now >= *askedUntil_ || IsAsked(seen))) askedUntil_.reset();
  if (!changed) return std::nullopt;
  // The window manager may have given it another size as it framed it.
  const bool first = first_ && IsAsked(seen, false);
  // A request still on its way is where the window goes; the window manager's own placing may come first.
  const DesktopRect from = askedUntil_ ? asked_ : seen.window;
  const DesktopRect place =
      first ? PlaceWindow(size_, seen.area, seen.frame) : FitWindow(size_, from, seen.frame, seen.area);
  // The first place left out the frame, which is known now.
  if (!first || seen.frame != WindowFrame{}) first_ = false;
  if (place == from) return std::nullopt;
  first_ = false;
  asked_ = place;
  askedFrame_ = seen.frame;
  askedUntil_ = now + kPlacingTime;
  Reframe(now);
  return place;
}

// The home asks for the frame's corner to go up and left of the window's place. Window managers put the
// frame's corner there, or the window's own, and may keep the window's place when the frame changes
// afterwards.
bool FrameFit::IsAsked(const Sight& seen, bool sized) const {
  const int x = asked_.x - askedFrame_.left, y = asked_.y - askedFrame_.top;
  const auto at = [&](int left, int top) {
    return seen.window.x == left && seen.window.y == top &&
           (!sized || (seen.window.width == asked_.width && seen.window.height == asked_.height));
  };
  return at(asked_.x, asked_.y) || at(x + seen.frame.left, y + seen.frame.top) || at(x, y);
}

}  // namespace orvanta
