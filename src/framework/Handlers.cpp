#include "framework/Handlers.h"

namespace orvanta {
namespace {

// The part of the arguments that the message's form carries.
MessageArgs InFormOf(MessageId id, const MessageArgs& given) {
  switch (id) {
    case ON_PRESS:
    case ON_DRAG:
    case ON_RELEASE:
    case ON_CLICK:
    case ON_DBL_CLICK:
    case ON_LONG_CLICK:
    case ON_LONG_PRESS:
    case ON_FLICKER:
      return {.point = given.point};
    case ON_KEY_DOWN:
    case ON_KEY_UP:
    case ON_TIMER:
      return {.number = given.number};
    case ON_SELECTION_CHANGE:
    case ON_FOCUS_IN:
    case ON_FOCUS_OUT:
      return {.object = given.object};
    case ON_ANIMATION_START:
    case ON_ANIMATION_END:
      return {.text = given.text};
    default:
      return {};
  }
}

}  // namespace

void RegisterEmptyHandler(Engine& engine, std::string_view name) {
  engine.GetRegistry().AddHandler(name, [](const LayerRef&, const MessageArgs&) {});
}

void SendEvent(const LayerRef& target, MessageId id) { target.Send(id); }
void SendEvent(const LayerRef& target, MessageId id, float x, float y) {
  target.Send(id, InFormOf(id, {.point = {x, y}}));
}
void SendEvent(const LayerRef& target, MessageId id, int number) {
  target.Send(id, InFormOf(id, {.number = number}));
}
void SendEvent(const LayerRef& target, MessageId id, const LayerRef& object) {
  target.Send(id, InFormOf(id, {.object = object}));
}
void SendEvent(const LayerRef& target, MessageId id, const std::string& text) {
  target.Send(id, InFormOf(id, {.text = text}));
}

}  // namespace orvanta
