#include "app/Program.h"

#include <algorithm>
#include <cmath>
#include <random>

#include "engine/Encoding.h"

namespace orvanta {
namespace {

// The desks are built on the second frame and the dock bar on the third.
constexpr int kSetUpFrames = 3;

// In milliseconds.
constexpr double kSettleLimit = 5000;
constexpr double kSpeakerPatience = 3000;

std::optional<int> EngineKey(PhoneKey key) {
  switch (key) {
    case PhoneKey::kOk:
      return KeyDown_Ok;
    case PhoneKey::kCancel:
      return KeyDown_Cancle;
    case PhoneKey::kUp:
      return KeyDown_up;
    case PhoneKey::kDown:
      return KeyDown_Down;
    case PhoneKey::kLeft:
      return KeyDown_Left;
    case PhoneKey::kRight:
      return KeyDown_Right;
    default:
      return std::nullopt;
  }
}

// Nothing stands for never.
std::optional<double> Earlier(std::optional<double> a, std::optional<double> b) {
  return a && b ? std::min(a, b) : std::max(a, b);
}

}  // namespace

Program::Program(const Options& options, const std::string& bundledRoot)
    : speaker_(options.headless, Logger()),
      engine_(media_, options.headless ? static_cast<TimeSource&>(scriptTime_) : systemTime_,
              {bundledRoot, options.design, options.headless ? 1 : std::random_device()()}),
      display_(engine_, fonts_, options.headless) {}

Program::~Program() {
  engine_.SetInputMethodReset([] {});
}

bool Program::Start(std::unique_ptr<Content> content) {
  content_ = std::move(content);
  if (!content_->Start()) return false;
  content_->AfterStep();
  if (!display_.IsHeadless()) OpenWindow();
  return true;
}

// While the graphics driver loads, the content sets itself up, so that the window's first frame is complete.
void Program::OpenWindow() {
  for (int frame = 0; frame < kSetUpFrames; ++frame) {
    engine_.Frame();
    content_->AfterStep();
  }
  display_.Rehearse();
  display_.OpenWindow();
  engine_.SetSeen(display_.GetWindow()->IsSeen());
  engine_.SetInputMethodReset([window = display_.GetWindow()] { window->ResetTextInput(); });
}

void Program::RunUntil(const std::function<bool()>& done) {
  while (!closed_ && !done()) Turn(std::nullopt);
}

void Program::RunFrame() {
  if (display_.GetWindow()) {
    const double tick = std::max(nextTick_, engine_.Now());
    while (!closed_ && engine_.Now() < tick) Turn(tick);
    if (nextTick_ > tick) return;  // the last turn ran the frame
  } else {
    scriptTime_.Advance(kFrameTime);
  }
  Poll();
  Frame();
}

void Program::RunFor(double milliseconds) {
  const double end = engine_.Now() + milliseconds;
  while (!closed_ && engine_.Now() < end) display_.GetWindow() ? Turn(end) : RunFrame();
}

void Program::Settle() {
  const double end = engine_.Now() + kSettleLimit;
  Poll();
  while (!closed_ && !IsAtRest() && engine_.Now() < end) RunFrame();
}

void Program::Wake() {
  if (!display_.IsHeadless()) Window::Wake();
}

void Program::Poll() {
  content_->Poll();
  content_->AfterStep();
}

void Program::Frame() {
  // Ticks keep their beat, unless a sleep or a slow frame has missed one.
  const double now = engine_.Now();
  nextTick_ = (now < nextTick_ + kFrameTime ? nextTick_ : now) + kFrameTime;
  engine_.Frame();
  content_->AfterStep();
  if (engine_.NeedsRedraw()) display_.ShowFrame();
}

bool Program::IsAtRest() const { return engine_.IsAsleep() && !engine_.NeedsRedraw(); }

std::optional<double> Program::NextFrameTime() const {
  if (!IsAtRest()) return nextTick_;
  const std::optional<double> timer = engine_.NextWakeTime();
  return timer ? std::optional(std::max(*timer, nextTick_)) : std::nullopt;
}

// One turn of the window's loop: sleeps until there is input or a frame is due, and no longer than the
// deadline.
void Program::Turn(std::optional<double> deadline) {
  Window& window = *display_.GetWindow();
  window.SetTextInput(engine_.WantsTextInput());
  std::optional<double> patience = Earlier(Earlier(deadline, NextFrameTime()), RestSpeaker());
  if (patience) *patience -= engine_.Now();
  window.DeliverEvents(input_, patience);
  // Unseen, the window is drawn only once it shows again.
  engine_.SetSeen(window.IsSeen());

  Poll();
  if (const std::optional<double> due = NextFrameTime(); due && *due <= engine_.Now()) Frame();
}

// Closes the audio device when the user has left it alone for a while; answers when to try again.
std::optional<double> Program::RestSpeaker() {
  if (speaker_.IsOpen() && engine_.Now() >= lastInput_ + kSpeakerPatience) {
    speaker_.CloseIfSilent();
    lastInput_ = engine_.Now();
  }
  return speaker_.IsOpen() ? std::optional(lastInput_ + kSpeakerPatience) : std::nullopt;
}

void Program::Step(const std::function<void()>& work) {
  lastInput_ = engine_.Now();
  engine_.Wake();
  work();
  content_->AfterStep();
}

void Program::OnPress(Vec2 point) {
  Step([&] { engine_.Press(point); });
}

void Program::OnMove(Vec2 point) {
  Step([&] { engine_.Move(point); });
}

void Program::OnRelease() {
  Step([&] { engine_.Release(); });
}

void Program::OnTouchLost() {
  Step([&] { engine_.CancelTouch(); });
}

void Program::OnPinch(const Pinch& pinch) {
  Step([&] {
    if (pinch.phase == Pinch::Phase::kDown) engine_.SecondFingerDown();
    content_->OnPinch(pinch);
  });
}

void Program::OnKey(PhoneKey key, bool down) {
  Step([&] {
    const std::optional<int> code = EngineKey(key);
    if (content_->OnKey(key, down) || !code) return;
    down ? engine_.KeyDown(*code) : engine_.KeyUp(*code);
  });
}

void Program::OnType(const std::string& text) {
  Step([&] { engine_.Type(Utf8ToCp949(text)); });
}

void Program::OnCompose(const std::string& text) {
  Step([&] { engine_.Compose(Utf8ToCp949(text)); });
}

void Program::OnTilt(float roll, float pitch) {
  Step([&] { content_->OnTilt(roll, pitch); });
}

void Program::OnFlick(bool towardsUser) {
  Step([&] { content_->OnFlick(towardsUser); });
}

void Program::OnExpose() { engine_.RequestRedraw(); }

void Program::OnClose() { closed_ = true; }

}  // namespace orvanta
