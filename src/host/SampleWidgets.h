#pragma once

#include <ctime>
#include <span>
#include <string>

#include "engine/SceneRef.h"

namespace orvanta {

// A kind of app widget. All that one widget remembers is a text, its state, which is "" at first.
struct AppWidgetKind {
  const char* id;
  const char* name;
  const char* iconKey;
  const char* scene;
  Vec2 (*size)(const std::string& state);
  // The state after a tap, at a point given as fractions of the size from the top left.
  std::string (*tap)(const std::string& state, Vec2 point);
  void (*show)(const PageRef& page, const std::string& state, const std::tm& now);
};

std::span<const AppWidgetKind> AppWidgetKinds();
// Null when there is none.
const AppWidgetKind* FindAppWidgetKind(const std::string& id);

}  // namespace orvanta
