#pragma once

#include <future>
#include <memory>
#include <optional>

#include "backend/InputTranslator.h"
#include "backend/SdlSubsystem.h"
#include "backend/Viewport.h"

#include "backend/Bitmap.h"

struct SDL_Window;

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

// Where a new window of `size`'s shape goes, inside its frame, so that the whole fits the desktop's usable
// `area`: centred there, and no larger than `size`.
DesktopRect PlaceWindow(Vec2 size, const DesktopRect& area, const WindowFrame& frame);

// When a new window is fitted to the usable area with its frame. The window manager tells the frame only once
// it has framed the window, a little after the window shows, and some window managers never do. So the window
// is fitted once, when a frame is first reported before the deadline, and never after that: from then on, its
// size and place are the user's.
class FirstFit {
 public:
  // Nothing for a window that needs no fitting.
  explicit FirstFit(std::optional<double> deadline) : deadline_(deadline) {}

  bool IsPending() const { return deadline_.has_value(); }
  // The frame to fit the window with now, given what the window manager reports at `now`.
  std::optional<WindowFrame> Take(const WindowFrame& reported, double now);

 private:
  std::optional<double> deadline_;
};

// A window with a current OpenGL ES 3 context, on the desktop or off screen. There is one at a time.
class Window {
 public:
  enum class Kind { kDesktop, kOffScreen };

  // Loads the desktop's graphics driver, which is most of what opening a window takes, on another thread.
  // Until Finish, nothing else may use SDL's video. Throws std::runtime_error when there is no display.
  class Preparation {
   public:
    Preparation();
    ~Preparation();
    void Finish() { driver_.wait(); }

   private:
    SdlSubsystem video_;
    std::future<bool> driver_;
  };

  // Throws std::runtime_error when there is no display or no such context.
  explicit Window(Kind kind, Vec2 size = {kScreenWidth, kScreenHeight});

  // What the desktop shows for the window in its task bar and switcher.
  void SetIcon(const Bitmap& icon);

  Viewport GetViewport() const;
  // Shows what was drawn.
  void Present();

  // Waits for an event, for that many milliseconds at most, and then delivers all that have come.
  void DeliverEvents(InputTranslator& input, std::optional<double> patience);
  // Ends that wait. Any thread may call it.
  static void Wake();

  void SetTextInput(bool wanted);
  // Makes the input method forget what it is composing.
  void ResetTextInput();

 private:
  void FitOnceFramed();

  SdlSubsystem video_;
  Vec2 size_;
  std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window_;
  std::unique_ptr<void, void (*)(void*)> context_;
  FirstFit firstFit_;
};

}  // namespace orvanta
