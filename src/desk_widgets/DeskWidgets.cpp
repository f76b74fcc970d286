#include "desk_widgets/DeskWidgets.h"

#include "desk_widgets/BatteryWidget.h"
#include "desk_widgets/TaskWidget.h"
#include "desk_widgets/WeatherWidget.h"
#include "home/HomeWidget.h"

namespace orvanta {
namespace {

// A scene that is shown by itself has no host to follow, and stays as it was drawn.
void AddStarter(Engine& engine, const char* name, void (*initialize)(const LayerRef& page)) {
  engine.GetRegistry().AddFunction(name, [initialize](Call& call) {
    if (FindHome(call.self)) initialize(call.self.GetOwnerPage());
  });
}

}  // namespace

void RegisterDeskWidgets(Engine& engine) {
  TaskWidget::RegisterHandlers(engine);
  WeatherWidget::RegisterHandlers(engine);
  AddStarter(engine, "BatteryWidget.Initialize", BatteryWidget::Initialize);
  AddStarter(engine, "TaskWidget.Initialize", TaskWidget::Initialize);
  AddStarter(engine, "WeatherWidget.Initialize", WeatherWidget::Initialize);
}

}  // namespace orvanta
