/*
 * Moves the children of a layer toward the target poses of their cells. AdvanceLayout asks for a
 * pass by message when one is wanted, then moves the gliding children a step. StartGliding counts
 * a pass and marks the cells whose child is not yet in place. Cells match children by index, so
 * adding or removing a child must shift them too.
 */
#include "engine/internal/CellLayoutState.h"

#include <algorithm>
#include <cmath>

#include "engine/internal/World.h"

namespace orvanta {
namespace {

// In units or degrees.
constexpr float kArrived = 0.25f;

// A held child belongs where its parent last put it, not where the finger has it.
CellPose PoseOf(const Node& child) {
  return {child.world.dragDrop.RestingPosition(child).value_or(child.state.position), child.state.rotation};
}

Vec3 Approach(Vec3 from, Vec3 to, float share) {
  // A share of what is left never quite arrives, so the last stretch is jumped; otherwise the
  // glide would not end.
  return (to - from).Length() <= kArrived ? to : from + (to - from) * share;
}

// The layout does not move such a child, nor count it as under way.
bool IsHeld(const Node& child) {
  const World& world = child.world;
  return &child == world.dragDrop.Item().node() || &child == world.touch.Follower().node() ||
         &child == world.focus.Carried().node();
}

bool IsUnderWay(const Node& child, const CellPose& target) {
  return !IsHeld(child) && (child.state.position != target.pos || child.state.rotation != target.rot);
}

// A selection wants a pass at every advance, and so does a cell that still glides. A disabled
// layout wants none.
bool WantsPass(const CellLayoutState& layout) {
  const auto gliding = [](const CellLayoutState::Cell& cell) { return cell.gliding; };
  return layout.settings.enabled && (layout.needsPass || layout.selection.IsSelected() ||
                                     std::any_of(layout.cells.begin(), layout.cells.end(), gliding));
}

// The layout's own handler knows which pass it needs. The layer is asked only when that ran none.
void AskForPass(Node& layer) {
  const long passes = layer.layout->passes;
  // Cleared before the handlers run, so that a child they add, remove or select asks for another
  // pass.
  layer.layout->needsPass = false;
  layer.world.Deliver(layer.layout->object->Handle(), ON_RECALC_LAYOUT);
  if (layer.layout && layer.layout->passes == passes) layer.world.Deliver(layer.Handle(), ON_RECALC_LAYOUT);
}

}  // namespace

void CellLayoutState::ChildAdded(int index, Node& child) {
  if (child.selected) SelectionChanged(child);
  needsPass = true;
  // The cell goes in at the child's index, so the cells behind it stay with their children. It is
  // not placed yet, and MatchChildren will give it the child's own pose as its target. During a
  // pass the cells are left as they are.
  if (!inPass && index <= std::ssize(cells)) cells.insert(cells.begin() + index, Cell{});
}

void CellLayoutState::ChildRemoved(int index) {
  needsPass = true;
  if (!inPass && index < std::ssize(cells)) cells.erase(cells.begin() + index);
}

void CellLayoutState::SelectionChanged(Node& child) {
  if (child.selected) {
    selection = lastSelection = child.Handle();
  } else if (selection.node() == &child) {
    selection = {};
  }
  needsPass = true;
  layer.world.Wake();
}

void CellLayoutState::MatchChildren() {
  cells.resize(layer.children.size());
  for (std::size_t i = 0; i < cells.size(); ++i) {
    if (!std::exchange(cells[i].placed, true)) cells[i].target = PoseOf(*layer.children[i]);
  }
}

void CellLayoutState::RecordOrigins(bool again) {
  // Drops the targets too, so that each child's present place becomes its target and then its
  // origin.
  if (again) cells.clear();
  MatchChildren();
  for (Cell& cell : cells) {
    if (!cell.origin) cell.origin = cell.target;
  }
}

void CellLayoutState::StartGliding() {
  ++passes;
  MatchChildren();
  for (std::size_t i = 0; i < cells.size(); ++i) {
    cells[i].gliding = IsUnderWay(*layer.children[i], cells[i].target);
    if (cells[i].gliding) layer.world.Wake();
  }
}

void AttachLayout(Node& layer, NodePtr object, const CellLayoutSettings& settings) {
  if (layer.layout) layer.layout->object->Delete();
  // Must come before `object` is moved into the new state below, which leaves it null.
  object->scene->loose.erase(object->id);
  object->parent = &layer;
  layer.layout = std::make_unique<CellLayoutState>(CellLayoutState{layer, std::move(object), settings});
  // Keeps the layer in the list once when it had a layout before.
  std::erase(layer.world.layouts, layer.Handle());
  layer.world.layouts.push_back(layer.Handle());
  layer.world.Wake();
}

void AdvanceLayout(Node& layer, float frameTime) {
  if (WantsPass(*layer.layout)) {
    if (layer.layout->settings.followsFinger) layer.layout->RecordOrigins(false);
    AskForPass(layer);
  }
  // The handlers may have deleted the layer or taken its layout away.
  if (!layer.alive || !layer.layout) return;

  CellLayoutState& layout = *layer.layout;
  // The exponential makes the glide independent of the frame rate. At speed 10 a frame time of 0.1
  // covers 63% of the way, and two of 0.05 cover 39% and then 39% of the rest, which is the same.
  const float share = layout.settings.speed > 0 ? 1 - std::exp(-layout.settings.speed * frameTime) : 1;
  for (std::size_t i = 0; i < std::min(layout.cells.size(), layer.children.size()); ++i) {
    CellLayoutState::Cell& cell = layout.cells[i];
    Node& child = *layer.children[i];
    if (cell.gliding && !IsHeld(child)) {
      child.Handle().SetPosition(Approach(child.state.position, cell.target.pos, share));
      child.Handle().SetRotation(Approach(child.state.rotation, cell.target.rot, share));
    }
    // A held child stops gliding here, and starts again only through StartGliding.
    cell.gliding = cell.gliding && IsUnderWay(child, cell.target);
  }
}

}  // namespace orvanta
