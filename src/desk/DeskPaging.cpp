#include <cmath>

#include "desk/DeskController.h"
#include "home/HomeAppUtil.h"
#include "home/Util.h"
#include "toolkit/ScreenIndicator.h"

namespace orvanta {
namespace {

// In desk widths, so that nothing that overhangs a neighbour shows.
constexpr float kDeskSpacing = 2;
constexpr Vec3 kIndicatorPosition{0, 338, 0};
constexpr float kPinchDistance = 50;

Vec2 Apart(float x1, float y1, float x2, float y2) { return {std::abs(x1 - x2), std::abs(y1 - y2)}; }

}  // namespace

// ---- Moves

// Null before the transitions are set up.
TransitionController* DeskController::GetTransitionController() const {
  return (transitionMode_ == TRANS_MODE_EDIT ? editModeTransController_ : normalModeTransController_).get();
}

bool DeskController::IsMoving() const {
  const TransitionController* transition = GetTransitionController();
  return transition && transition->inTransition();
}

void DeskController::FinishMove() {
  if (IsMoving()) GetTransitionController()->EndTransitionMode();
}

void DeskController::FinishMoveAtOnce() {
  if (IsMoving()) GetTransitionController()->EndTransitionModeImpl();
}

void DeskController::MoveAnimated(void (TransitionController::*move)()) {
  PreventTransition = false;
  if (TransitionController* transition = GetTransitionController()) (transition->*move)();
}

void DeskController::MoveToDesk(int deskIndex) {
  FinishMoveAtOnce();
  PreventTransition = false;
  SetCurrentSheetIndex(deskIndex);
  NotifyScreenMove({});
  NotifyScreenMoveEnd();
  GetHost().Agent_SetCurrentDeskID(CurrentDeskIndex);
}

void DeskController::SetCurrentDeskIndex(int newIndex) {
  CurrentDeskIndex = Util::LimitValue(newIndex, 1, DeskCount);
  GetHost().Agent_SetCurrentDeskID(CurrentDeskIndex);
  if (auto* indicator = indicatorWidget_.As<ScreenIndicator>()) indicator->SetActivePage(CurrentDeskIndex);
}

void DeskController::UpdateDeskPositions() {
  if (Is3DRoom()) return;
  for (int deskIndex = 1; deskIndex <= DeskCount; ++deskIndex)
    GetDeskByIndex(deskIndex).SetPosition((deskIndex - CurrentDeskIndex) * kDeskSpacing * Width, 0, 0);
}

void DeskController::NotifyScreenMoveStart() {
  Events().OnScreenMoveStart.BroadcastEvent(*this, CurrentDeskIndex, DeskCount);
}

// A vertical move is reported on the horizontal scale: the wallpaper only scrolls sideways.
void DeskController::NotifyScreenMove(Vec2 offset) {
  const TransitionController* transition = GetTransitionController();
  const bool vertical = transition && transition->IsVerticalTransition() && Height > 0;
  const float total = (DeskCount - 1) * Width;
  const float pos = (CurrentDeskIndex - 1) * Width + (vertical ? Width * offset.y / Height : offset.x);
  Events().OnScreenMove.BroadcastEvent(*this, false, Util::LimitValue(pos, 0, total), total, DeskCount);
}

void DeskController::NotifyScreenMoveEnd() {
  Events().OnScreenMoveEnd.BroadcastEvent(*this, CurrentDeskIndex, DeskCount);
}

// ---- ITransitionTarget

void DeskController::SetCurrentSheetIndex(int index) {
  SetCurrentDeskIndex(index);
  UpdateDeskPositions();
}

bool DeskController::CanBounce(SheetEnd end) const {
  IDeskDelegate* desk = FindDelegate(end == FIRST_SHEET ? 1 : DeskCount);
  return !IsRoom() && (!desk || desk->CanBounce());
}

void DeskController::OnTransitionStart() {
  fingerMove_ = true;
  UpdateIndicatorVisibility();
  NotifyScreenMoveStart();
}

void DeskController::OnTransitionMove(float x, float y) { NotifyScreenMove({x, y}); }

void DeskController::OnTransitionEnd() {
  if (enteredEdge_) StartCountInEdge();
  UpdateDeskPositions();
  fingerMove_ = false;
  UpdateIndicatorVisibility();
  SetTransitionMode(TRANS_MODE_NORMAL);
  NotifyScreenMove({});
  NotifyScreenMoveEnd();
}

// ---- The finger

// The point on a strip of all desks side by side, from its top left corner.
Vec2 DeskController::GetTouchEventArguments(float x, float y) const {
  return {(CurrentDeskIndex - 0.5f) * GetWidth() + x, GetHeight() / 2 - y};
}

void DeskController::OnPress(float x, float y) {
  if (TransitionController* transition = GetTransitionController()) transition->OnPress(x, y);
  const Vec2 onStrip = GetTouchEventArguments(x, y);
  if (!GetCurrentEvent().fromChild)
    Events().OnDeskControllerPress.BroadcastEvent(*this, onStrip.x, onStrip.y);
  if (HasHome()) Home().CloseShortcutMenu();
}

void DeskController::OnDrag(float x, float y) {
  TransitionController* transition = GetTransitionController();
  if (transition && !PreventTransition) transition->OnDrag(x, y);
}

void DeskController::OnRelease(float x, float y) {
  if (TransitionController* transition = GetTransitionController()) transition->OnRelease();
  const Vec2 onStrip = GetTouchEventArguments(x, y);
  Events().OnDeskControllerRelease.BroadcastEvent(*this, onStrip.x, onStrip.y);
}

// A touch that becomes a drag has no release, but its press may have caught a move or held the desks back.
void DeskController::OnCancelTouch() {
  PreventTransition = false;
  if (TransitionController* transition = GetTransitionController()) transition->OnRelease();
}

void DeskController::OnLongPress(float x, float y) {
  if (!HasHome()) return;
  // A desk of the 3D room does not share the controller's frame.
  longPressPos_ =
      Is3DRoom() ? GetDeskByIndex(CurrentDeskIndex).WorldToLocal(LocalToWorld({x, y})) : Vec2{x, y};
  Home().ShowHomeScreen();
}

void DeskController::OnAnimationEnd(const std::string& name) {
  if (IsMoving()) GetTransitionController()->OnAnimationEnd(name);
}

// ---- The page dots, and hiding the desks

LayerRef DeskController::FindIndicator() const {
  return Indicator.empty() ? LayerRef() : GetOwnerPage().FindLayer(Indicator);
}

void DeskController::OnShow() {
  indicatorWidget_ = FindIndicator();
  if (!initialized_) indicatorWidget_.SetVisible(false);
}

void DeskController::SetupIndicator() {
  indicatorWidget_ = FindIndicator();
  // First, or ten desks would share nine dots.
  FixIndicatorWidget();
  if (auto* indicator = indicatorWidget_.As<ScreenIndicator>()) {
    indicator->SetPageCount(DeskCount);
    indicator->SetActivePage(CurrentDeskIndex);
  }
  indicatorWidget_.SetVisible(indicatorVisible_);
  UpdateIndicatorVisibility();
}

void DeskController::FixIndicatorWidget() {
  if (auto* indicator = indicatorWidget_.As<ScreenIndicator>()) indicator->IsDeskIndicator = true;
  indicatorWidget_.SetPosition(kIndicatorPosition);
  indicatorWidget_.SetTransparent(0);
  indicatorWidget_.SetFill(false);
}

// The layer's other switch belongs to the fades of the folder home.
void DeskController::UpdateIndicatorVisibility() {
  const bool wanted =
      indicatorOption_ == INDICATOR_SHOW || (indicatorOption_ == INDICATOR_IN_TRANSITION && fingerMove_);
  indicatorWidget_.SetOwnVisible(wanted && desksVisible_);
}

void DeskController::SetDesksVisible(bool visible) {
  desksVisible_ = visible;
  for (const DeskEntry& desk : desks_) desk.layer.SetVisible(visible);
  UpdateIndicatorVisibility();
}

// ---- Keys and the pinch

void DeskController::HandleKeyDown(int key) {
  if (key == KEY_HOME) MoveToDesk(DefaultDesk);
  if (key == KEY_BACK) Home().ShowHomeScreen();
}

void DeskController::HandleMultiTouchDown(float x1, float y1, float x2, float y2) {
  PreventTransition = true;
  FinishMove();
  pinchStart_ = Apart(x1, y1, x2, y2);
  // The first finger may have tinted an item.
  HomeAppUtil::RestoreColor(GetDeskByIndex(CurrentDeskIndex));
}

void DeskController::HandleMultiTouchMove(float x1, float y1, float x2, float y2) {
  const Vec2 shrunk = pinchStart_ - Apart(x1, y1, x2, y2);
  if (shrunk.x <= kPinchDistance || shrunk.y <= kPinchDistance) return;
  PreventTransition = false;
  FinishMove();
  if (CanDesksHiding()) Home().HideHomeScreen();
}

}  // namespace orvanta
