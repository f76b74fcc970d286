// An item that is held at the left or the right edge turns the desks, one after another.
#include "desk/DeskController.h"

namespace orvanta {
namespace {

constexpr int TIMER_INTERVAL_DRAGGING_IN_EDGE = 20;
constexpr int kTicksBeforePaging = 21;

}  // namespace

void DeskController::SetupEdge(const LayerRef& layer, Edge edge) {
  if (!layer) return;
  AttachDropTarget(layer, {.over = std::bind_front(&DeskController::HandleEdgeOnDragOver, this, edge),
                           .leave = [this](const DragEventArgs&) { HandleEdgeOnDragLeave(); },
                           .drop = std::bind_front(&DeskController::HandleEdgeOnDragDrop, this, layer)});
  layer.SetSelectable(true);
  layer.SetCanDrop(true);
}

void DeskController::ShowEdges() {
  leftEdge_.SetVisible(true);
  rightEdge_.SetVisible(true);
}

void DeskController::HideEdges() {
  leftEdge_.SetVisible(false);
  rightEdge_.SetVisible(false);
  HandleEdgeOnDragLeave();
}

void DeskController::HandleEdgeOnDragOver(Edge edge, const DragEventArgs& args) {
  if (args.appID.empty() || enteredEdge_) return;
  enteredEdge_ = edge;
  StartCountInEdge();
}

void DeskController::HandleEdgeOnDragLeave() {
  enteredEdge_.reset();
  EndCountInEdge();
}

// The drop lands on what lies beneath the edge.
bool DeskController::HandleEdgeOnDragDrop(const LayerRef& layer, DragEventArgs& args) {
  if (args.appID.empty()) return false;
  HideEdges();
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
  EndCountInEdge();
  // The end of a move starts the count again.
  if (IsMoving()) return;
  SetTransitionMode(TRANS_MODE_EDIT);
  enteredEdge_ == Edge::kLeft ? MovePrevious() : MoveNext();
  // Beyond the first or the last desk there is no move, and so no end that would restore the mode.
  if (!IsMoving()) SetTransitionMode(TRANS_MODE_NORMAL);
}

}  // namespace orvanta
