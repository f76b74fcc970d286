/*
 * Turns one finger's press, moves and release into messages to the layers beneath it, and into
 * scrolling, dragging and flicks. Press finds the hit layers once and keeps them in gesture_:
 * routes hold each of them with its ancestors, chains hold those that were sent the press. Drags,
 * releases and flicks go to the chains, clicks and long presses along the routes. A handler may
 * end the touch or hand it to a drag in the middle of a delivery, so the loops that deliver work
 * on copies or check the state again.
 */
#include "engine/internal/Touch.h"

#include <algorithm>
#include <cmath>

#include "engine/TimeSource.h"
#include "engine/internal/CellLayoutState.h"
#include "engine/internal/Movement.h"
#include "engine/internal/World.h"

namespace orvanta {
namespace {

// Units.
constexpr float kLongPressSlop = 10;
constexpr float kScrollSlop = 10;
// Wider than the scroll slop: a finger that strays 20 units can still click, unless a movement
// takes the touch.
constexpr float kClickSlop = 30;
// Milliseconds.
constexpr double kLongPressDelay = 500;
constexpr double kDoubleClickDelay = 300;
constexpr double kFlickWindow = 100;
// Units per second.
constexpr float kSlowestFlick = 150;
constexpr float kVisibleFling = 60;

Movement* MovementOf(const LayerRef& layer) { return layer ? layer.node()->movement.get() : nullptr; }

// Notes a layer, and answers whether it is new: no layer gets one event twice.
bool FirstVisit(std::vector<int>& visited, const LayerRef& layer) {
  if (!layer || std::count(visited.begin(), visited.end(), layer.GetId())) return false;
  visited.push_back(layer.GetId());
  return true;
}

}  // namespace

void Touch::Press(Vec2 point) {
  // A press during another touch ends that one first, so its receivers are not left waiting for a
  // release.
  Cancel();
  down_ = true;
  point_ = point;
  gesture_ = {.press = {point, world_.time.Now()}};
  gesture_.recent = {gesture_.press};

  std::vector<Hit> hits = LayersAt(world_, point);
  // Hears of the front hit even when that is disabled, so this must come before the disabled hits
  // are removed.
  world_.focus.Tapped(hits.empty() ? LayerRef() : hits.front().layer);
  // Taking the focus may have enabled the layer.
  if (!hits.empty() && hits.front().layer.GetFocus()) hits.front().enabled = hits.front().layer.GetEnable();
  std::erase_if(hits, [](const Hit& hit) { return !hit.enabled; });
  Preview(ON_PRESS, hits.empty() ? LayerRef() : hits.front().layer);
  DeliverPress(hits);
  // Needs the routes that DeliverPress has just filled.
  StopFlings();
  StartFollowing();
}

void Touch::Move(Vec2 point) {
  // Clamped before the comparison below, so a finger that slides further out past the edge makes
  // no new move.
  if (bounded) {
    point = {std::clamp(point.x, -kScreenWidth / 2, kScreenWidth / 2),
             std::clamp(point.y, -kScreenHeight / 2, kScreenHeight / 2)};
  }
  if (!down_ || point == point_) return;
  const Vec2 from = std::exchange(point_, point);
  const double now = world_.time.Now();
  std::erase_if(gesture_.recent, [now](const Sample& sample) { return now - sample.time > kFlickWindow; });
  gesture_.recent.push_back({point, now});
  const float strayed = (point - gesture_.press.point).Length();
  // These marks are only ever cleared during a touch; coming back to the press point does not
  // restore them.
  if (strayed > kLongPressSlop) gesture_.mayLongPress = false;
  if (strayed > kClickSlop) gesture_.mayClick = false;

  Preview(ON_DRAG, FirstHit());
  if (gesture_.handedOver) return world_.dragDrop.Move();
  if (Movement* movement = MovementOf(gesture_.scroller)) {
    // Both points are converted before subtracting, which gives the move in the scroller's own
    // coordinates.
    movement->Drag(gesture_.scroller.WorldToLocal(point) - gesture_.scroller.WorldToLocal(from));
  } else if (gesture_.follower) {
    Follow();
  } else {
    // The move that passes the slop only grabs the movement; Drag starts with the next one.
    OfferToMovement();
  }
  DeliverToChains(ON_DRAG);
}

void Touch::Release() {
  // Cleared first, so a Release or Cancel called by a handler from here on does nothing.
  if (!std::exchange(down_, false)) return;
  Preview(ON_RELEASE, FirstHit());
  LetGo();
  if (gesture_.handedOver) {
    world_.dragDrop.End(true);
  } else {
    DeliverToChains(ON_RELEASE);
    Flick();
    if (gesture_.mayClick) Click();
    // Tick clears mayClick when it sets longPressed, so a touch ends in a click or a long click,
    // not both.
    if (gesture_.longPressed) DeliverAlongRoutes(ON_LONG_CLICK);
  }
  gesture_ = {};
}

void Touch::Cancel() {
  if (!std::exchange(down_, false)) return;
  gesture_.cancelled = true;
  LetGo();
  world_.dragDrop.End(false);
  // No further touch will come, and pagers and panels come to rest only at an ordinary release.
  CancelReceivers(nullptr, kReleaseOrdinary);
  gesture_ = {};
}

void Touch::SecondFingerDown() { gesture_.mayClick = gesture_.mayLongPress = false; }

std::optional<double> Touch::LongPressTime() const {
  return down_ && gesture_.mayLongPress ? std::optional(gesture_.press.time + kLongPressDelay) : std::nullopt;
}

void Touch::Tick(double now) {
  const std::optional<double> due = LongPressTime();
  if (!due || !IsDue(*due, now)) return;
  // Cleared before the delivery, so that a touch gives one long press at most.
  gesture_.mayClick = gesture_.mayLongPress = false;
  gesture_.longPressed = true;
  world_.Wake();
  DeliverAlongRoutes(ON_LONG_PRESS);

  // A child with no long press of its own is dragged as soon as its parent allows drags.
  if (gesture_.handedOver || gesture_.routes.empty()) return;
  // Climbs from the front layer. The first layer that handles long presses itself ends the search,
  // as does the first drag that begins.
  for (const LayerRef& layer : Route(gesture_.routes.front())) {
    if (!layer || layer.node()->Handles(ON_LONG_PRESS)) return;
    if (layer.GetParent().GetCanDrag() && world_.dragDrop.Begin(layer)) return world_.dragDrop.SendStart();
  }
}

void Touch::HandOver() {
  // Set before anything is delivered, so that a DeliverPress or DeliverToChains under way stops at
  // its next receiver.
  gesture_.handedOver = true;
  gesture_.mayClick = gesture_.mayLongPress = false;
  LetGo();
  // The chains are emptied first, so the release of this touch finds no receivers.
  for (const auto& chain : std::exchange(gesture_.chains, {})) {
    for (const Receiver& receiver : chain)
      world_.Deliver(receiver.layer, ON_CANCEL_TOUCH, {}, receiver.fromChild);
  }
}

void Touch::Preview(MessageId kind, const LayerRef& layer) {
  if (preview) world_.Guarded({}, [&] { preview(kind, layer, {point_.x, point_.y, 0}); });
}

LayerRef Touch::FirstHit() const {
  return gesture_.routes.empty() ? LayerRef() : gesture_.routes.front().front();
}

MessageArgs Touch::ArgsFor(const LayerRef& layer) const { return {.point = layer.WorldToLocal(point_)}; }

// Climbs from the front hit through its ancestors until a handler clears notifyParent. The hit
// behind gets its turn only if a handler on the way set recycle.
void Touch::DeliverPress(const std::vector<Hit>& hits) {
  std::vector<int> visited;
  for (const Hit& hit : hits) {
    // A layer that already got the press as an ancestor of an earlier hit starts no route of its
    // own.
    if (!hit.layer || std::count(visited.begin(), visited.end(), hit.layer.GetId())) continue;
    // A copy, because a handler that ends the touch empties gesture_.routes.
    const Route route = gesture_.routes.emplace_back(RouteFrom(hit.layer));
    gesture_.chains.emplace_back();
    bool recycle = false;
    for (const LayerRef& layer : route) {
      if (!down_ || gesture_.handedOver) return;
      if (!FirstVisit(visited, layer)) continue;
      // A press that began on a child stays that child's, also when it arrives by being let through.
      const Route& first = gesture_.routes.front();
      const bool fromChild =
          &layer != &route.front() || std::count(first.begin() + 1, first.end(), layer) > 0;
      // Noted before the delivery, so that a handler which cancels the touch or hands it over
      // still gets its own ON_CANCEL_TOUCH.
      gesture_.chains.back().push_back({layer, fromChild});
      const Marks marks = world_.Deliver(layer, ON_PRESS, ArgsFor(layer), fromChild);
      recycle = recycle || marks.recycle;
      if (!marks.notifyParent) break;
    }
    if (!recycle) return;
  }
}

void Touch::DeliverToChains(MessageId id, const std::optional<MessageArgs>& args) {
  for (const auto& chain : std::vector(gesture_.chains)) {
    for (const Receiver& receiver : chain) {
      // A handler may have ended the touch, and no drag may follow its release.
      if (gesture_.handedOver || gesture_.chains.empty()) return;
      // A receiver without a handler for this message is passed over, and its ancestors still get
      // their turn.
      if (!receiver.layer || !receiver.layer.node()->FindBinding(id)) continue;
      const MessageArgs arguments = args ? *args : ArgsFor(receiver.layer);
      // Whoever got the press must get its release.
      if (!world_.Deliver(receiver.layer, id, arguments, receiver.fromChild).notifyParent && id != ON_RELEASE)
        break;
    }
  }
}

void Touch::DeliverAlongRoutes(MessageId id) {
  std::vector<int> visited;
  for (const Route& route : std::vector(gesture_.routes)) {
    for (const LayerRef& layer : route) {
      if (!FirstVisit(visited, layer)) continue;
      const Marks marks = world_.Deliver(layer, id, ArgsFor(layer), &layer != &route.front());
      // Here recycle counts only from a handler that stops the climb. A route climbed to its end
      // goes on to the next, which exists only if the press was let through.
      if (marks.notifyParent) continue;
      if (!marks.recycle) return;
      break;
    }
  }
}

void Touch::CancelReceivers(const Node* inside, int releaseKind) {
  // Receivers leave their chains before any handler runs, so no later drag or release reaches
  // them.
  std::vector<Receiver> cancelled;
  for (auto& chain : gesture_.chains) {
    std::erase_if(chain, [&](const Receiver& receiver) {
      const Node* node = receiver.layer.node();
      // The layer itself and everything outside it keep the touch; with no layer given, all living
      // receivers lose it.
      const bool goes = node && node != inside && (!inside || node->IsInside(*inside));
      if (goes) cancelled.push_back(receiver);
      return goes;
    });
  }
  for (const auto& [layer, fromChild] : cancelled) {
    world_.Deliver(layer, ON_CANCEL_TOUCH, ArgsFor(layer), fromChild);
    world_.Deliver(layer, ON_RELEASE, ArgsFor(layer), fromChild, releaseKind);
  }
}

void Touch::StopFlings() {
  for (const Route& route : gesture_.routes) {
    for (const LayerRef& layer : route) {
      Movement* movement = MovementOf(layer);
      if (!movement) continue;
      // The touch that catches a list starts nothing in it.
      if (std::abs(movement->velocity()) > kVisibleFling) gesture_.mayClick = false;
      // Slower motion is stopped too but leaves the click: a list at 40 units a second can be
      // clicked, one at 80 cannot.
      movement->Stop();
    }
  }
}

void Touch::OfferToMovement() {
  for (const Route& route : gesture_.routes) {
    for (const LayerRef& layer : route) {
      Movement* movement = MovementOf(layer);
      // An ancestor of the hit layer scrolls only if it lets its children move it.
      if (!movement || (&layer != &route.front() && !layer.GetMoveByChild())) continue;
      // Measured from the press, so small moves add up: three of 4 units along the movement make
      // 12 and pass the slop of 10.
      const Vec2 moved = layer.WorldToLocal(point_) - layer.WorldToLocal(gesture_.press.point);
      if (std::abs(movement->Along(moved)) <= kScrollSlop) continue;

      gesture_.scroller = layer;
      gesture_.mayClick = gesture_.mayLongPress = gesture_.longPressed = false;
      movement->Grab();
      return CancelReceivers(layer.node(), kReleaseCancelled);
    }
  }
}

void Touch::StartFollowing() {
  if (!down_ || gesture_.handedOver || gesture_.routes.empty()) return;
  for (const LayerRef& layer : Route(gesture_.routes.front())) {
    const Node* parent = layer ? layer.node()->parent : nullptr;
    if (!parent || !parent->layout || layer.node()->kind != Node::Kind::kLayer) continue;
    if (!parent->layout->settings.followsFinger || !parent->layout->settings.enabled) continue;

    const LayerRef container = layer.node()->parent->Handle();
    gesture_.follower = layer;
    // Keeps the layer from jumping to the finger. Pressed at x 25, a layer at 30 has a grab of 5,
    // and a finger at 60 puts it at 65.
    gesture_.followerGrab = layer.GetWorldPosition() - point_;
    layer.SetSelect(true);
    world_.Deliver(container, ON_SELECTION_CHANGE, {.object = layer});
    return;
  }
}

void Touch::Follow() { gesture_.follower.SetWorldPosition(point_ + gesture_.followerGrab); }

void Touch::LetGo() {
  // The handle that lifted the bounds may be gone before its release.
  bounded = true;
  // The scroller stays noted, since Flick may still speed it up.
  if (Movement* movement = MovementOf(gesture_.scroller)) movement->LetGo();
  std::exchange(gesture_.follower, {}).SetSelect(false);
}

void Touch::Flick() {
  const double now = world_.time.Now();
  // Trimmed again because the finger may have rested since its last move; then fewer than two
  // samples are left, and there is no flick.
  std::erase_if(gesture_.recent, [now](const Sample& sample) { return now - sample.time > kFlickWindow; });
  // While a long press is still possible the finger has not left its slop, so a quick twitch is no
  // flick.
  if (gesture_.recent.size() < 2 || gesture_.mayLongPress) return;
  const Sample first = gesture_.recent.front(), last = gesture_.recent.back();
  // At least one millisecond, so the speed never divides by zero. A move of 30 units in 50 ms is
  // 600 units a second, well above the slowest flick.
  const MessageArgs flick{.point = last.point - first.point,
                          .time = float(std::max(1.0, last.time - first.time) / 1000)};
  if (flick.point.Length() / flick.time < kSlowestFlick) return;

  DeliverToChains(ON_FLICKER, flick);
  const LayerRef scroller = gesture_.scroller;
  // Looked up after the delivery, since a handler may have removed the layer. A scroller that
  // handles flicks itself is not accelerated.
  if (Movement* movement = MovementOf(scroller); movement && !scroller.node()->Handles(ON_FLICKER)) {
    movement->Accelerate(flick.point, flick.time, 2);
  }
}

void Touch::Click() {
  const double now = world_.time.Now();
  const LayerRef layer = FirstHit();
  const bool again = layer && layer == lastClicked_ && now - lastClickTime_ <= kDoubleClickDelay;
  // Forgotten after a double click, so a third quick click starts anew: clicks at 0, 200 and 400
  // ms give one double click, at 200.
  lastClicked_ = again ? LayerRef() : layer;
  lastClickTime_ = now;
  DeliverAlongRoutes(ON_CLICK);
  if (again) DeliverAlongRoutes(ON_DBL_CLICK);
}

}  // namespace orvanta
