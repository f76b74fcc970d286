/*
 * Makes a list layer scroll vertically under the finger, with flings and a spring back at its
 * ends. Create attaches one delegate to the layer, puts its named handlers in front of the layer's
 * own and records where the children stand. OnMessage runs the replaced handler first, then the
 * delegate's. A drag sets MODE_DRAG or MODE_LOCKED, a release can start MODE_FLYING or
 * MODE_SCROLL, and HandleUpdate moves the list on in those two. The scroll position is 0 at the
 * top, scrollMax_ at the bottom.
 */
#include "home/ListFormDelegate.h"

#include <algorithm>
#include <cmath>

#include "framework/Handlers.h"
#include "home/Util.h"

namespace orvanta {
namespace {

// How far a fling may carry the list past an end, and the milliseconds in which it springs back.
constexpr float kSpringThresholdOnFlying = 100;
constexpr int kSpringDuration = 1000;

constexpr std::pair<MessageId, const char*> kHandlers[] = {{ON_PRESS, "ListFormDelegate_OnPress"},
                                                           {ON_DRAG, "ListFormDelegate_OnDrag"},
                                                           {ON_RELEASE, "ListFormDelegate_OnRelease"},
                                                           {ON_UPDATE, "ListFormDelegate_OnUpdate"}};

// Where a child stands at scroll position 0.
struct ListItemInitPos {
  Vec3 position;
};

}  // namespace

void ListFormDelegate::Register(Engine& engine) {
  for (const auto& [id, name] : kHandlers) RegisterHandler(engine, name, &ListFormDelegate::OnMessage);
  engine.GetRegistry().AddFunction("ListFormDelegate.Create", [](Call& call) {
    ListFormDelegate& delegate =
        Create(call.Layer(), call.Find("shadow") ? call.Layer("shadow") : LayerRef());
    if (const auto distance = call.Get<float>("touchDistance")) delegate.SetTouchCompetition(*distance);
  });
  engine.GetRegistry().AddFunction("ListFormDelegate.FlyToPosition", [](Call& call) {
    if (auto* delegate = call.Layer().Find<ListFormDelegate>())
      delegate->FlyToPosition(call.Get("position", 0.0f));
  });
}

ListFormDelegate& ListFormDelegate::Create(const LayerRef& listForm, const LayerRef& shadowLayer) {
  auto* delegate = listForm.Find<ListFormDelegate>();
  // A second call on the same list keeps the delegate and its handlers, but measures the children
  // afresh and returns to the top.
  if (!delegate) {
    delegate = &listForm.Attach(ListFormDelegate(listForm));
    delegate->TakeOverHandlers();
  }
  delegate->shadowLayer_ = shadowLayer;
  delegate->InitLayout();
  delegate->SetScrollPosition(0);
  return *delegate;
}

ListFormDelegate::ListFormDelegate(const LayerRef& listForm)
    : listForm_(listForm), scroller_(listForm.GetEngine()) {}

void ListFormDelegate::TakeOverHandlers() {
  // The replaced names are kept for OnMessage to call. Our own must not be among them, or
  // OnMessage would call itself without end.
  for (const auto& [id, name] : kHandlers) {
    // A duplicated list is bound to us already.
    if (listForm_.GetEventHandler(id) != name) oldMessageHandlers_[id] = listForm_.GetEventHandler(id);
    listForm_.SetEventHandler(id, name);
    if (id != ON_UPDATE) listForm_.SetEventFlag(id, kRecycle);
  }
}

void ListFormDelegate::OnMessage(const LayerRef& listForm) {
  auto* delegate = listForm.Find<ListFormDelegate>();
  if (!delegate) return;
  const CurrentEvent& event = listForm.GetEngine().GetCurrentEvent();
  // The ID and point are copied before the old handler runs, so nothing below depends on the
  // engine's current event after it.
  const MessageId id = event.id;
  const auto [x, y] = event.args.point;
  listForm.CallHandler(delegate->oldMessageHandlers_[id]);
  if (id == ON_PRESS) delegate->HandlePress(x, y);
  if (id == ON_DRAG) delegate->HandleDrag(x, y);
  if (id == ON_RELEASE) delegate->HandleRelease(x, y);
  if (id == ON_UPDATE) delegate->HandleUpdate();
}

void ListFormDelegate::InitLayout() {
  const auto box = Util::GetChildBoundingBox(listForm_);
  const float height = listForm_.GetHeight();
  // With a height of 400 and children from 500 down to -200, the content is 700 high and
  // scrollMax_ is 300. The delta is 500 - 200 = 300, which moves the top child edge to 200, the
  // list's upper edge. Content that fits gives a scrollMax_ of 0.
  scrollMax_ = std::max<float>(0, Util::Round(box.top - box.bottom - height));
  const float delta = Util::Round(box.top - height / 2);
  for (const LayerRef& child : listForm_.GetLayers()) {
    child.SetPosition(child.GetPosition() - Vec3{0, delta, 0});
    child.Attach(ListItemInitPos{child.GetPosition()});
  }
}

void ListFormDelegate::MoveChildren(float deltaY) {
  for (const LayerRef& child : listForm_.GetLayers()) {
    // Positions are always worked out from the recorded start, so errors do not add up over many
    // steps. A child added after InitLayout has no record and stays where it is.
    if (const auto* first = child.Find<ListItemInitPos>())
      child.SetPosition(first->position + Vec3{0, deltaY, 0});
  }
}

void ListFormDelegate::SetScrollPosition(float position) {
  // The position is not limited here: a drag may pull the list past an end, and SpringAtEnd brings
  // it back.
  MoveChildren(position);
  currentScrollPos_ = position;
}

void ListFormDelegate::FlyToPosition(float position) {
  SetScrollPosition(position);
  SpringAtEnd(position, kSpringThresholdOnFlying);
}

void ListFormDelegate::SpringAtEnd(float position, float threshold) {
  // With scrollMax_ 300 and threshold 100, position 420 springs by -120 to 300, while 380 is left
  // alone. Position -130 springs by 130; it can run from 0 because only the steps are used.
  if (position < -threshold) {
    Spring(0, -position);
  } else if (position > scrollMax_ + threshold) {
    Spring(position, scrollMax_ - position);
  }
}

void ListFormDelegate::Spring(float from, float distance) {
  scrollMode_ = MODE_SCROLL;
  scroller_.StartScroll(0, from, 0, distance, kSpringDuration);
  lastFlyingY_ = from;
}

void ListFormDelegate::Track(float x, float y) {
  velocityTracker_.AddPoint(x, y, static_cast<std::int64_t>(listForm_.GetEngine().Now()));
}

void ListFormDelegate::HandlePress(float x, float y) {
  // A press stops a running fling or spring where it is.
  scroller_.AbortAnimation();
  scrollMode_ = MODE_NONE;
  pressPoint_ = {x, y};
  py_ = y;
  // The end of the last gesture says nothing about this one's speed.
  velocityTracker_.Clear();
  Track(x, y);
}

void ListFormDelegate::HandleDrag(float x, float y) {
  const Vec2 offset = Vec2{x, y} - pressPoint_;
  if (scrollMode_ == MODE_NONE && offset.Length() > touchEffectiveMinValue_) {
    // The direction is settled once per gesture. A mostly sideways drag locks the list until the
    // next press; a tie counts as vertical.
    scrollMode_ = std::abs(offset.y) < std::abs(offset.x) ? MODE_LOCKED : MODE_DRAG;
  }
  Track(x, y);
  if (scrollMode_ == MODE_DRAG) SetScrollPosition(currentScrollPos_ + Util::Round(y - py_));
  // Kept up to date even before the mode is settled, so the list does not jump by the distance
  // already covered.
  py_ = y;
}

void ListFormDelegate::HandleRelease(float x, float y) {
  if (scrollMode_ == MODE_LOCKED) return;
  Track(x, y);
  velocityTracker_.ComputeCurrentVelocity(1000);
  const double flingVelocity = Util::Round(velocityTracker_.GetYVelocity());
  // A release without speed only needs the spring, and with threshold 0 it corrects any overshoot.
  if (flingVelocity == 0) return SpringAtEnd(currentScrollPos_, 0);
  // Only the scroller's steps are used, so it starts at whichever of its bounds leaves it room.
  lastFlyingY_ = flingVelocity < 0 ? Util::MAX_NUMBER : 0;
  scroller_.Fling(0, lastFlyingY_, 0, flingVelocity, 0, Util::MAX_NUMBER, 0, Util::MAX_NUMBER);
  scrollMode_ = MODE_FLYING;
}

void ListFormDelegate::HandleUpdate() {
  if (!IsAutoScrollingMode()) return;
  if (!scroller_.ComputeScrollOffset()) {
    scrollMode_ = MODE_NONE;
    return;
  }
  // The last steps round to nothing for many frames, and the engine would fall asleep over them.
  listForm_.GetEngine().Wake();
  // The scroller counts from its own origin, so only its step since the last frame is added: from
  // 40 to 55 moves a list at 200 to 215.
  const float position = currentScrollPos_ + static_cast<float>(scroller_.GetCurrY() - lastFlyingY_);
  // Stored before FlyToPosition, which may start a spring that sets its own lastFlyingY_.
  lastFlyingY_ = scroller_.GetCurrY();
  // A spring skips the end check, which would start it anew on each frame spent beyond the
  // threshold.
  if (scrollMode_ == MODE_FLYING) {
    FlyToPosition(position);
  } else {
    SetScrollPosition(position);
  }
}

}  // namespace orvanta
