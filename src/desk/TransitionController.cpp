/*
 * Turns pages by playing an animation over three slots that hold the previous, current and next
 * sheet. BindSheets borrows the sheets from the target and UnbindSheets gives them back, so
 * between the two calls the target's own layers lack them. The finger sets the frame directly
 * through OnPress and OnDrag; OnRelease or MoveBy sets a run, which OnUpdate carries on until its
 * end frame. Each move finishes in EndTransitionModeImpl, at once or after the end animation.
 */
#include "desk/TransitionController.h"

#include <algorithm>
#include <cmath>

#include "home/HomeAppUtil.h"
#include "home/HomeWidget.h"

namespace orvanta {
namespace {

constexpr const char* kSlotNames[] = {"DeskA", "DeskB", "DeskC"};

SceneRef TransitionSceneOf(const LayerRef& owner) {
  const HomeApplication* home = FindHome(owner);
  return home && home->GetTransitionScene() ? home->GetTransitionScene() : owner.GetOwnerScene();
}

// A layer that is not on the page has a negative index; without the test, -1 + 1 would give the
// page's first layer.
LayerRef LayerAfter(const LayerRef& layer, const PageRef& page) {
  const int index = page.GetLayerIndex(layer);
  return index < 0 ? LayerRef() : page.GetLayer(index + 1);
}

}  // namespace

TransitionController::TransitionController(std::string transitionName, LayerRef owner,
                                           ITransitionTarget& target, TransitionStyle style)
    : transitionName_(std::move(transitionName)),
      owner_(std::move(owner)),
      target_(target),
      style_(style),
      touch_(IsVerticalTransition()) {
  Initialize();
}

// ---- Set-up

void TransitionController::Initialize() {
  DeleteOldTransition();
  const SceneRef scene = TransitionSceneOf(owner_);
  const LayerRef templateRoot = scene.FindPage(transitionName_).GetLayer(0);
  if (!templateRoot) return owner_.Log("Error: transition page not exists.");
  // Comes before the animations, because CopyAnimation binds their key frames to hostLayer_.
  SetupHostLayer(templateRoot);

  animation_ = CopyAnimation(scene, transitionName_);
  if (!animation_) return owner_.Log("Error: transition animation not exists.");
  if (style_.playsStartAndEnd) {
    startAnimation_ = CopyAnimation(scene, transitionName_ + ".Start");
    endAnimation_ = CopyAnimation(scene, transitionName_ + ".End");
    // A move waits for this one's end.
    endAnimation_.SetLoop(false);
    endAnimation_.SetListener(owner_);
  }
}

void TransitionController::DeleteOldTransition() {
  // A running move ends first, while the slots still exist, so that the borrowed sheets return to
  // the target before the host layer is deleted.
  EndTransitionModeImpl();
  for (const AnimationRef& animation : {animation_, startAnimation_, endAnimation_}) animation.Delete();
  hostLayer_.Delete();
}

void TransitionController::SetupHostLayer(const LayerRef& templateRoot) {
  const PageRef page = owner_.GetOwnerPage();
  hostLayer_ = templateRoot.Duplicate(owner_.GetOwnerScene());
  page.InsertLayer(hostLayer_, style_.hostFollowsOwner ? LayerAfter(owner_, page) : LayerRef());
  hostLayer_.SetVisible(false);

  const auto prepare = [this](const LayerRef& layer) {
    layer.SetSelectable(false);
    if (!style_.keepsFill) layer.SetFill(false);
  };
  prepare(hostLayer_);
  for (int i : {kPrevious, kCurrent, kNext}) {
    slots_[i] = {hostLayer_.FindLayer(kSlotNames[i])};
    slots_[i].layer.SetText("");
    prepare(slots_[i].layer);
  }
}

AnimationRef TransitionController::CopyAnimation(const SceneRef& scene, const std::string& name) const {
  const AnimationRef copy = scene.FindAnimation(name).Duplicate(owner_.GetOwnerPage());
  HomeAppUtil::RebindKeyFrames(copy, hostLayer_);
  return copy;
}

// ---- Sheets and slots

SheetTimeline TransitionController::Timeline() const {
  const Vec2 size = target_.GetSheetSize();
  return {animation_.GetStopTime(), animation_.GetPlayTime(), IsVerticalTransition() ? size.y : size.x};
}

// Gives 0 when there is no neighbour. After sheet 3 of 3 comes 0, or 1 in a ring. Every direction
// but DIR_PREV counts as next.
int TransitionController::NeighbourIndex(TransitionDirection direction) const {
  const int count = target_.GetSheetCount();
  const int index = target_.GetCurrentSheetIndex() + (direction == DIR_PREV ? -1 : 1);
  if (index >= 1 && index <= count) return index;
  if (!target_.IsCircular()) return 0;
  return direction == DIR_PREV ? count : 1;
}

void TransitionController::BindSheets() {
  slots_[kPrevious].sheetIndex = NeighbourIndex(DIR_PREV);
  slots_[kCurrent].sheetIndex = target_.GetCurrentSheetIndex();
  slots_[kNext].sheetIndex = NeighbourIndex(DIR_NEXT);
  for (Slot& slot : slots_) {
    // Without the sheets, the panes that back them would sweep over the screen empty.
    slot.layer.SetOwnVisible(target_.LendsSheets());
    // In a ring of one or two sheets a slot may share its sheet with another; SetFrame says where it stands.
    slot.sheet = target_.LendsSheets() ? target_.GetSheet(slot.sheetIndex) : LayerRef();
    if (!slot.sheet) continue;
    target_.DetachSheet(slot.sheet);
    PutInSlot(slot);
  }
  hostLayer_.SetVisible(true);
  // Stored with the sheets already in their slots; UnbindSheets restores before it takes them out,
  // so both calls meet the same layers.
  if (style_.restoresTransparency) HomeAppUtil::StoreTransparency(hostLayer_);
  // With this style a rebinding in the middle of a move reports a start as well; without it,
  // BeginTransitionMode reports once.
  if (style_.reportsEveryBinding) target_.OnTransitionStart();
}

void TransitionController::PutInSlot(const Slot& slot) const {
  if (slot.layer.GetLayerIndex(slot.sheet) < 0) slot.layer.AddLayer(slot.sheet);
  slot.sheet.SetPosition({});
}

void TransitionController::UnbindSheets() {
  if (style_.restoresTransparency) HomeAppUtil::RestoreTransparency(hostLayer_);
  for (Slot& slot : slots_) {
    const LayerRef sheet = std::exchange(slot.sheet, {});
    if (!sheet) continue;
    slot.layer.RemoveLayer(sheet);
    target_.AttachSheet(sheet);
  }
  hostLayer_.SetVisible(false);
}

void TransitionController::RebindSheets() {
  // Unbinding clears the slots' sheets but keeps their sheetIndex, which the next call still
  // reads.
  UnbindSheets();
  UpdateCurrentSheetIndexByTransition();
  // That turn is made; the end of the move must not make it again.
  run_ = {};
  BindSheets();
}

void TransitionController::UpdateCurrentSheetIndexByTransition() {
  if (run_.direction == DIR_NONE) return;
  const int index = slots_[run_.direction == DIR_PREV ? kPrevious : kNext].sheetIndex;
  // An index of 0 stands for a missing neighbour and must not reach the target.
  if (index > 0) target_.SetCurrentSheetIndex(index);
}

void TransitionController::SetFrame(float frame) {
  // In a ring of two the other sheet is both neighbours, and in a ring of one the sheet is all three: it
  // stands on the side that is coming into view, and a lone sheet is in the middle only while nothing moves.
  const LayerRef& neighbour = slots_[kNext].sheet;
  // With a stop frame of 60, the shared sheet stands in the previous slot at frame 20 and in the
  // next at 40. At 30 a ring of two keeps it in the next slot, and a lone sheet goes to the
  // current one. Empty slots skip this.
  if (neighbour && neighbour == slots_[kPrevious].sheet) {
    const float half = Timeline().HalfFrame();
    const bool alone = neighbour == slots_[kCurrent].sheet;
    PutInSlot(slots_[frame < half ? kPrevious : frame > half || !alone ? kNext : kCurrent]);
  }
  animation_.SetFrame(frame);
}

void TransitionController::SetAnimFrameToHalf() { SetFrame(std::floor(Timeline().HalfFrame())); }

// ---- Beginning and ending a move

void TransitionController::BeginTransitionMode() {
  // OnDrag calls this for each movement past the threshold, so the test keeps the sheets from
  // being bound again.
  if (!initialized() || inTransition_) return;
  BindSheets();
  inTransition_ = true;
  inAutoTransition_ = false;
  startAnimation_.Play();
  if (!style_.reportsEveryBinding) target_.OnTransitionStart();
}

// Ignored during another move or when there is no sheet on that side. `run.reverse` must be true
// for DIR_PREV and false for DIR_NEXT: with the wrong one, Advance clamps to the end frame at its
// first step and the animation is skipped.
void TransitionController::MoveBy(SheetRun run) {
  if (!initialized() || inTransition_ || NeighbourIndex(run.direction) == 0) return;
  run_ = run;
  BindSheets();
  SetAnimFrameToHalf();
  inTransition_ = inAutoTransition_ = true;
  owner_.GetEngine().RequestRedraw();
}

void TransitionController::EndTransitionMode() {
  // While the end animation plays, the run still stands on its end frame and OnUpdate comes here
  // each time; without this test the animation would start over.
  if (!inTransition_ || endAnimation_.IsRunning()) return;
  if (!endAnimation_) return EndTransitionModeImpl();
  startAnimation_.Stop();
  endAnimation_.Play();
}

void TransitionController::OnAnimationEnd(const std::string& animationName) {
  if (animationName == transitionName_ + ".End") EndTransitionModeImpl();
}

void TransitionController::EndTransitionModeImpl() {
  if (!inTransition_) return;
  startAnimation_.Stop();
  endAnimation_.Stop();
  // Must come before run_ is cleared, which holds the direction of the turn.
  UpdateCurrentSheetIndexByTransition();
  UnbindSheets();
  run_ = {};
  inTransition_ = inAutoTransition_ = false;
  // A finger that is still down starts from the sheet that shows now.
  touch_.Reset();
  // Last, with the sheets returned and the flags cleared, so a MoveBy from inside this call is not
  // refused as a second move.
  target_.OnTransitionEnd();
}

// ---- The finger

void TransitionController::OnPress(float x, float y) {
  touch_.Press({x, y});
  inAutoTransition_ = false;
  // A press during a move catches it where it stands: with a stop frame of 60 and a sheet of 400,
  // frame 15 becomes a travel of 200, and the drag goes on from there without a jump.
  inTransition_ ? touch_.SetTravel(Timeline().TravelAt(animation_.GetFrame())) : touch_.Reset();
}

void TransitionController::OnDrag(float x, float y) {
  touch_.UpdateTouchValues({x, y});
  if (touch_.BeginsMove()) BeginTransitionMode();
  // A move started by MoveBy while the finger is down ignores the finger, unless the style lets it
  // scrub.
  if (inTransition_ && (!inAutoTransition_ || style_.scrubsWhileRunning)) UpdateAnimationFrameByTouch();
}

// Half the stop frame shows the current sheet in place. Frames below it uncover the previous side
// and frames above it the next, so a barred end is held at that frame.
float TransitionController::HoldAtEnds(float frame) const {
  const int current = slots_[kCurrent].sheetIndex;
  const float half = Timeline().HalfFrame();
  if (current == 1 && !target_.CanBounce(FIRST_SHEET)) return std::max(frame, half);
  if (current == target_.GetSheetCount() && !target_.CanBounce(LAST_SHEET)) return std::min(frame, half);
  return frame;
}

void TransitionController::UpdateAnimationFrameByTouch() {
  const SheetTimeline timeline = Timeline();
  const float frame = HoldAtEnds(timeline.FrameAt(touch_.Travel()));
  if (frame <= 0 || frame >= timeline.stopFrame) {
    // The move was only waiting for its end animation, which would cut into the next one.
    if (endAnimation_.IsRunning()) return EndTransitionModeImpl();
    RebindSheets();
    SetFrame(timeline.HalfFrame());
    touch_.Reset();
  } else {
    SetFrame(frame);
    target_.OnTransitionMove(-touch_.Moved().x, touch_.Moved().y);
  }
}

void TransitionController::OnRelease() {
  if (!inTransition_ || owner_.GetEngine().GetCurrentEvent().releaseKind != kReleaseOrdinary) return;
  // There is a run even when the drag does not commit: DIR_NONE takes the frame back to the
  // middle, and the move ends there with the same sheet current.
  run_ = touch_.EvaluateDirections(NeighbourIndex(DIR_PREV) > 0, NeighbourIndex(DIR_NEXT) > 0);
  inAutoTransition_ = true;
  owner_.GetEngine().RequestRedraw();
}

// ---- The run

void TransitionController::OnUpdate(float frameTime) {
  if (inAutoTransition_) UpdateAnimationFrame(frameTime);
  // The step that ends the move reports nothing.
  if (inAutoTransition_) OnUpdateAnimationFrame();
}

void TransitionController::UpdateAnimationFrame(float frameTime) {
  const SheetTimeline timeline = Timeline();
  const float frame = timeline.Advance(animation_.GetFrame(), run_, frameTime);
  SetFrame(frame);
  // Also true on later steps while the end animation plays, since Advance keeps a frame that has
  // arrived at its end.
  if (frame == timeline.EndFrame(run_.direction)) EndTransitionMode();
  owner_.GetEngine().RequestRedraw();
}

void TransitionController::OnUpdateAnimationFrame() {
  // The view moves against the finger: a travel of 100 towards the previous sheet is reported as
  // -100, the same sign as during a drag.
  const float offset = -Timeline().TravelAt(animation_.GetFrame());
  IsVerticalTransition() ? target_.OnTransitionMove(0, offset) : target_.OnTransitionMove(offset, 0);
}

}  // namespace orvanta
