#pragma once

#include <array>
#include <string>

#include "desk/ITransitionTarget.h"
#include "desk/SheetScrub.h"
#include "engine/SceneRef.h"

namespace orvanta {

// How a component uses a transition. The defaults are the desks'.
struct TransitionStyle {
  // The host layer stands right after the owner, not at the end of its page.
  bool hostFollowsOwner = false;
  // The host layer and the slots keep the fill that the template gave them.
  bool keepsFill = true;
  bool playsStartAndEnd = true;
  // What the animation did to transparencies is undone after each move.
  bool restoresTransparency = true;
  // A drag that had no press of its own scrubs a move that runs by itself.
  bool scrubsWhileRunning = false;
  // OnTransitionStart comes at every binding of the sheets, not only when a finger begins a move.
  bool reportsEveryBinding = false;
};

inline constexpr TransitionStyle kLauncherTransition{.hostFollowsOwner = true,
                                                     .keepsFill = false,
                                                     .playsStartAndEnd = false,
                                                     .restoresTransparency = false,
                                                     .scrubsWhileRunning = true,
                                                     .reportsEveryBinding = true};

// Turns a drag across a paged component into a scrub of an animation of the transition scene, whose slots
// "DeskA", "DeskB" and "DeskC" carry the previous, the current and the next sheet, and completes the move
// once the finger lifts. The component keeps one and passes its events on. Without the transition's page or
// animation, nothing moves.
class TransitionController {
 public:
  // `owner` is the target's layer.
  TransitionController(std::string transitionName, LayerRef owner, ITransitionTarget& target,
                       TransitionStyle style = {});
  TransitionController(const TransitionController&) = delete;

  // Runs on construction; again, it starts afresh.
  void Initialize();
  // Ends a move and takes the host layer and the animations off the owner's page. A controller that lives as
  // long as its scene needs no Free.
  void Free() { DeleteOldTransition(); }

  const std::string& transitionName() const { return transitionName_; }
  bool initialized() const { return static_cast<bool>(animation_); }
  // The sheets are in the slots.
  bool inTransition() const { return inTransition_; }
  bool IsVerticalTransition() const { return transitionName_.ends_with(".Vert"); }

  void BeginTransitionMode();
  // Ends the move in the direction decided so far, after the ".End" animation when there is one.
  void EndTransitionMode();
  // The same without waiting, for a target that is about to change its sheets.
  void EndTransitionModeImpl();

  // Animated, and not while a move is under way.
  void MovePrevious() { MoveBy({DIR_PREV, true}); }
  void MoveNext() { MoveBy({DIR_NEXT, false}); }
  void MoveToSheet(int sheetIndex) { target_.SetCurrentSheetIndex(sheetIndex); }

  // ---- The owner's events. OnRelease reads the kind of release from the engine's current event.
  void OnPress(float x, float y);
  void OnDrag(float x, float y);
  void OnRelease();
  void OnUpdate(float frameTime);
  void OnAnimationEnd(const std::string& animationName);

 private:
  struct Slot {
    LayerRef layer;
    LayerRef sheet;
    int sheetIndex = 0;  // 0 for none
  };
  enum SlotName { kPrevious, kCurrent, kNext };

  void DeleteOldTransition();
  void SetupHostLayer(const LayerRef& templateRoot);
  AnimationRef CopyAnimation(const SceneRef& scene, const std::string& name) const;

  SheetTimeline Timeline() const;
  int NeighbourIndex(TransitionDirection direction) const;
  void BindSheets();
  void PutInSlot(const Slot& slot) const;
  void UnbindSheets();
  void RebindSheets();
  void UpdateCurrentSheetIndexByTransition();

  void MoveBy(SheetRun run);
  void SetFrame(float frame);
  void SetAnimFrameToHalf();
  float HoldAtEnds(float frame) const;
  void UpdateAnimationFrameByTouch();
  void UpdateAnimationFrame(float frameTime);
  void OnUpdateAnimationFrame();

  const std::string transitionName_;
  const LayerRef owner_;
  ITransitionTarget& target_;
  const TransitionStyle style_;

  LayerRef hostLayer_;
  AnimationRef animation_, startAnimation_, endAnimation_;
  std::array<Slot, 3> slots_;

  SheetTouch touch_;
  SheetRun run_;
  bool inTransition_ = false;
  // The animation runs by itself.
  bool inAutoTransition_ = false;
};

}  // namespace orvanta
