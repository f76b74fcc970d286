/*
 * Both layouts share one placing routine and differ only in the Fan they pass: axis, gap and turn.
 * The native layout's last selection, not the pass's, decides which child is in front, so the fan
 * stays after the finger lifts.
 */
#include "layouts/FanLayouts.h"

#include "layouts/Cells.h"

namespace orvanta {
namespace {

constexpr float kRowDepth = -30;
constexpr float kFrontDepth = 50;
constexpr float kSideDepth = -50;
constexpr float kStepsPerCell = 6;

struct Fan {
  Vec3 axis;
  // Steps left free on each side of the front child.
  float gap;
  // Of the children on the axis's positive side.
  Vec3 turn;
};

constexpr Fan kHorizontal = {{1, 0, 0}, 3.5f, {0, -75, 0}};
constexpr Fan kVertical = {{0, 1, 0}, 4.5f, {65, 0, 0}};

void Place(const LayoutCell& cell, const Fan& fan, int index, int front, float cellLength, float rowOffset) {
  if (front == -1) {
    SetTarget(cell, fan.axis * (static_cast<float>(index) * cellLength + rowOffset) + Vec3{0, 0, kRowDepth});
  } else if (index == front) {
    SetTarget(cell, {0, 0, kFrontDepth});
  } else {
    const float side = index > front ? 1 : -1;
    // With front 2 and a gap of 3.5, child 3 gets 4.5 steps and child 1 gets -4.5, which is three
    // quarters of a cell's length to either side; child 4 follows one sixth further out.
    const float steps = static_cast<float>(index - front) + side * fan.gap;
    // The sign of `side` mirrors the turn, so the two halves tilt in opposite ways.
    SetTarget(cell, fan.axis * (steps * cellLength / kStepsPerCell) + Vec3{0, 0, kSideDepth},
              fan.turn * side);
  }
}

}  // namespace

ClassRecord ListLayout::Record() {
  return DescribeLayout<ListLayout>("ListLayout")
      .Property("OffsetX", &ListLayout::OffsetX)
      .Fields({"OffsetY"}, "0");
}

void ListLayout::RecalcCellLayout(const LayoutCell& cell, const LayerRef&, int index,
                                  const LayoutPass& pass) {
  Place(cell, kHorizontal, index, NativeLayout().GetLastSelection(), pass.cellWidth, OffsetX);
}

ClassRecord ListVLayout::Record() { return DescribeLayout<ListVLayout>("ListVLayout"); }

void ListVLayout::RecalcCellLayout(const LayoutCell& cell, const LayerRef&, int index,
                                   const LayoutPass& pass) {
  Place(cell, kVertical, index, NativeLayout().GetLastSelection(), pass.cellHeight, 0);
}

}  // namespace orvanta
