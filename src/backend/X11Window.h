#pragma once

#include <memory>
#include <optional>

#include "backend/FrameFit.h"

struct SDL_Window;
struct SDL_SysWMmsg;
struct _XDisplay;

namespace orvanta {

// What SDL leaves out of a window on X. SDL would show the window and wait until it is mapped, for ever when
// a window manager that is starting too loses the request; here the request is made without waiting and made
// again each second until the window is mapped, unless the window manager keeps it iconic meanwhile, where
// asking again would raise it. Whether it is iconic, the window manager's frame and the desktop's work area
// are followed through their properties' changes, which come as events.
class X11Window {
 public:
  // What one event tells.
  enum class News { kNothing, kMapped, kReframed, kFrameChanged, kWorkAreaChanged };

  // Nothing when the window is not on X.
  static std::unique_ptr<X11Window> Find(SDL_Window* window);
  X11Window(_XDisplay* display, unsigned long window);

  // Asks for the window to be mapped, at `now` in milliseconds.
  void Show(double now);
  // When to ask again, while the window has never been mapped and is not iconic.
  std::optional<double> NextShowTime() const;
  void ShowAgainIfDue(double now);

  // Of the events that SDL hands on.
  News Read(const SDL_SysWMmsg& message);
  WindowFrame ReadFrame() const;
  // Without a window manager, nobody else gives the window the keyboard.
  void FocusUnlessManaged() const;
  // Puts the window, inside its frame, there; the window manager places a framed window by its frame's
  // corner. Nothing waits for it to be done: the new place comes back as events.
  void MoveAndResize(const DesktopRect& place, const WindowFrame& frame) const;

 private:
  void ReadState();

  _XDisplay* display_;
  unsigned long window_, root_;
  unsigned long frameExtents_, workArea_, supportingCheck_, wmState_, netWmState_, netWmHidden_;
  std::optional<double> nextShow_;  // until first mapped
  bool iconic_ = false;             // or minimised
};

}  // namespace orvanta
