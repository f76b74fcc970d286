#pragma once

namespace orvanta {

class Engine;

// Registers everything that scenes can name, beyond the framework.
void RegisterClasses(Engine& engine);

}  // namespace orvanta
