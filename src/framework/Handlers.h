#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/Engine.h"
#include "engine/Registry.h"

// A handler is an ordinary function that takes its message's arguments, or none of them:
//
//   touches      (float x, float y)        ON_UPDATE     (float frameTime)
//   ON_FLICKER   (float dx, dy, dt)        keys, timers  (int code)
//   ON_DDROP_*   (LayerRef item, LayerRef target, float x, float y)
//   characters and animations  (const std::string& text)     ON_SELECTION_CHANGE  (LayerRef selected)
//
// It is a member of the receiver's class, a member of something attached to the receiver, or a function or
// lambda that takes the receiving layer first.
namespace orvanta {
namespace detail {

template <class... Parameters, class F>
void Unpack(const F& call, const MessageArgs& args) {
  using Signature = void(std::decay_t<Parameters>...);
  if constexpr (std::is_same_v<Signature, void()>) {
    call();
  } else if constexpr (std::is_same_v<Signature, void(float, float)>) {
    call(args.point.x, args.point.y);
  } else if constexpr (std::is_same_v<Signature, void(float, float, float)>) {
    call(args.point.x, args.point.y, args.time);
  } else if constexpr (std::is_same_v<Signature, void(float)>) {
    call(args.time);
  } else if constexpr (std::is_same_v<Signature, void(int)>) {
    call(args.number);
  } else if constexpr (std::is_same_v<Signature, void(std::string)> ||
                       std::is_same_v<Signature, void(std::string_view)>) {
    call(args.text);
  } else if constexpr (std::is_same_v<Signature, void(LayerRef)>) {
    call(args.object);
  } else {
    static_assert(std::is_same_v<Signature, void(LayerRef, LayerRef, float, float)>,
                  "no message has these arguments");
    call(args.object, args.target, args.point.x, args.point.y);
  }
}

template <class C>
C* ReceiverOf(const LayerRef& layer) {
  if constexpr (std::is_base_of_v<ScriptObject, C>) {
    return layer.As<C>();
  } else if constexpr (std::is_same_v<C, LayerRef>) {
    return layer.As<LayerRef>();
  } else {
    return layer.Find<C>();
  }
}

template <class C, class... Parameters, class Member>
HandlerFunction MakeMemberHandler(Member member) {
  return [member](const LayerRef& self, const MessageArgs& args) {
    if (C* receiver = ReceiverOf<C>(self)) {
      Unpack<Parameters...>([&](const auto&... values) { (receiver->*member)(values...); }, args);
    }
  };
}

}  // namespace detail

template <class C, class R, class... Parameters>
HandlerFunction MakeHandler(R (C::*member)(Parameters...)) {
  return detail::MakeMemberHandler<C, Parameters...>(member);
}
template <class C, class R, class... Parameters>
HandlerFunction MakeHandler(R (C::*member)(Parameters...) const) {
  return detail::MakeMemberHandler<C, Parameters...>(member);
}
template <class R, class Self, class... Parameters>
HandlerFunction MakeHandler(R (*function)(Self, Parameters...)) {
  return [function](const LayerRef& self, const MessageArgs& args) {
    detail::Unpack<Parameters...>([&](const auto&... values) { function(self, values...); }, args);
  };
}
template <class Lambda>
HandlerFunction MakeHandler(Lambda lambda) requires std::is_class_v<Lambda> {
  return MakeHandler(+lambda);
}

// For handlers that belong to no registered class.
template <class F>
void RegisterHandler(Engine& engine, std::string_view name, F handler) {
  engine.GetRegistry().AddHandler(name, MakeHandler(handler));
}
void RegisterEmptyHandler(Engine& engine, std::string_view name);

// Sends a message in the form that its ID calls for: a point for touches and flicks, a number for keys and
// timers, an object for selection and focus, a text for animations. Arguments of another form are dropped.
void SendEvent(const LayerRef& target, MessageId id);
void SendEvent(const LayerRef& target, MessageId id, float x, float y);
void SendEvent(const LayerRef& target, MessageId id, int number);
void SendEvent(const LayerRef& target, MessageId id, const LayerRef& object);
void SendEvent(const LayerRef& target, MessageId id, const std::string& text);

}  // namespace orvanta
