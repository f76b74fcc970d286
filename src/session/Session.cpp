#include "session/Session.h"

#include <cmath>

namespace orvanta {

Session::Session(Engine& engine, const HostOptions& options) : host(engine, options), home(engine, host) {}

// The scenes go first: their objects call the home and the host until they end.
Session::~Session() { home.engine.LoadMainScene(""); }

void Session::Start() {
  host.Start(home);
  home.events.OnScreenMoveStart.RegisterEventHandler(home.mainPage, [this] { desksAreMoving_ = true; });
  // Paging at an edge has no start, only positions between two desks.
  home.events.OnScreenMove.RegisterEventHandler(
      home.mainPage, [this](LayerRef, bool, float position, float total, int deskCount) {
        if (total > 0 && std::fmod(position, total / (deskCount - 1)) != 0) desksAreMoving_ = true;
      });
  home.events.OnScreenMoveEnd.RegisterEventHandler(home.mainPage, [this] { desksAreMoving_ = false; });
  FinishStep();
}

void Session::FinishStep() {
  if (home.homeScreenHided) return host.FinishStep(DeskState::kHidden);
  host.FinishStep(desksAreMoving_ ? DeskState::kMoving : DeskState::kAtRest);
}

}  // namespace orvanta
