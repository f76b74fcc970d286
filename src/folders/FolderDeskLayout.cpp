#include <algorithm>
#include <cmath>

#include "desk/DeskController.h"
#include "folders/FolderDesk.h"
#include "folders/MovingStep.h"
#include "home/Util.h"

namespace orvanta {
namespace {

// How far the finger goes before the list tells scrolling from paging.
constexpr float kDragSlop = 30;
// How much nearer two fingers must come, on both axes.
constexpr float kPinchDistance = 50;

Vec2 Spread(float x1, float y1, float x2, float y2) { return {std::abs(x1 - x2), std::abs(y1 - y2)}; }

}  // namespace

// ---- Opening and closing

void FolderDesk::OpenFolder(DeskFolder& folder) {
  folder.StartOpening();
  MarkFoldersArrangement();
}

void FolderDesk::CloseFolder(DeskFolder& folder) {
  folder.StartClosing();
  MarkFoldersArrangement();
}

void FolderDesk::CloseAllFolders() {
  for (const auto& folder : folders_) {
    if (folder->IsExpanded()) CloseFolder(*folder);
  }
}

void FolderDesk::HandleItemListViewRequestSizing(DeskFolder& folder, float height) {
  folder.SetItemAreaHeight(height);
  if (folder.IsExpanded()) ArrangeFolders();
}

void FolderDesk::HandleMultiTouchDown(float x1, float y1, float x2, float y2) {
  pinchStart_ = Spread(x1, y1, x2, y2);
}

void FolderDesk::HandleMultiTouchMove(float x1, float y1, float x2, float y2) {
  const Vec2 shrunk = pinchStart_ - Spread(x1, y1, x2, y2);
  if (shrunk.x <= kPinchDistance || shrunk.y <= kPinchDistance) return;
  const DeskController* controller = FindController();
  if (!controller || controller->CurrentDeskIndex != deskIndex_) return;
  CloseAllFolders();
  ScrollToBottom();
}

// ---- The stack

float FolderDesk::ListBottom() const { return std::floor(-folderList_.GetHeight() / 2); }

// A key ends edit mode, but not the drag that began it.
bool FolderDesk::IsReordering() const {
  return IsEditMode() || page_.GetEngine().GetDraggingObject().GetParent() == folderList_;
}

void FolderDesk::ScrollToBottom() {
  scrollingToBottom_ = true;
  MarkFoldersArrangement();
}

void FolderDesk::ArrangeFolders() {
  for (const auto& folder : folders_) folder->Rest();
  StackFolders(false);
}

void FolderDesk::HandleUpdate() {
  scrollDelegate_.OnUpdate();
  FollowScroller();
  for (const auto& folder : folders_) folder->Step();
  UpdateBaseY();
  StackFolders(IsReordering());
}

// The scroller moves the list's children itself.
void FolderDesk::FollowScroller() {
  baseY_ = IsReordering() ? ListBottom() : Util::GetChildBoundingBox(folderList_).bottom;
}

void FolderDesk::UpdateBaseY() {
  const float listBottom = ListBottom();
  float stackHeight = innerDesk_.GetHeight();
  for (const auto& folder : folders_) stackHeight += folder->folderLayer.GetHeight();
  // The stack may have shrunk since it was scrolled; it never sinks below the top of the list.
  const float lowest = std::min(listBottom, folderList_.GetHeight() / 2 - stackHeight);

  baseY_ = std::max(baseY_, lowest);
  if (baseY_ > listBottom) scrollingToBottom_ = true;
  if (scrollingToBottom_) baseY_ = StepTowards(baseY_, listBottom);
  if (baseY_ == listBottom) scrollingToBottom_ = false;
}

void FolderDesk::StackFolders(bool glide) {
  float bottom = baseY_;
  for (const auto& folder : folders_) {
    const LayerRef& layer = folder->folderLayer;
    const float y = bottom + layer.GetHeight() / 2;
    layer.SetPosition(0, glide ? StepTowards(layer.GetPosition().y, y) : y, 0);
    bottom += layer.GetHeight();
  }
  PlaceInnerDesk(bottom);
}

void FolderDesk::PlaceInnerDesk(float bottom) {
  const float y = bottom + innerDesk_.GetHeight() / 2;
  innerDesk_.SetPosition(0, y, 0);
  if (std::exchange(reportedDeskY_, y) == y) return;
  // The host draws the app widgets, and so must hear that they have moved.
  for (const LayerRef& layer : innerDesk_.GetLayers()) {
    const HomeItem* item = layer.Find<HomeItem>();
    if (item && item->refItemType == ITEM_WIDGET) innerDesk_->UpdateWidgetPosition(item->refItemAppID);
  }
}

// ---- Scrolling

void FolderDesk::OnPress(float x, float y) {
  scrollDelegate_.OnPress(x, y);
  pressPoint_ = {x, y};
  dragMode_ = DragMode::kNone;
  HoldBackDeskSwipes(true);
}

void FolderDesk::OnDrag(float x, float y) {
  if (IsEditMode() || dragMode_ == DragMode::kDeskSwipe) return;
  if (dragMode_ == DragMode::kVertical) {
    scrollDelegate_.OnDrag(x, y);
    FollowScroller();
  } else if (std::abs(y - pressPoint_.y) > kDragSlop) {
    dragMode_ = DragMode::kVertical;
  } else if (std::abs(x - pressPoint_.x) > kDragSlop) {
    dragMode_ = DragMode::kDeskSwipe;
    HoldBackDeskSwipes(false);
  }
}

void FolderDesk::OnRelease(float x, float y) {
  if (IsEditMode() || page_.GetEngine().GetCurrentEvent().releaseKind != kReleaseOrdinary) return;
  if (std::exchange(dragMode_, DragMode::kNone) == DragMode::kVertical) scrollDelegate_.OnRelease(x, y);
  HoldBackDeskSwipes(false);
}

void FolderDesk::HoldBackDeskSwipes(bool hold) const {
  if (DeskController* controller = FindController()) controller->PreventTransition = hold;
}

}  // namespace orvanta
