/*
 * Each class describes itself in its Record, and one call per class hands that description to the
 * engine; a further launcher class needs its own line.
 */
#include "launcher/RegisterLauncher.h"

#include "framework/ClassRecord.h"
#include "launcher/DockMenu.h"
#include "launcher/Dockbar.h"
#include "launcher/Drawer.h"
#include "launcher/LauncherController.h"

namespace orvanta {

void RegisterLauncher(Engine& engine) {
  RegisterObject(engine, Launcher::Record());
  RegisterObject(engine, LauncherController::Record());
  RegisterObject(engine, Drawer::Record());
  RegisterObject(engine, DockMenu::Record());
  RegisterObject(engine, Dockbar::Record());
}

}  // namespace orvanta
