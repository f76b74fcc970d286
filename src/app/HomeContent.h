#pragma once

#include "app/Content.h"
#include "app/Options.h"
#include "session/Session.h"

namespace orvanta {

class Program;

// The home, on the desktop host.
class HomeContent final : public Content {
 public:
  // Throws std::runtime_error when the profile or the theme cannot be used.
  HomeContent(Program& program, const Options& options);

  bool Start() override;
  void AddCommands(Script& script) override;
  bool OnKey(PhoneKey key, bool down) override;
  void OnPinch(const Pinch& pinch) override;
  void OnTilt(float roll, float pitch) override;
  void OnFlick(bool towardsUser) override;
  void Poll() override;
  void AfterStep() override { session_.FinishStep(); }
  int CountSubscriptions() const override { return session_.home.events.CountHandlers(); }

 private:
  Program& program_;
  Engine& engine_;
  const bool headless_;
  Session session_;
};

}  // namespace orvanta
