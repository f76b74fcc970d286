/*
 * Carries a container's side of a drag: it announces the start and the end to the home and turns
 * the steps between into calls on drop targets. Over remembers the target under the finger and the
 * last step, so that a change of target, or the end of the drag, can still send the former target
 * its OnDragLeave.
 */
#include "home/DragSource.h"

#include "home/HomeAppUtil.h"
#include "home/HomeWidget.h"

namespace orvanta {
namespace {

// The item may have been deleted under the finger, as when its app is uninstalled.
std::optional<DragEventArgs> MakeStep(const LayerRef& source, const LayerRef& item, float x, float y) {
  if (!item) return std::nullopt;
  return HomeAppUtil::MakeDragArgumentTable(source, item, x, y);
}

}  // namespace

void DragSource::Begin(const LayerRef& source, const LayerRef& item, float x, float y) {
  EventsOf(source).OnHomeItemBeginDrag.BroadcastEvent(source, item, x, y);
  HomeAppUtil::PlayDragStartEffect(item);
}

bool DragSource::CanPickUp(const LayerRef& item) {
  const Engine& engine = item.GetEngine();
  return engine.IsTouching() && !engine.GetDraggingObject();
}

void DragSource::PickUp(const LayerRef& item, const LayerRef& dragged, float x, float y) {
  // Read before the broadcast, whose handlers may move the layer's container.
  const Vec2 place = dragged.GetWorldPosition();
  EventsOf(item).OnHomeItemBeginDrag.BroadcastEvent(item, item, x, y);
  dragged.SetWorldPosition(place);
  item.GetEngine().SetDraggingObject(dragged);
  HomeAppUtil::RestoreColor(dragged);
  HomeAppUtil::PlayDragStartEffect(dragged);
}

void DragSource::AllowItemDrag(const LayerRef& list, bool allow) {
  list.SetCanDrag(allow);
  list.SetMoveByChild(!allow);
}

void DragSource::Over(const LayerRef& source, const LayerRef& item, const LayerRef& target, float x,
                      float y) {
  const std::optional<DragEventArgs> step = MakeStep(source, item, x, y);
  if (!step) return;
  lastStep_ = *step;
  // The former target is left before the new one hears of the drag.
  if (dragTargetBefore_ != target) LeaveTarget(*step);
  if (IDropTarget* dropTarget = FindDropTarget(target)) {
    dragTargetBefore_ = target;
    dropTarget->OnDragOver(*step);
  }
}

std::optional<DropOperation> DragSource::Drop(const LayerRef& source, const LayerRef& item,
                                              const LayerRef& target, float x, float y) {
  if (dragTargetBefore_ != target) LeaveTarget(lastStep_);
  IDropTarget* dropTarget = FindDropTarget(target);
  std::optional<DragEventArgs> drop = dropTarget ? MakeStep(source, item, x, y) : std::nullopt;
  // When the item is gone, a target that is still remembered stays so, and Settle leaves it.
  if (!drop) return std::nullopt;
  // Cleared before the offer, so that a target that got the drop, even if it refused, is not sent
  // OnDragLeave by Settle as well.
  dragTargetBefore_ = {};
  if (!dropTarget->OnDragDrop(*drop)) return std::nullopt;
  return drop->operation;
}

void DragSource::End(const LayerRef& source, const LayerRef& item, float x, float y) {
  EventsOf(source).OnHomeItemEndDrag.BroadcastEvent(source, item, x, y);
  Settle(item);
}

void DragSource::Settle(const LayerRef& item) {
  LeaveTarget(lastStep_);
  lastStep_ = {};
  HomeAppUtil::PlayDragEndEffect(item);
}

void DragSource::LeaveTarget(const DragEventArgs& args) {
  // The memory is emptied before the call, so a target is left once even if its handler leads back
  // here.
  if (IDropTarget* former = FindDropTarget(std::exchange(dragTargetBefore_, {}))) former->OnDragLeave(args);
}

}  // namespace orvanta
