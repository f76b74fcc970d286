#include <algorithm>

#include "engine/MovementRef.h"
#include "framework/Widget.h"

namespace orvanta {
namespace {

using enum Interpolation;

constexpr int kMostItems = 22;

std::string EntranceName(const LayerRef& widget) {
  return std::to_string(widget.GetId()) + "_entraceAnimation";
}

AnimationRef FindEntrance(const LayerRef& widget) {
  return widget.GetOwnerScene().FindAnimation(EntranceName(widget));
}

std::vector<LayerRef> ItemsFrom(const LayerRef& widget, int first) {
  std::vector<LayerRef> items;
  for (int i = first; i < std::min(first + kMostItems, widget.GetLayerCount()); ++i)
    items.push_back(widget.GetLayer(i));
  return items;
}

// From four times its distance to the middle of the view.
void FlyIn(const AnimationRef& animation, const LayerRef& item, Vec2 view, float start, float end) {
  const Vec3 place = item.GetPosition();
  const Vec3 far{place.x + 3 * (place.x - view.x), place.y + 3 * (place.y - view.y), place.z};
  animation.AddTrack(item, Animated::kPosition, {{start, far, kEase}, {end, place}});
}

void DropIn(const AnimationRef& animation, const LayerRef& item, float start) {
  const Vec3 place = item.GetPosition();
  animation.AddTrack(item, Animated::kPosition,
                     {{start, place + Vec3{0, item.GetHeight() / 2, 0}},
                      {start + 1, place - Vec3{0, 10, 0}},
                      {start + 2, place}});
  animation.AddTrack(item, Animated::kTransparency, {{start, {127}}, {start + 2, {0}}});
  animation.AddTrack(item, Animated::kVisible, {{0, {0}, kHold}, {start, {1}, kHold}});
}

}  // namespace

void Widget::AnimateEntrance(std::string_view kind) {
  StopEntrance();
  if ((kind != "ONCE" && kind != "SEQUENTIAL" && kind != "LIST") || !GetMovement()) return;

  const AnimationRef animation = GetOwnerScene().CreateAnimation(EntranceName(*this), GetOwnerPage());
  const Vec2 view = GetMovement().GetVisiblePosition();
  float turn = 0;
  for (const LayerRef& item : ItemsFrom(*this, 0)) {
    turn += 0.5f;
    if (kind == "ONCE") {
      FlyIn(animation, item, view, 5, 10);
    } else if (kind == "SEQUENTIAL") {
      FlyIn(animation, item, view, turn, turn + 2);
    } else {
      DropIn(animation, item, turn);
    }
  }
  animation.SetStopTime(kind == "ONCE" ? 10 : turn + 2);
  animation.SetPlayTime(kind == "SEQUENTIAL" ? 1.0f : 0.5f);
  animation.Play();
}

void Widget::StopEntrance() { FindEntrance(*this).Delete(); }
bool Widget::IsActiveEntrance() const { return bool(FindEntrance(*this)); }

std::vector<LayerRef> Widget::GatherVisibleItems() const {
  return ItemsFrom(*this, GetMovement().GetFirstVisibleIndex());
}
LayerRef Widget::GetFirstVisibleItem() const { return GetLayer(GetMovement().GetFirstVisibleIndex()); }

}  // namespace orvanta
