#include "app/Display.h"

#include "backend/GlRenderer.h"
#include "backend/ImageCodec.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Paths.h"

namespace orvanta {
namespace {

class NoRenderer final : public Renderer {
  void Draw(const DrawList&) override {}
};

}  // namespace

Display::Display(Engine& engine, Fonts& fonts, bool headless)
    : engine_(engine), fonts_(fonts), headless_(headless) {
  if (!headless) preparation_.emplace();
}

Display::~Display() = default;

void Display::OpenWindow() {
  if (headless_) return;
  preparation_->Finish();
  Open();
  engine_.RequestRedraw();
}

void Display::Rehearse() {
  NoRenderer nowhere;
  engine_.Draw(nowhere);
}

void Display::ShowFrame() {
  ++framesDrawn_;
  if (headless_) {
    Rehearse();
    rasterised_ = false;
  } else {
    Rasterise();
    window_->Present();
  }
}

int Display::CountDrawCalls() {
  if (!rasterised_) Rasterise();
  return renderer_->GetDrawCalls();
}

Bitmap Display::Capture() {
  // Drawing takes back the engine's request for a frame, which the window must still get.
  if (engine_.NeedsRedraw()) ShowFrame();
  Rasterise();
  return renderer_->ReadScreen();
}

void Display::Open() {
  window_ = std::make_unique<Window>(headless_ ? Window::Kind::kOffScreen : Window::Kind::kDesktop);
  if (!headless_) ShowIcon();
  renderer_ = std::make_unique<GlRenderer>(fonts_, engine_.GetLog());
}

// A task bar's size: a window keeps its icon, in more than one copy, for as long as it is open.
void Display::ShowIcon() {
  const std::string file = engine_.GetPaths().BundledRoot() + "/host/images/orvanta.png";
  try {
    const std::optional<ImageSize> size = ReadImageSize(file);
    if (!size) throw std::runtime_error(file + " is not an image");
    window_->SetIcon(DecodeImage(file, *size));
  } catch (const std::runtime_error& error) {
    engine_.GetLog().Print(Format("Warning: the window has no icon: %s", error.what()));
  }
}

void Display::Rasterise() {
  if (!window_) Open();
  renderer_->SetViewport(window_->GetViewport());
  engine_.Draw(*renderer_);
  rasterised_ = true;
}

}  // namespace orvanta
