/*
 * Keeps the classes, handlers and functions that scenes refer to by name. Adding under a name
 * already in use replaces the entry.
 */
#include "engine/Registry.h"

namespace orvanta {
namespace {

template <class Map>
const typename Map::mapped_type* Lookup(const Map& map, std::string_view name) {
  const auto found = map.find(name);
  return found == map.end() ? nullptr : &found->second;
}

}  // namespace

void Registry::AddType(ObjectType type) { types_[type.name] = type; }

const ObjectType* Registry::FindType(std::string_view name) const { return Lookup(types_, name); }

void Registry::AddHandler(std::string_view name, HandlerFunction function) {
  // Assigns into the existing entry, whose address a std::map keeps, so pointers handed out by
  // InternHandler see the new function.
  handlers_[std::string(name)] = {std::string(name), std::move(function)};
}

const Handler* Registry::InternHandler(std::string_view name) {
  if (name.empty()) return nullptr;
  // An unknown name gets an entry with an empty function, which FindHandler hides until one is
  // registered.
  if (!Lookup(handlers_, name)) AddHandler(name, {});
  return Lookup(handlers_, name);
}

const Handler* Registry::FindHandler(std::string_view name) const {
  const Handler* handler = Lookup(handlers_, name);
  return handler && handler->function ? handler : nullptr;
}

void Registry::AddFunction(std::string name, SceneFunction function) {
  functions_[std::move(name)] = std::move(function);
}

const SceneFunction* Registry::FindFunction(std::string_view name) const { return Lookup(functions_, name); }

}  // namespace orvanta
