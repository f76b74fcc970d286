// Launcher: dragging a copy of an icon out, and moving an icon over the pages.

#include "engine/LayoutRef.h"
#include "home/HomeAppUtil.h"
#include "launcher/Launcher.h"
#include "launcher/LauncherController.h"

namespace orvanta {
namespace {

// Handles a drag from the long press to the drop. In the normal mode a copy of the icon is dragged
// and deleted at the end; in the other modes the icon itself moves from cell to cell through the
// controller while the finger is down. On the page of the long press, drag_ remembers which of the
// two it is until OnDDropEnd clears it. Holding the icon at a side edge starts a dwell, kept in
// draggingInEdge_ and counted by a timer, that turns the page.
constexpr int MSG_CANNOT_MOVE_ICON = 6;
constexpr int TIMER_ID_DRAGGING_IN_EDGE = 5600;
constexpr int TIMER_INTERVAL_DRAGGING_IN_EDGE = 10;
constexpr int kDwellMilliseconds = 300;
constexpr float kEdgeWidth = 60;

void AllowMoves(const LayerRef& list, bool allowed) {
  list.SetSelectable(allowed);
  list.SetCanDrag(allowed);
  list.SetCanDrop(allowed);
  list.GetLayout().SetEnable(allowed);
}

}  // namespace

// Only in this order is a position free to be chosen; in the others it follows from the list.
// AddLauncher sets IsPaging together with Controller, which callers use after this test without
// checking it.
bool Launcher::CanMoveIcon() const { return IsPaging && Home().appListSortKind == SORT_BY_INDEX; }

void Launcher::EnableIconMove() { AllowMoves(GetListForm(), true); }

void Launcher::DisableIconMove() {
  AllowMoves(GetListForm(), false);
  GetListForm().DelegateRecalcLayout();
}

void Launcher::InsertItem(const LayerRef& item) {
  const LayerRef list = GetListForm();
  if (item.GetParent() == list) return Log("Error: The item layer already exists.");
  list.AddLayer(item);
}

void Launcher::RemoveItem(const LayerRef& item) {
  const LayerRef list = GetListForm();
  if (item.GetParent() != list) return Log("Error: Unmanaged item layer.");
  list.RemoveLayer(item);
}

// ---- The source of a drag

void Launcher::OnItemLongPress(const LayerRef& item, float x, float y) {
  // A key may have closed the launcher while the finger was down.
  if (inTransition_ || !IsShown()) return;
  // Among pages, the press has also tinted any icon that was gliding beneath this one.
  HomeAppUtil::RestoreColor(Controller ? LayerRef(Controller) : item);
  if (!DragSource::CanPickUp(item)) return;
  if (Mode == MODE_NORMAL) return DragCopy(item, x, y);
  if (CanMoveIcon()) return DragIcon(item);
  GetHost().Android_RequestToast(MSG_CANNOT_MOVE_ICON);
}

void Launcher::DragCopy(const LayerRef& item, float x, float y) {
  const LayerRef list = GetListForm();
  DragSource::AllowItemDrag(list, true);
  const LayerRef copy = item.Duplicate();
  list.AddLayer(copy);
  HomeAppUtil::SetHomeItem(copy, {.refItemAppID = item.Find<HomeItem>()->refItemAppID});
  // Set before PickUp: isCopy makes GetItemLayers leave the copy out, although it lies in the same
  // list.
  drag_ = {copy, true};
  DragSource::PickUp(item, copy, x, y);
}

// The home is not told: the icon stays in the launcher.
void Launcher::DragIcon(const LayerRef& item) {
  Controller->EnableIconMove();
  item.SetSelect(true);
  drag_ = {item, false};
  GetEngine().SetDraggingObject(item);
  HomeAppUtil::PlayDragStartEffect(item);
}

void Launcher::OnDDropEnd(const LayerRef& item, const LayerRef& target, float x, float y) {
  // By what was picked up, since the mode can change in mid-drag.
  const bool wasCopy = std::exchange(drag_, {}).isCopy;
  const LayerRef list = GetListForm();
  item.SetScale(1, 1, 1);
  item.SetSelect(false);
  source_.Drop(list, item, target, x, y);
  list.SetCanDrag(false);
  list.SetMoveByChild(!IsPaging);
  if (wasCopy) {
    // Drop above still needs the copy, so it is deleted only here and End gets an empty reference.
    item.Delete();
    source_.End(list, {}, x, y);
  } else {
    if (Controller) Controller->DisableIconMove();
    source_.Settle(item);
  }
}

void Launcher::CancelDrag() {
  if (drag_.layer) GetEngine().CancelTouch();
}

// ---- The target of a moved icon

void Launcher::OnDragOver(const DragEventArgs& args) {
  if (!CanMoveIcon() || inTransition_) return;
  // x counts from the middle of the page: at a width of 480 the right strip begins beyond 180, the
  // left one below -180.
  const float edge = GetWidth() / 2 - kEdgeWidth;
  if (args.x > edge) return StartCountInEdge(Edge::kRight);
  if (args.x < -edge) return StartCountInEdge(Edge::kLeft);
  EndCountInEdge();
  MoveIconToPoint(args);
}

bool Launcher::OnDragDrop(const DragEventArgs& args) {
  EndCountInEdge();
  if (CanMoveIcon() && !inTransition_) MoveIconToPoint(args);
  return true;
}

void Launcher::MoveIconToPoint(const DragEventArgs& args) {
  Controller->MoveItem(args.dragObject, GetItemIndexByGridPos(GetGridPosByPosition({args.x, args.y})));
}

void Launcher::StartCountInEdge(Edge direction) {
  // Drag events repeat while the finger is in the strip; starting anew each time would keep the
  // dwell from ever running out.
  if (draggingInEdge_ && draggingInEdge_->direction == direction) return;
  draggingInEdge_ = EdgeDwell{direction};
  SetTimer(TIMER_ID_DRAGGING_IN_EDGE, TIMER_INTERVAL_DRAGGING_IN_EDGE);
}

void Launcher::EndCountInEdge() {
  draggingInEdge_.reset();
  KillTimer(TIMER_ID_DRAGGING_IN_EDGE);
}

void Launcher::OnTimer(int id) {
  if (id != TIMER_ID_DRAGGING_IN_EDGE || !draggingInEdge_) return;
  draggingInEdge_->ellapsedTime += TIMER_INTERVAL_DRAGGING_IN_EDGE;
  // At 10 ms a tick, 300 still waits and the 31st tick, at 310, turns the page.
  if (draggingInEdge_->ellapsedTime <= kDwellMilliseconds) return;
  // Copied because EndCountInEdge empties draggingInEdge_. The next page needs a full dwell again.
  const Edge direction = draggingInEdge_->direction;
  EndCountInEdge();
  if (direction == Edge::kLeft) {
    Controller->MovePrevious();
  } else {
    Controller->MoveNext();
  }
}

}  // namespace orvanta
