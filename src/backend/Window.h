#pragma once

#include <future>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include "backend/InputTranslator.h"
#include "backend/SdlSubsystem.h"
#include "backend/Viewport.h"
#include "backend/X11Window.h"

#include "backend/Bitmap.h"
#include "backend/FrameFit.h"

struct SDL_Window;
union SDL_Event;

namespace orvanta {

// The desktop's display is not there or cannot be used: nothing, not even why, can be shown on it.
class DisplayUnusable : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A window with a current OpenGL ES 3 context, on the desktop or off screen. There is one at a time.
class Window {
 public:
  enum class Kind { kDesktop, kOffScreen };

  // Loads the desktop's graphics driver, which is most of what opening a window takes, on another thread.
  // Until Finish, nothing else may use SDL's video. Throws DisplayUnusable. From here on, the display's loss
  // ends the program with status 1 and a line that says so, whatever it interrupts.
  class Preparation {
   public:
    Preparation();
    ~Preparation();
    void Finish() { driver_.wait(); }

   private:
    SdlSubsystem video_;
    std::future<bool> driver_;
  };

  // Throws DisplayUnusable, or std::runtime_error when there is no such context.
  explicit Window(Kind kind, Vec2 size = {kScreenWidth, kScreenHeight});
  ~Window();

  // What the desktop shows for the window in its task bar and switcher.
  void SetIcon(const Bitmap& icon);

  Viewport GetViewport() const;
  // Shows what was drawn.
  void Present();
  // Shown and not minimised, as the last events told.
  bool IsSeen() const;

  // Waits for an event, for that many milliseconds at most, and then delivers all that have come.
  void DeliverEvents(InputTranslator& input, std::optional<double> patience);
  // Ends that wait. Any thread may call it.
  static void Wake();
  // Shows the text in a box of its own and waits until the user closes it; false when it cannot show. Nothing
  // else may use SDL's video meanwhile.
  static bool Alert(const std::string& text);

  void SetTextInput(bool wanted);
  // Makes the input method forget what it is composing.
  void ResetTextInput();

 private:
  void Notice(const SDL_Event& event);
  void Fit();

  SdlSubsystem video_;
  Vec2 size_;
  // Where the home first puts a window on the desktop.
  std::optional<DesktopRect> place_;
  std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window_;
  std::unique_ptr<void, void (*)(void*)> context_;
  // On X, the window is shown and fitted to its frame and the work area here.
  std::unique_ptr<X11Window> x11_;
  std::optional<FrameFit> fit_;
  WindowFrame frame_;
  std::optional<DesktopRect> area_;
};

}  // namespace orvanta
