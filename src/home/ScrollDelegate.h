#pragma once

#include "engine/LayerRef.h"
#include "home/TouchEventProcessor.h"

namespace orvanta {

// Scrolls a layer's children up and down by the events that its user hands it, with a short glide after a
// flick. All delegates of an engine share one glide, so a press on any of them stops it.
class ScrollDelegate {
 public:
  explicit ScrollDelegate(const LayerRef& target);

  void OnPress(float x, float y);
  void OnDrag(float x, float y);
  void OnRelease(float x, float y);
  // One step of the glide; call it every frame.
  void OnUpdate();

  // Moves the children up by as much of `delta` as the range allows, and answers whether they moved.
  bool ScrollAs(float delta);
  // Starts a glide that lifts the children's bottom towards the target's.
  void ScrollToFit();
  float GetScrollRange() const;

 private:
  LayerRef target_;
  TouchEventProcessor touchEventProcessor_;
  float sy_ = 0, py_ = 0;  // of the press, and of the last point
};

}  // namespace orvanta
