#pragma once

namespace orvanta {

class Engine;

// Registers the launchers, their two containers and the dock bar.
void RegisterLauncher(Engine& engine);

}  // namespace orvanta
