#pragma once

namespace orvanta {

class Engine;

// Registers the functions by which a scene starts the battery, task or weather widget, and their handlers.
void RegisterDeskWidgets(Engine& engine);

}  // namespace orvanta
