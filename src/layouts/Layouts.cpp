/*
 * Collects the Record of each layout class and passes it to the engine, one call per class. The
 * name and the properties come from the class itself, so a new layout needs its include and its
 * line here, and nothing else in this function.
 */
#include "layouts/Layouts.h"

#include "layouts/CustomMusicLayout.h"
#include "layouts/FanLayouts.h"
#include "layouts/HStepLayout.h"
#include "layouts/LinkLayout.h"
#include "layouts/PlainLayouts.h"
#include "layouts/PushLayouts.h"
#include "layouts/ReorderLayouts.h"

namespace orvanta {

void RegisterLayouts(Engine& engine) {
  RegisterObject(engine, CustomMusicLayout::Record());
  RegisterObject(engine, GridLayout::Record());
  RegisterObject(engine, HStepLayout::Record());
  RegisterObject(engine, LinkLayout::Record());
  RegisterObject(engine, ListLayout::Record());
  RegisterObject(engine, ListVLayout::Record());
  RegisterObject(engine, ObjectListLayout::Record());
  RegisterObject(engine, OrderedListLayout::Record());
  RegisterObject(engine, PushLayout::Record());
  RegisterObject(engine, PushSpringLayout::Record());
  RegisterObject(engine, SimpleLayout::Record());
}

}  // namespace orvanta
