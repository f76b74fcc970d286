#pragma once

namespace orvanta {

class Engine;

// Registers the controls that theme scenes place.
void RegisterToolkit(Engine& engine);

}  // namespace orvanta
