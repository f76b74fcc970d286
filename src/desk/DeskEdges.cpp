// An item that is held at the left or the right edge turns the desks, one after another.
#include "desk/DeskController.h"

namespace orvanta {
namespace {

constexpr int TIMER_INTERVAL_DRAGGING_IN_EDGE = 20;
constexpr int kTicksBeforePaging = 21;

}  // namespace

void DeskController::SetupEdge(const LayerRef& layer, Edge edge) {
  if (!layer) return;
  const auto over = [this, edge](const DragEventArgs& args) {
    if (!args.appID.empty()) EnterEdge(edge);
  };
  AttachDropTarget(layer, {.over = over,
                           .leave = [this](const DragEventArgs&) { LeaveEdge(); },
                           .drop = [this, layer](DragEventArgs& args) { return DropBeneathEdge(layer, args); }});
  layer.SetSelectable(true);
  layer.SetCanDrop(true);
}

void DeskController::ShowEdges(bool show) {
  leftEdge_.SetVisible(show);
  rightEdge_.SetVisible(show);
  if (!show) LeaveEdge();
}

// A dragged item is its desk's child, and would slide away from the finger with it.
void DeskController::KeepingDraggedItemInPlace(const std::function<void()>& moveDesks) {
  const LayerRef dragged = GetEngine().GetDraggingObject();
  const Vec2 place = dragged.GetWorldPosition();
  moveDesks();
  dragged.SetWorldPosition(place);
}

void DeskController::EnterEdge(Edge edge) {
  if (enteredEdge_) return;
  enteredEdge_ = edge;
  StartCountInEdge();
}

void DeskController::LeaveEdge() {
  enteredEdge_.reset();
  KillTimer(TIMER_ID_DRAGGING_IN_EDGE);
}

bool DeskController::DropBeneathEdge(const LayerRef& layer, DragEventArgs& args) {
  if (args.appID.empty()) return false;
  ShowEdges(false);
  const LayerRef beneath = GetEngine().FindNextDropTarget(layer);
  IDropTarget* target = FindDropTarget(beneath);
  const Vec2 point = beneath.WorldToLocal(layer.LocalToWorld({args.x, args.y}));
  args.x = point.x;
  args.y = point.y;
  return target && target->OnDragDrop(args);
}

void DeskController::StartCountInEdge() {
  ticksInEdge_ = 0;
  SetTimer(TIMER_ID_DRAGGING_IN_EDGE, TIMER_INTERVAL_DRAGGING_IN_EDGE);
}

void DeskController::CountInEdge() {
  if (++ticksInEdge_ < kTicksBeforePaging) return;
  KillTimer(TIMER_ID_DRAGGING_IN_EDGE);
  // The end of a move starts the count again.
  if (IsMoving()) return;
  SetTransitionMode(TRANS_MODE_EDIT);
  enteredEdge_ == Edge::kLeft ? MovePrevious() : MoveNext();
  // Beyond the first or the last desk there is no move, and so no end that would restore the mode.
  if (!IsMoving()) SetTransitionMode(TRANS_MODE_NORMAL);
}

}  // namespace orvanta
