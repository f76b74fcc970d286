#include "toolkit/ActionGesture.h"

#include <cmath>
#include <utility>

#include "toolkit/ActionRule.h"

namespace orvanta {
namespace {

constexpr float ACTION_DRAG_THRESH_HOLD = 30;
constexpr float ACTION_RUB_THRESH_HOLD = 30;
constexpr int ACTION_RUB_THRESH_COUNT = 3;

bool IsHorizontal(Vec2 offset) { return std::abs(offset.x) > std::abs(offset.y); }

}  // namespace

void ActionGesture::Press(Vec2 point) {
  *this = {};
  press_ = last_ = point;
  release_enable = true;
}

bool ActionGesture::Drag(Vec2 point) {
  const Vec2 back = std::exchange(last_, point) - point;
  const Vec2 previous = std::exchange(stroke_, {});
  float Vec2::*axis = IsHorizontal(back) ? &Vec2::x : &Vec2::y;
  const bool reverses = (back.*axis < 0) != (previous.*axis < 0);
  if (!reverses || std::abs(back.*axis) <= ACTION_RUB_THRESH_HOLD) return false;
  stroke_.*axis = back.*axis;
  if (++rub_count <= ACTION_RUB_THRESH_COUNT) return false;
  rub_count = 0;
  release_enable = false;
  return true;
}

std::string_view ActionGesture::Release(Vec2 point) {
  const Vec2 offset = point - press_;
  if (std::abs(IsHorizontal(offset) ? offset.x : offset.y) <= ACTION_DRAG_THRESH_HOLD) return "";
  release_enable = false;
  if (IsHorizontal(offset)) return offset.x > 0 ? ACTION_EVENT_RIGHT : ACTION_EVENT_LEFT;
  return offset.y > 0 ? ACTION_EVENT_UP : ACTION_EVENT_DOWN;
}

}  // namespace orvanta
