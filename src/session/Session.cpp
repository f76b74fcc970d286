#include "session/Session.h"

namespace orvanta {

Session::Session(Engine& engine, const HostOptions& options) : host(engine, options), home(engine, host) {}

// The scenes go first: their objects call the home and the host until they end.
Session::~Session() { home.engine.LoadMainScene(""); }

void Session::Start() {
  host.Start(home);
  home.events.OnScreenMoveStart.RegisterEventHandler(home.mainPage, [this] { desksAreMoving_ = true; });
  home.events.OnScreenMoveEnd.RegisterEventHandler(home.mainPage, [this] { desksAreMoving_ = false; });
  FinishStep();
}

void Session::FinishStep() {
  if (home.homeScreenHided) return host.FinishStep(DeskState::kHidden);
  host.FinishStep(desksAreMoving_ ? DeskState::kMoving : DeskState::kAtRest);
}

}  // namespace orvanta
