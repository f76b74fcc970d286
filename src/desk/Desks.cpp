/*
 * Registers the records of Desk and DeskController with the engine, then calls the clock repairs'
 * own registration.
 */
#include "desk/Desks.h"

#include "desk/ClockRepairs.h"
#include "desk/DeskController.h"
#include "framework/ClassRecord.h"

namespace orvanta {

void RegisterDesks(Engine& engine) {
  RegisterObject(engine, Desk::Record());
  RegisterObject(engine, DeskController::Record());
  RegisterClockRepairs(engine);
}

}  // namespace orvanta
