#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/Call.h"
#include "engine/CurrentEvent.h"

namespace orvanta {

using HandlerFunction = std::function<void(const LayerRef& self, const MessageArgs& args)>;
using SceneFunction = std::function<void(Call& call)>;

// An interned handler name. Bindings point at it, so a function registered later is still found.
struct Handler {
  std::string name;
  HandlerFunction function;
};

// A property that is declared to the authoring tool with its type ("float", "int32", "bool", "string",
// "color3"). The values are written as in scene documents; booleans and strings have no bounds.
struct TypedProperty {
  std::string name, type, minValue, maxValue, defValue;
};

struct ObjectType {
  enum class Kind { kObject, kWidget, kLayout };

  std::string name;
  Kind kind = Kind::kObject;
  std::vector<TypedProperty> properties;
  std::vector<std::pair<MessageId, const Handler*>> messages;
  bool focusable = false;
  std::function<std::unique_ptr<ScriptObject>(const LayerRef& object)> create;
};

// What scenes can name: classes, handlers and functions.
class Registry {
 public:
  // The type named "" makes the script objects of plain layers, and "Page" those of pages.
  void AddType(ObjectType type);
  const ObjectType* FindType(std::string_view name) const;

  void AddHandler(std::string_view name, HandlerFunction function);
  // Null for "".
  const Handler* InternHandler(std::string_view name);
  // Null unless a function has that name.
  const Handler* FindHandler(std::string_view name) const;

  void AddFunction(std::string name, SceneFunction function);
  const SceneFunction* FindFunction(std::string_view name) const;

 private:
  std::map<std::string, ObjectType, std::less<>> types_;
  std::map<std::string, Handler, std::less<>> handlers_;
  std::map<std::string, SceneFunction, std::less<>> functions_;
};

}  // namespace orvanta
