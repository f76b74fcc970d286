#pragma once

#include <optional>

#include "home/IDropTarget.h"

namespace orvanta {

// The duties of the container that a drag begins in. It keeps one of these and calls the steps from its
// ON_DDROP handlers, with its own work in between:
//
//   start  DragSource::Begin(*this, item, x, y);
//   over   drag_.Over(*this, item, target, x, y);
//   end    if (drag_.Drop(*this, item, target, x, y) == DropOperation::kDelete) DeleteItem(item);
//          drag_.End(*this, item, x, y);
class DragSource {
 public:
  // Tells the home that the drag begins, and plays the drag-start effect.
  static void Begin(const LayerRef& source, const LayerRef& item, float x, float y);
  // Whether a long press may pick up an item: it goes on to the items beneath one that it has picked up,
  // and past a receiver that ended the touch, and those items stay where they are.
  static bool CanPickUp(const LayerRef& item);
  // The start for a container that may slide away on the news, from the item's long press: tells the home
  // (with the item as the source), puts `dragged` (the item or a copy of it) back where it stood on the
  // screen, hands it the touch, undoes its tint and plays the effect.
  static void PickUp(const LayerRef& item, const LayerRef& dragged, float x, float y);
  // In a list that scrolls, the finger either drags an item or moves the list.
  static void AllowItemDrag(const LayerRef& list, bool allow);

  // Leaves the former target when it has changed, and offers the step to the present one.
  void Over(const LayerRef& source, const LayerRef& item, const LayerRef& target, float x, float y);
  // Offers the drop; nothing when it was not taken. A former target that does not get the drop is left.
  std::optional<DropOperation> Drop(const LayerRef& source, const LayerRef& item, const LayerRef& target,
                                    float x, float y);
  // Tells the home that the drag is over, then Settle.
  void End(const LayerRef& source, const LayerRef& item, float x, float y);
  // The end of a drag that the home was not told of: leaves a target that is still remembered, and plays the
  // drag-end effect if the item lives and had the start effect.
  void Settle(const LayerRef& item);

 private:
  void LeaveTarget(const DragEventArgs& args);

  LayerRef dragTargetBefore_;
  // For leaving the target when the item is gone.
  DragEventArgs lastStep_;
};

}  // namespace orvanta
