#pragma once

namespace orvanta {

class Engine;

// Registers the framework's classes, handlers and scene functions. Every folder has one such list.
void RegisterFramework(Engine& engine);

}  // namespace orvanta
