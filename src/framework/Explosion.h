#pragma once

#include <optional>
#include <string>

#include "engine/LayerRef.h"

namespace orvanta {

// Plays a burst on the layer, once for each layer name in a scene, and answers the effect's name. Nothing for
// a layer that has neither a parent nor a page.
std::optional<std::string> ExplosionAnimation(const LayerRef& layer, float scaleSize);

void RegisterExplosion(Engine& engine);

}  // namespace orvanta
