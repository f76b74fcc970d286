#include "framework/ClassRecord.h"

#include <cctype>
#include <cmath>
#include <limits>

namespace orvanta {
namespace {

void Register(Engine& engine, ClassRecord record, ObjectType::Kind kind) {
  Registry& registry = engine.GetRegistry();
  for (Handler& handler : std::exchange(record.handlers, {})) {
    if (handler.function) {
      registry.AddHandler(handler.name, std::move(handler.function));
    } else {
      RegisterEmptyHandler(engine, handler.name);
    }
  }
  for (auto& [name, function] : std::exchange(record.functions, {}))
    registry.AddFunction(name, std::move(function));

  ObjectType type{record.name, kind, record.typedProperties};
  type.focusable = record.focusable;
  for (const auto& [id, handler] : record.messages)
    type.messages.emplace_back(id, registry.InternHandler(handler));
  type.create = [shared = std::make_shared<const ClassRecord>(std::move(record))](const LayerRef& object) {
    return shared->CreateWidget(object);
  };
  registry.AddType(std::move(type));
}

// Exactly three numbers: a z that stays NaN marks a text of two.
bool ParseTriple(std::string_view text, Vec3& value) {
  value = {0, 0, NAN};
  return ParseValue(text, value) && !std::isnan(value.z);
}

bool Within(float value, float low, float high) { return value >= low && value <= high; }

// Bounds that do not read leave that side open.
template <class V>
bool FitsNumber(std::string_view text, const TypedProperty& property) {
  V value{}, low = std::numeric_limits<V>::lowest(), high = std::numeric_limits<V>::max();
  ParseValue(property.minValue, low);
  ParseValue(property.maxValue, high);
  return ParseValue(text, value) && value >= low && value <= high;
}

bool FitsTriple(std::string_view text, const TypedProperty& property) {
  Vec3 value, low, high;
  if (!ParseTriple(text, value)) return false;
  if (!ParseTriple(property.minValue, low) || !ParseTriple(property.maxValue, high)) return true;
  return Within(value.x, low.x, high.x) && Within(value.y, low.y, high.y) && Within(value.z, low.z, high.z);
}

}  // namespace

bool FitsType(const TypedProperty& property, std::string_view text) {
  if (property.type == "float") return FitsNumber<float>(text, property);
  if (property.type == "int32") return FitsNumber<int>(text, property);
  if (property.type == "string") return true;
  if (property.type == "bool") {
    bool value = false;
    return ParseValue(text, value);
  }
  return FitsTriple(text, property);
}

const ClassRecord::Property* ClassRecord::FindProperty(std::string_view property) const {
  for (const Property& candidate : properties) {
    if (candidate.name == property) return &candidate;
  }
  return nullptr;
}

std::string ClassRecord::HandlerName(MessageId id) const {
  std::string handler = name + "_";
  bool beginsWord = true;
  for (char letter : MessageName(id)) {
    if (letter != '_') handler += beginsWord ? letter : std::tolower(letter);
    beginsWord = letter == '_';
  }
  if (const auto at = handler.rfind("OnDdrop"); at != handler.npos) handler.replace(at, 7, "OnDDrop");
  return handler;
}

void ClassRecord::AddMessage(MessageId id, std::string handler, HandlerFunction function) {
  std::erase_if(messages, [id](const Message& message) { return message.id == id; });
  messages.push_back({id, handler});
  if (!handler.empty()) AddHandler(std::move(handler), std::move(function));
}

void ClassRecord::AddHandler(std::string handler, HandlerFunction function) {
  handlers.push_back({std::move(handler), std::move(function)});
}

std::unique_ptr<Widget> ClassRecord::CreateWidget(const LayerRef& object) const {
  std::unique_ptr<Widget> widget = construct();
  static_cast<LayerRef&>(*widget) = object;
  widget->record_ = this;
  return widget;
}

void RegisterObject(Engine& engine, ClassRecord record) {
  Register(engine, std::move(record), ObjectType::Kind::kObject);
}
void RegisterWidget(Engine& engine, ClassRecord record) {
  Register(engine, std::move(record), ObjectType::Kind::kWidget);
}
void RegisterLayout(Engine& engine, ClassRecord record) {
  Register(engine, std::move(record), ObjectType::Kind::kLayout);
}

}  // namespace orvanta
