#pragma once

#include "home/HomeApplication.h"
#include "host/DesktopHost.h"

namespace orvanta {

// One run of the home on the desktop host, in an engine that has the classes registered.
class Session {
 public:
  // Opens the profile; throws as DesktopHost does.
  Session(Engine& engine, const HostOptions& options);
  ~Session();

  // Loads the main scene and with it the theme.
  void Start();
  // After every input event, signal and frame.
  void FinishStep();

  DesktopHost host;
  HomeApplication home;

 private:
  bool desksAreMoving_ = false;
};

}  // namespace orvanta
