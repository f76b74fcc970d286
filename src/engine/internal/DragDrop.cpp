/*
 * Carries a layer along with the finger and tells the container it was taken from about the start,
 * the moves, what lies beneath and the end. Begin only marks the start as pending; SendStart sends
 * it later, from Tick or at the latest from End. Handlers run inside Send and may destroy the item
 * or end the drag, so item_ is tested again after messages. Record notes a place the drag accepts,
 * and Restore undoes other changes.
 */
#include "engine/internal/DragDrop.h"

#include <algorithm>
#include <cmath>

#include "engine/internal/World.h"

namespace orvanta {
namespace {

// Closer than this, on the screen, it is in its place: putting it there again could only nudge it.
constexpr float kInPlace = 0.001f;

}  // namespace

bool DragDrop::Begin(const LayerRef& layer) {
  if (active_ || !world_.touch.IsDown() || !layer || !layer.node()->parent) return false;
  active_ = startPending_ = true;
  item_ = layer;
  container_ = layer.node()->parent->Handle();
  grab_ = layer.GetWorldPosition() - world_.touch.Point();
  rest_.reset();
  Record();
  world_.RequestRedraw();
  return true;
}

void DragDrop::SendStart() {
  if (!std::exchange(startPending_, false)) return;
  world_.touch.HandOver();
  FindTargets();
  Send(ON_DDROP_START, item_);
}

void DragDrop::Move() {
  if (!item_) return End(false);
  {
    // Makes KeepInPlace record the new place instead of undoing it. The scope closes before the
    // messages go out.
    const Placing placing(*this);
    item_.SetWorldPosition(world_.touch.Point() + grab_);
  }
  FindTargets();
  Send(ON_DDROP_MOVE, item_);
  if (item_) Send(ON_DDROP_OVER, item_);
}

void DragDrop::Tick() {
  if (!active_) return;
  SendStart();
  if (!item_) return End(false);
  world_.Wake();
  FindTargets();
  Send(ON_DDROP_OVER, item_);
}

void DragDrop::End(bool dropped) {
  SendStart();
  // Cleared before the message, so that an End called by a handler does nothing.
  if (!std::exchange(active_, false)) return;
  targets_.clear();
  if (dropped && item_) FindTargets();
  // The item is free before its container hears of it, so that a pass there sends it gliding home.
  Send(ON_DDROP_END, std::exchange(item_, {}));
  targets_.clear();
  container_ = {};
  parent_ = {};
  rest_.reset();
  world_.RequestRedraw();
}

LayerRef DragDrop::NextTarget(const LayerRef& target) const {
  const auto found = std::find(targets_.begin(), targets_.end(), target);
  if (found == targets_.end()) return {};
  const auto next =
      std::find_if(found + 1, targets_.end(), [](const LayerRef& layer) { return layer.IsShown(); });
  return next == targets_.end() ? LayerRef() : *next;
}

void DragDrop::FindTargets() {
  targets_.clear();
  if (!item_) return;
  for (const Hit& hit : LayersAt(world_, world_.touch.Point())) {
    if (hit.layer.GetCanDrop() && !hit.layer.node()->IsInside(*item_.node())) targets_.push_back(hit.layer);
  }
}

void DragDrop::Send(MessageId id, const LayerRef& item) {
  const LayerRef target = targets_.empty() ? LayerRef() : targets_.front();
  // Over a target, the point is in the target's own coordinates; otherwise it is in the
  // container's.
  const bool inTarget = target && (id == ON_DDROP_OVER || id == ON_DDROP_END);
  const Vec2 point = (inTarget ? target : container_).WorldToLocal(world_.touch.Point());
  const Placing placing(*this);
  world_.Deliver(container_, id, {.point = point, .object = item, .target = target});
}

void DragDrop::KeepInPlace(const Node& moved) {
  const Node* item = item_.node();
  // Restore moves the item itself, and keeping_ stops that from coming back in here.
  if (!item || keeping_ || !item->IsInside(moved)) return;
  if (&moved != item) return Restore();
  if (IsPlacing()) return Record();
  // A resting position counts only in the parent it was given in.
  if (parent_.node() != item->parent) rest_.reset();
  parent_ = HandleOf(item->parent);
  // What its container gave it.
  if (item->state.position != shown_) rest_ = item->state.position;
  Restore();
}

std::optional<Vec3> DragDrop::RestingPosition(const Node& node) const {
  return &node == item_.node() && node.parent == parent_.node() ? rest_ : std::nullopt;
}

void DragDrop::Record() {
  const Node* item = item_.node();
  if (parent_.node() != item->parent) rest_.reset();
  place_ = item_.GetWorldPosition();
  scale_ = item->state.scale;
  shown_ = item->state.position;
  parent_ = HandleOf(item->parent);
}

void DragDrop::Restore() {
  keeping_ = true;
  item_.SetScale(scale_);
  // Measured after the scale is set, so that a shift from scaling is made good too. If the parent
  // scrolled by 30, the item is 30 off and is put back.
  const Vec2 off = item_.GetWorldPosition() - place_;
  if (std::abs(off.x) > kInPlace || std::abs(off.y) > kInPlace) item_.SetWorldPosition(place_);
  keeping_ = false;
  shown_ = item_.node()->state.position;
}

}  // namespace orvanta
