#pragma once

#include <functional>
#include <string>

#include "engine/LayerRef.h"
#include "home/HomeItem.h"

namespace orvanta {

// What is left for the source to do after a drop that was taken.
enum class DropOperation {
  kNone,
  kMove,    // the target took the dragged layer itself, or rearranged it among its own
  kDelete,  // the target made an item of its own, or is a bin: the source removes its item
};

// One step of a drag, as a target is offered it.
struct DragEventArgs {
  LayerRef eventSource;  // the container that the drag began in
  LayerRef dragObject;
  float x = 0, y = 0;  // in the target's frame
  // From the dragged HomeItem; an ID that it lacks is "".
  std::string itemID, appID;
  int objectType = ITEM_UNKNOWN;
  DropOperation operation = DropOperation::kNone;
};

// What a layer that takes drops offers, through its class or an attachment. The engine only finds it while
// the layer's CanDrop is on. A target that changes its look in OnDragOver undoes that in the other two.
class IDropTarget {
 public:
  virtual ~IDropTarget() = default;
  virtual void OnDragOver(const DragEventArgs&) {}
  virtual void OnDragLeave(const DragEventArgs&) {}
  // True when the drop was taken; the operation is set by then.
  virtual bool OnDragDrop(DragEventArgs& args) = 0;
};

// The layer's attached target, else its class as one, else null.
IDropTarget* FindDropTarget(const LayerRef& layer);

// Makes a plain layer a target out of functions; any may be left out:
//
//   AttachDropTarget(bin, {.drop = [this](DragEventArgs& args) { return Recycle(args); }});
struct DropFunctions {
  std::function<void(const DragEventArgs&)> over;
  std::function<void(const DragEventArgs&)> leave;
  std::function<bool(DragEventArgs&)> drop;
};
void AttachDropTarget(const LayerRef& layer, DropFunctions functions);

}  // namespace orvanta
