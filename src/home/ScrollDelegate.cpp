/*
 * Moves a layer's children with the finger and lets them glide on after a flick. Release turns the
 * flick's speed into a Glide, and OnUpdate spends one step of it per frame. Every movement goes
 * through ScrollAs, which keeps it in range and whose answer ends the glide at an edge.
 */
#include "home/ScrollDelegate.h"

#include <algorithm>

#include "engine/Engine.h"
#include "home/Util.h"

namespace orvanta {
namespace {

constexpr double kAmountPerSpeed = 20;
constexpr double kLargestAmount = 100;
constexpr double kLargestStep = 70;
constexpr double kGlideEase = 0.3;

// Its amount is both its first step and the number of its steps.
struct Glide {
  double amount = 0, remaining = 0;
  bool upwards = true;

  static Glide Start(double amount, bool upwards) { return {amount, amount, upwards}; }
  // Steps shrink with the share that remains: an amount of 40 begins with a step of 40 and lasts
  // 40 steps, while one of 100 is held to 70 at first.
  double Step() const {
    const double step =
        std::min(amount * Util::GetDecInterpolation(kGlideEase, remaining / amount), kLargestStep);
    return upwards ? step : -step;
  }
};

Glide& GlideOf(const LayerRef& layer) { return layer.GetEngine().Ensure<Glide>(); }

}  // namespace

ScrollDelegate::ScrollDelegate(const LayerRef& target)
    : target_(target), touchEventProcessor_(target.GetEngine()) {}

void ScrollDelegate::OnPress(float x, float y) {
  touchEventProcessor_.OnTouchDown(x, y);
  sy_ = py_ = y;
  GlideOf(target_).remaining = 0;
}

void ScrollDelegate::OnDrag(float x, float y) {
  touchEventProcessor_.OnTouchDrag(x, y);
  ScrollAs(y - py_);
  py_ = y;
}

void ScrollDelegate::OnRelease(float, float y) {
  const FlickInfo flick = touchEventProcessor_.GetFlickInfo();
  // A speed of 2 gives an amount of 40, and from 5 upwards it stays at 100.
  const double amount = flick.flicked ? std::min(flick.speed * kAmountPerSpeed, kLargestAmount) : 0;
  GlideOf(target_) = Glide::Start(amount, y > sy_);
}

void ScrollDelegate::OnUpdate() {
  Glide& glide = GlideOf(target_);
  // Also keeps Step from dividing by an amount of 0.
  if (glide.remaining <= 0) return;
  glide.remaining = ScrollAs(static_cast<float>(glide.Step())) ? glide.remaining - 1 : 0;
}

bool ScrollDelegate::ScrollAs(float delta) {
  const float top = Util::GetChildBoundingBox(target_).top;
  const float edge = target_.GetHeight() / 2;
  // With a target 400 high and a children's box 1000 high, the top may lie from 200 to 800.
  // Shorter content has a range of 0, which holds its top at 200.
  const float diff = std::clamp(top + delta, edge, edge + GetScrollRange()) - top;
  for (const LayerRef& child : target_.GetLayers()) child.SetPosition(child.GetPosition() + Vec3{0, diff, 0});
  return diff != 0;
}

void ScrollDelegate::ScrollToFit() {
  // A bottom at -600 in a target 400 high leaves a gap of 400 and so an amount of 40. A bottom
  // above the lower edge makes the amount negative, and nothing glides.
  const float gap = -target_.GetHeight() / 2 - Util::GetChildBoundingBox(target_).bottom;
  GlideOf(target_) = Glide::Start(gap / 10, true);
}

float ScrollDelegate::GetScrollRange() const {
  const auto box = Util::GetChildBoundingBox(target_);
  return std::max(0.0f, box.top - box.bottom - target_.GetHeight());
}

}  // namespace orvanta
