#pragma once

#include <memory>
#include <optional>

#include "app/Content.h"
#include "app/Display.h"
#include "app/Options.h"
#include "backend/DesktopMedia.h"
#include "backend/InputTranslator.h"
#include "engine/Engine.h"
#include "engine/TimeSource.h"

namespace orvanta {

// The engine on the desktop: gives it input and frames, from a window or from a script.
class Program final : public InputListener {
 public:
  // In milliseconds. A hair over 1/60 s, so that 30 frames do reach half a second.
  static constexpr double kFrameTime = 16.6667;

  // Throws std::runtime_error when the window cannot open.
  Program(const Options& options, const std::string& bundledRoot);
  ~Program() override;

  Engine& GetEngine() { return engine_; }
  Display& GetDisplay() { return display_; }
  Content& GetContent() { return *content_; }

  // Comes before all that follows; false when the content cannot start.
  bool Start(std::unique_ptr<Content> content);
  // Runs the window until it is closed or `done` holds, which is asked after each event, frame and Wake.
  void RunUntil(const std::function<bool()>& done);
  bool IsClosed() const { return closed_; }
  // Lets the time of one frame pass.
  void RunFrame();
  void RunFor(double milliseconds);
  // Until the engine would sleep, five seconds at most.
  void Settle();
  // Has the content polled soon. Any thread may call it.
  void Wake();

  void OnPress(Vec2 point) override;
  void OnMove(Vec2 point) override;
  void OnRelease() override;
  void OnTouchLost() override;
  void OnPinch(const Pinch& pinch) override;
  void OnKey(PhoneKey key, bool down) override;
  void OnType(const std::string& text) override;
  void OnCompose(const std::string& text) override;
  void OnTilt(float roll, float pitch) override;
  void OnFlick(bool towardsUser) override;
  void OnExpose() override;
  void OnClose() override;

 private:
  void OpenWindow();
  void Step(const std::function<void()>& work);
  void Poll();
  void Frame();
  bool IsAtRest() const;
  std::optional<double> NextFrameTime() const;
  void Turn(std::optional<double> deadline);
  std::optional<double> RestSpeaker();

  SystemTime systemTime_;
  ManualTime scriptTime_;
  Fonts fonts_;
  Speaker speaker_;
  DesktopMedia media_{fonts_, speaker_};
  Engine engine_;
  Display display_;
  InputTranslator input_{*this};
  std::unique_ptr<Content> content_;

  double nextTick_ = 0;  // no frame runs before it
  double lastInput_ = 0;
  bool closed_ = false;
};

}  // namespace orvanta
