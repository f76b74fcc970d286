#pragma once

namespace orvanta {

class Engine;

// Registers the cell layouts that scenes choose by name.
void RegisterLayouts(Engine& engine);

}  // namespace orvanta
