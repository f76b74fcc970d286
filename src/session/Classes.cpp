#include "session/Classes.h"

#include "desk/Desks.h"
#include "desk_widgets/DeskWidgets.h"
#include "folders/RegisterFolders.h"
#include "home/HomeApplication.h"
#include "launcher/RegisterLauncher.h"
#include "layouts/Layouts.h"
#include "toolkit/Toolkit.h"
#include "transitions/Transitions.h"
#include "wallpaper/Wallpaper.h"

namespace orvanta {

// A new folder adds its line here, and its name to CMakeLists.txt.
void RegisterClasses(Engine& engine) {
  RegisterHome(engine);
  RegisterToolkit(engine);
  RegisterLayouts(engine);
  RegisterTransitions(engine);
  RegisterWallpaper(engine);
  RegisterDeskWidgets(engine);
  RegisterDesks(engine);
  RegisterLauncher(engine);
  RegisterFolders(engine);
}

}  // namespace orvanta
