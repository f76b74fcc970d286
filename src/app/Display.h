#pragma once

#include <memory>
#include <optional>

#include "backend/Bitmap.h"
#include "backend/Window.h"

namespace orvanta {

class Engine;
class Fonts;
class GlRenderer;

// Where the engine's frames go. Headless, frames are counted, but rasterised only when somebody looks.
class Display {
 public:
  Display(Engine& engine, Fonts& fonts, bool headless);
  ~Display();

  // Opens the desktop's window, which was being prepared meanwhile; nothing when headless.
  void OpenWindow();
  bool IsHeadless() const { return headless_; }
  // Null when headless.
  Window* GetWindow() { return headless_ ? nullptr : window_.get(); }

  // Sets the text and finds the images of the present frame, without showing it.
  void Rehearse();
  void ShowFrame();
  int GetFramesDrawn() const { return framesDrawn_; }
  // Of the last frame.
  int CountDrawCalls();
  Bitmap Capture();

 private:
  void Open();
  void ShowIcon();
  void Rasterise();

  Engine& engine_;
  Fonts& fonts_;
  bool headless_;
  std::optional<Window::Preparation> preparation_;
  std::unique_ptr<Window> window_;
  std::unique_ptr<GlRenderer> renderer_;
  int framesDrawn_ = 0;
  bool rasterised_ = false;  // the last frame was
};

}  // namespace orvanta
