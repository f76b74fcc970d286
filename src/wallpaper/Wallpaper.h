#pragma once

namespace orvanta {

class Engine;

// Registers the wallpaper controller and the classes that wallpaper scenes place.
void RegisterWallpaper(Engine& engine);

}  // namespace orvanta
