#pragma once

namespace orvanta {

class Engine;

// Registers the desk and the desk controller.
void RegisterDesks(Engine& engine);

}  // namespace orvanta
