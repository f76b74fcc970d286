#include "layouts/HStepLayout.h"

#include <cmath>
#include <span>
#include <utility>

#include "layouts/Cells.h"

namespace orvanta {
namespace {

// How far a child lies from its slot when it counts as settled, turns the carousel, and is put back.
constexpr float kSettled = 1;
constexpr float kTurnDistance = 20;
constexpr float kLeash = 40;

// Children this many steps from the middle are hidden.
constexpr float kOuterSteps = 3;
constexpr float kParkingDepth = -30;

struct Slot {
  int place;  // counted from the middle child
  float steps, z;
};

// With few children two slots name the same child, and the later one holds.
constexpr Slot kWideSlots[] = {{-3, -3, 1}, {-2, -2, 1}, {-1, -1, 30}, {0, 0, 50}, {1, 1, 30}, {2, 2, 1}};
constexpr Slot kNarrowSlots[] = {{-2, -3, -1}, {-1, -1, 10}, {0, 0, 80}, {1, 1, 10}};

std::span<const Slot> SlotsFor(int childCount) {
  if (childCount >= 5) return kWideSlots;
  return kNarrowSlots;
}

int Wrapped(int index, int count) { return (index % count + count) % count; }

void PutOnTrack(const LayerRef& layer, float x) { layer.SetPosition(x, 0, layer.GetPosition().z); }

}  // namespace

ClassRecord HStepLayout::Record() { return DescribeCentering<HStepLayout>("HStepLayout"); }

void HStepLayout::RecalcCellLayout(const LayoutCell& cell, const LayerRef& layer, int index,
                                   const LayoutPass& pass) {
  const float step = pass.cellWidth / 2 + layer.GetWidth();
  if (!std::exchange(Initialized, true)) RotateCells(step);

  PutOnTrack(layer, layer.GetPosition().x);
  const float slotX = cell.GetPosition().x;
  const float offset = layer.GetPosition().x - slotX;
  // After a turn the next one waits until some child has arrived.
  if (std::abs(offset) < kSettled) isRotate = true;
  if (index == pass.selection && std::exchange(isRotate, false) && std::abs(offset) > kTurnDistance) {
    CenterCell += offset < 0 ? 1 : -1;
    RotateCells(step);
    PutOnTrack(layer, slotX);
  }
  if (index == NativeLayout().GetLastSelection() && std::abs(offset) > kLeash) {
    PutOnTrack(layer, cell.GetPosition().x);
  }
  layer.SetVisible(std::abs(cell.GetPosition().x) != kOuterSteps * step);
  NoteCenter(cell, layer, index);
}

void HStepLayout::RotateCells(float step) {
  const LayoutRef layout = NativeLayout();
  const int count = GetParent().GetLayerCount();
  for (const LayoutCell& cell : CellsOf(layout)) cell.SetPosition({kOuterSteps * step, 0, kParkingDepth});
  for (const Slot& slot : SlotsFor(count)) {
    layout.GetCell(Wrapped(CenterCell + slot.place, count)).SetPosition({slot.steps * step, 0, slot.z});
  }
  AnnounceCenter(Wrapped(CenterCell, count));
}

}  // namespace orvanta
