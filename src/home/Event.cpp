/*
 * Keeps the subscriptions of an event and runs them while handlers may change the list. Add stores
 * a typed handler as a void pointer, and Visit gives it back to the Request that knows its type.
 * Removal empties a subscription's owner before dropping it; a running Visit shares the same
 * objects through its copy and so skips it.
 */
#include "home/Event.h"

#include <algorithm>
#include <stdexcept>

#include "home/Util.h"

namespace orvanta {
namespace {

void LogRefusal(const LayerRef& owner) {
  constexpr char kLine[] = "Error: cannot register event handler.";
  try {
    owner.Log(kLine);
  } catch (const std::logic_error&) {
    // A layer that a theme lacks has no engine to log to, and must not end its caller's set-up.
    Logger().Print(kLine);
  }
}

}  // namespace

bool EventList::Add(const LayerRef& owner, std::shared_ptr<void> function) {
  if (!owner) {
    LogRefusal(owner);
    return false;
  }
  // A subscription whose owner has died stays in the list until the next Add or removal sweeps it
  // out.
  RemoveIf([](const Subscription& subscription) { return !subscription.owner; });
  subscriptions_.push_back(
      std::make_shared<Subscription>(Subscription{owner, Util::GetOwnerScene(owner), std::move(function)}));
  return true;
}

void EventList::UnregisterEventHandler(const LayerRef& owner) {
  RemoveIf([&](const Subscription& subscription) { return subscription.owner == owner; });
}

void EventList::RemoveHandlers(const SceneRef& scene) {
  RemoveIf([&](const Subscription& subscription) { return subscription.scene == scene; });
}

int EventList::CountHandlers() const {
  return static_cast<int>(std::count_if(subscriptions_.begin(), subscriptions_.end(),
                                        [](const auto& subscription) { return bool(subscription->owner); }));
}

void EventList::RemoveIf(const std::function<bool(const Subscription&)>& matches) {
  for (const auto& subscription : subscriptions_) {
    if (matches(*subscription)) subscription->owner = {};
  }
  std::erase_if(subscriptions_, [](const auto& subscription) { return !subscription->owner; });
}

void EventList::Visit(const std::function<bool(void*)>& visit) const {
  // A copy: handlers subscribe, unsubscribe and broadcast while they run.
  const auto present = subscriptions_;
  bool over = false;
  for (const auto& subscription : present) {
    if (!subscription->owner) continue;
    // A handler that throws leaves `over` false, so a broadcast that wants one answer goes on to
    // the next handler.
    Util::SafeCall(subscription->owner.GetEngine(), [&] { over = visit(subscription->function.get()); });
    if (over) return;
  }
}

}  // namespace orvanta
