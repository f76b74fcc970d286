#include "engine/internal/DragDrop.h"

#include <algorithm>

#include "engine/internal/World.h"

namespace orvanta {

bool DragDrop::Begin(const LayerRef& layer) {
  if (active_ || !world_.touch.IsDown() || !layer || !layer.node()->parent) return false;
  active_ = startPending_ = true;
  item_ = layer;
  container_ = layer.node()->parent->Handle();
  grab_ = layer.GetWorldPosition() - world_.touch.Point();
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
  item_.SetWorldPosition(world_.touch.Point() + grab_);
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
  if (!std::exchange(active_, false)) return;
  targets_.clear();
  if (dropped && item_) FindTargets();
  // The item is free before its container hears of it, so that a pass there sends it gliding home.
  Send(ON_DDROP_END, std::exchange(item_, {}));
  targets_.clear();
  container_ = {};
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
  const bool inTarget = target && (id == ON_DDROP_OVER || id == ON_DDROP_END);
  const Vec2 point = (inTarget ? target : container_).WorldToLocal(world_.touch.Point());
  world_.Deliver(container_, id, {.point = point, .object = item, .target = target});
}

}  // namespace orvanta
