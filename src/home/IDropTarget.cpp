/*
 * Turns a set of functions into a drop target that hangs on a layer, and finds the target that a
 * layer offers.
 */
#include "home/IDropTarget.h"

namespace orvanta {
namespace {

class FunctionTarget final : public IDropTarget {
 public:
  explicit FunctionTarget(DropFunctions functions) : functions_(std::move(functions)) {}

  void OnDragOver(const DragEventArgs& args) override {
    if (functions_.over) functions_.over(args);
  }
  void OnDragLeave(const DragEventArgs& args) override {
    if (functions_.leave) functions_.leave(args);
  }
  // Without a drop function the left side is false, so the drop is refused and nothing is called.
  bool OnDragDrop(DragEventArgs& args) override { return functions_.drop && functions_.drop(args); }

 private:
  DropFunctions functions_;
};

}  // namespace

IDropTarget* FindDropTarget(const LayerRef& layer) {
  IDropTarget* attached = layer.Find<IDropTarget>();
  return attached ? attached : layer.As<IDropTarget>();
}

void AttachDropTarget(const LayerRef& layer, DropFunctions functions) {
  // Attached under the interface type, because FindDropTarget looks for IDropTarget and not for
  // FunctionTarget.
  layer.Attach(std::shared_ptr<IDropTarget>(std::make_shared<FunctionTarget>(std::move(functions))));
}

}  // namespace orvanta
