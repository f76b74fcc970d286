#pragma once

#include <optional>

#include "engine/Geometry.h"

namespace orvanta {

// A rectangle of the desktop, in its pixels from the top left.
struct DesktopRect {
  int x = 0, y = 0, width = 0, height = 0;

  bool operator==(const DesktopRect&) const = default;
};

// What the window manager draws around a window.
struct WindowFrame {
  int top = 0, left = 0, bottom = 0, right = 0;

  bool operator==(const WindowFrame&) const = default;
};

// The least share of the screen's size that the window shrinks to.
inline constexpr float kSmallestWindowScale = 0.25f;

// Where a new window of `size`'s shape goes, inside its frame, so that the whole fits the desktop's usable
// `area`: centred there, and no larger than `size`.
DesktopRect PlaceWindow(Vec2 size, const DesktopRect& area, const WindowFrame& frame);
// Where a window that stands at `window`, inside its frame, goes so that the whole fits the usable `area`: it
// keeps its size where it fits and is moved by the least that brings it inside. Where it cannot fit, it takes
// the size that PlaceWindow gives it; a frame about centred on a side of the area is centred there, and any
// other keeps its distance from the nearer end.
DesktopRect FitWindow(Vec2 size, const DesktopRect& window, const WindowFrame& frame,
                      const DesktopRect& area);

// Keeps a window and its frame inside the desktop's usable area until the user moves or resizes it. The
// window manager may frame the window a while after it shows, frame it anew when it starts late, place it by
// a rule of its own, and tell the frame before or after the usable area; a panel may come or go at any time.
// So whenever the frame or the area changes, the window is fitted again: moved by the least, and shrunk only
// where it cannot fit, so that a place that fits is kept, whoever chose it. The first place, which left the
// frame out, is the centre; while the window still stands there once the frame is known, it goes to the
// centre with its frame. Once the user has moved or resized it, its size and place are the user's, and it is
// never fitted again.
//
// Nothing tells who moved a window. A move is the window manager's when it brings the window where the home
// asked, or comes soon after the home asked, the window manager framed the window or the frame or the area
// changed: the window manager places a window as it frames it and may adjust what was asked for. Any other is
// the user's.
class FrameFit {
 public:
  // In milliseconds: how long after a request or a new frame the window manager may still be placing the
  // window.
  static constexpr double kPlacingTime = 1000;

  // What the desktop shows at one time.
  struct Sight {
    DesktopRect window;  // inside its frame
    WindowFrame frame;
    DesktopRect area;

    bool operator==(const Sight&) const = default;
  };

  // For a window of `size`'s shape that the home placed at `asked` at `now`, in milliseconds.
  FrameFit(Vec2 size, const DesktopRect& asked, double now);

  bool IsHeld() const { return held_; }
  // The window manager has taken the window into a frame, which it tells later.
  void Reframe(double now);
  // Where to ask for the window to be, given what is seen at `now`; nothing to leave it where it is.
  std::optional<DesktopRect> Take(const Sight& seen, double now);

 private:
  // Whether the window stands where the home asked, and at the size asked for if `sized`.
  bool IsAsked(const Sight& seen, bool sized = true) const;

  Vec2 size_;
  DesktopRect asked_;       // the window's place, inside its frame, as last asked for
  WindowFrame askedFrame_;  // what that request left room for
  // Until the window is seen where the home asked, for the placing time at most, the request may still be on
  // its way.
  std::optional<double> askedUntil_;
  std::optional<Sight> last_;
  double placingUntil_;
  bool held_ = true;
  bool first_ = true;  // the window may still stand at its first place
};

}  // namespace orvanta
