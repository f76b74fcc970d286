#include "framework/ClassRecord.h"

#include <cctype>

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

}  // namespace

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
