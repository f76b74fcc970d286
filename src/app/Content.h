#pragma once

#include "backend/InputListener.h"

namespace orvanta {

class Script;

// What the program shows: the home, or a single scene. It gets the input that the engine has no use for.
class Content {
 public:
  virtual ~Content() = default;

  // False, after a log line, when there is nothing to show.
  virtual bool Start() = 0;
  virtual void AddCommands(Script&) {}

  // True when it took the key; otherwise a navigation key goes on to the engine.
  virtual bool OnKey(PhoneKey, bool /*down*/) { return false; }
  virtual void OnPinch(const Pinch&) {}
  virtual void OnTilt(float /*roll*/, float /*pitch*/) {}
  virtual void OnFlick(bool /*towardsUser*/) {}

  // Takes in what other threads have sent. Runs after Program::Wake and before every frame.
  virtual void Poll() {}
  // Runs after the start and after each input event, frame and script command.
  virtual void AfterStep() {}
  virtual int CountSubscriptions() const { return 0; }
};

}  // namespace orvanta
