/*
 * Looks the home up through the given layer's engine at each call, so HomeOf, HostOf and GetOption
 * all rest on FindHome, while EventsOf asks the engine for the event bus itself and so never
 * touches the home.
 */
#include "home/HomeWidget.h"

#include <stdexcept>

namespace orvanta {

HomeApplication* FindHome(const LayerRef& layer) { return layer.GetEngine().Find<HomeApplication>(); }

HomeApplication& HomeOf(const LayerRef& layer) {
  HomeApplication* home = FindHome(layer);
  if (!home) throw std::logic_error("the scene is shown without a home");
  return *home;
}

Host& HostOf(const LayerRef& layer) { return HomeOf(layer).host; }

HomeApplicationEvents& EventsOf(const LayerRef& layer) {
  return layer.GetEngine().Ensure<HomeApplicationEvents>();
}

std::string GetOption(const LayerRef& layer, const std::string& key) {
  HomeApplication* home = FindHome(layer);
  return home ? home->host.Android_GetOptionValue(key) : "";
}

}  // namespace orvanta
