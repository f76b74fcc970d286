/*
 * Registers the wallpaper classes with an engine, each through the record that its static Record()
 * builds.
 */
#include "wallpaper/Wallpaper.h"

#include "framework/ClassRecord.h"
#include "wallpaper/IconLayout.h"
#include "wallpaper/WallpaperController.h"
#include "wallpaper/WallpaperProjection.h"
#include "wallpaper/WallpaperSensor.h"

namespace orvanta {

void RegisterWallpaper(Engine& engine) {
  RegisterObject(engine, WallpaperController::Record());
  RegisterObject(engine, WallpaperProjection::Record());
  RegisterObject(engine, IconLayout::Record());
  RegisterObject(engine, WallpaperSensor::Record());
}

}  // namespace orvanta
