#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "framework/Handlers.h"

namespace orvanta {

// The subscriptions of one event, whatever its arguments.
class EventList {
 public:
  // Enters itself in the bus's list of all events.
  EventList(std::vector<EventList*>& all) { all.push_back(this); }
  EventList(const EventList&) = delete;

  void UnregisterEventHandler(const LayerRef& owner);
  // Drops what was registered from that very scene; another scene of the same document keeps its own.
  void RemoveHandlers(const SceneRef& scene);
  int CountHandlers() const;

 protected:
  // `function` is the typed handler; `visit` is given it back and answers whether the broadcast is over.
  bool Add(const LayerRef& owner, std::shared_ptr<void> function);
  void Visit(const std::function<bool(void* function)>& visit) const;

 private:
  struct Subscription {
    LayerRef owner;  // emptied on removal, so that a running broadcast passes it over
    SceneRef scene;
    std::shared_ptr<void> function;
  };

  void RemoveIf(const std::function<bool(const Subscription&)>& matches);

  std::vector<std::shared_ptr<Subscription>> subscriptions_;
};

namespace detail {

// Calls with as many of the leading arguments as the function takes.
template <class F, class Tuple, std::size_t... I>
decltype(auto) CallWithLeading(F& function, const Tuple& arguments, std::index_sequence<I...>) {
  if constexpr (std::is_invocable_v<F&, std::tuple_element_t<I, Tuple>...>) {
    return function(std::get<I>(arguments)...);
  } else {
    static_assert(sizeof...(I) > 0, "the handler does not take this event's arguments");
    return CallWithLeading(function, arguments, std::make_index_sequence<sizeof...(I) - 1>());
  }
}

}  // namespace detail

// An event of the bus whose handlers answer a Result. They run in the order of registration, each protected:
// one that fails is logged and the others still run. A subscription ends with its owner.
//
//   events.OnKeyDown.RegisterEventHandler(*this, &Drawer::HandleKeyDown);
//   events.OnKeyDown.BroadcastEvent(KEY_BACK);
template <class Result, class... Args>
class Request : public EventList {
 public:
  using EventList::EventList;

  // The handler takes the event's arguments, or the first few of them, or none. False, and a line in the log,
  // when the owner is in no scene.
  template <class F>
  bool RegisterEventHandler(const LayerRef& owner, F handler) {
    return Add(owner, std::make_shared<Function>([handler](const Args&... args) mutable {
                 return static_cast<Result>(
                     detail::CallWithLeading(handler, std::tie(args...), std::index_sequence_for<Args...>()));
               }));
  }
  // A member of the owner's class, or of something attached to the owner.
  template <class C, class R, class... Parameters>
  bool RegisterEventHandler(const LayerRef& owner, R (C::*member)(Parameters...)) {
    return RegisterEventHandler(owner, [owner, member](Parameters... values) {
      C* receiver = detail::ReceiverOf<C>(owner);
      return receiver ? (receiver->*member)(values...) : R();
    });
  }

  void BroadcastEvent(const Args&... args) const {
    Visit([&](void* function) { return Run(function, args...), false; });
  }
  // Every handler runs; true when one of them answered true.
  bool BroadcastEventWithCheckDone(const Args&... args) const {
    bool done = false;
    Visit([&](void* function) { return done |= Run(function, args...), false; });
    return done;
  }
  // The answer of the first handler that does not fail; the later ones are not asked.
  auto BroadcastEventWithResult(const Args&... args) const {
    std::optional<Result> answer;
    Visit([&](void* function) { return answer = Run(function, args...), true; });
    return answer;
  }

 private:
  using Function = std::function<Result(const Args&...)>;

  static Result Run(void* function, const Args&... args) {
    return (*static_cast<Function*>(function))(args...);
  }
};

template <class... Args>
using Event = Request<void, Args...>;

}  // namespace orvanta
