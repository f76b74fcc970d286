/*
 * Carries out one request on the whole bus by walking the list in which each event enters itself,
 * so a newly declared event needs no change here.
 */
#include "home/HomeApplicationEvents.h"

namespace orvanta {

void HomeApplicationEvents::RemoveHandlersByScene(const SceneRef& scene) {
  for (EventList* event : all_) event->RemoveHandlers(scene);
}

void HomeApplicationEvents::UnregisterEventHandlers(const LayerRef& owner) {
  for (EventList* event : all_) event->UnregisterEventHandler(owner);
}

int HomeApplicationEvents::CountHandlers() const {
  int count = 0;
  for (const EventList* event : all_) count += event->CountHandlers();
  return count;
}

}  // namespace orvanta
