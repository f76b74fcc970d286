#pragma once

#include <string>

#include "framework/Widget.h"
#include "home/HomeApplication.h"

namespace orvanta {

// Null for a scene that is shown by itself or at design time.
HomeApplication* FindHome(const LayerRef& layer);
// These two throw without a home, which fails the running handler with a line in the log.
HomeApplication& HomeOf(const LayerRef& layer);
Host& HostOf(const LayerRef& layer);
// These two need no home: the bus is then silent, and every option unset.
HomeApplicationEvents& EventsOf(const LayerRef& layer);
std::string GetOption(const LayerRef& layer, const std::string& key);

// The base of a class that is a part of the home.
class HomeWidget : public Widget {
 public:
  bool HasHome() const { return FindHome(*this) != nullptr; }
  HomeApplication& Home() const { return HomeOf(*this); }
  Host& GetHost() const { return HostOf(*this); }
  HomeApplicationEvents& Events() const { return EventsOf(*this); }
};

}  // namespace orvanta
