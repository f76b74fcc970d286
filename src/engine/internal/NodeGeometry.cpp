/*
 * Computes where nodes lie and how much space they take, on demand, and caches the results.
 * Transforms are built from the top down through ParentFrame, extents from the bottom up through
 * ChildrenExtent. The change methods at the end clear what a change makes stale and wake the
 * world; world transforms are instead checked against the shared geometryVersion. A change that
 * skips these methods leaves old values in the caches.
 */
#include <algorithm>

#include "engine/internal/Movement.h"
#include "engine/internal/World.h"

namespace orvanta {

void Extent::Add(Vec3 point) {
  // The first point replaces both corners, so the origin does not slip into the extent.
  if (std::exchange(empty, false)) min = max = point;
  min = {std::min(min.x, point.x), std::min(min.y, point.y), std::min(min.z, point.z)};
  max = {std::max(max.x, point.x), std::max(max.y, point.y), std::max(max.z, point.z)};
}

void Extent::Add(const Box& box) {
  Add(Vec3{box.min.x, box.min.y, 0});
  Add(Vec3{box.max.x, box.max.y, 0});
}

void Extent::Add(const Extent& other, Vec3 offset) {
  if (other.empty) return;
  Add(other.min + offset);
  Add(other.max + offset);
}

// Bits 0, 1 and 2 choose the maximum of x, y and z: index 5 is max x, min y, max z.
Vec3 Extent::Corner(int index) const {
  return {index & 1 ? max.x : min.x, index & 2 ? max.y : min.y, index & 4 ? max.z : min.z};
}

Box Node::TouchBox() const {
  return Box::Around({}, {state.width + state.selectOffsetX, state.height + state.selectOffsetY});
}

Box Node::ClipBox() const {
  const Box box = OwnBox();
  // Y points up, so the top inset comes off the maximum.
  return {{box.min.x, box.min.y + state.clipBottom}, {box.max.x, box.max.y - state.clipTop}};
}

const Transform& Node::Local() {
  if (!local_) {
    // The pivot is a fraction of the size, turned into a distance from the centre: 0.5 gives 0,
    // and 0 at a width of 200 gives -100. Its z is taken as it is.
    const Vec3 pivot{(state.pivot.x - 0.5f) * state.width, (state.pivot.y - 0.5f) * state.height,
                     state.pivot.z};
    local_ = Transform::Compose(state.position, state.rotation, state.scale, pivot);
  }
  return *local_;
}

const Transform& Node::InWorld() {
  // One counter serves the whole world, so a move anywhere makes every transform stale, but each
  // is rebuilt only when asked for.
  if (std::exchange(inWorldVersion_, world.geometryVersion) != world.geometryVersion) {
    inWorld_ = ParentFrame() * Local();
  }
  return inWorld_;
}

Vec3 Node::ScrollOffset() const {
  const Vec2 view = movement ? movement->VisiblePosition() : Vec2{};
  return {-view.x, -view.y, 0};
}

Transform Node::ContentInWorld() {
  Transform content = InWorld();
  // Scrolling just shifts the origin; applying the frame to the offset makes the shift follow the
  // layer's own rotation and scale.
  if (movement) content.origin = content.Apply(ScrollOffset());
  return content;
}

Transform Node::ParentFrame() {
  Node* above = Above();
  if (!above) return {};
  // Only children scroll: a sub layer and an inline scene stay with their layer.
  return kind == Kind::kLayer ? above->ContentInWorld() : above->InWorld();
}

const Extent& Node::ChildrenExtent() {
  if (!childrenExtent_) {
    Extent extent;
    for (const NodePtr& child : children) extent.Add(child->ExtentInParent());
    childrenExtent_ = extent;
  }
  return *childrenExtent_;
}

// A hidden node contributes nothing unless it can be touched while hidden, and an empty result is
// cached like any other. Clipped children are left out, as they cannot reach beyond the box.
const Extent& Node::ExtentInParent() {
  if (extent_) return *extent_;
  Extent own;
  if ((state.visible && state.ownVisible) || state.touchableWhileHidden) {
    own.Add(OwnBox().Union(TouchBox()));
    // Text keeps to its box, give or take a line, so only text without a box has to be set to know its place.
    const bool boxed = state.width > 0 && state.height > 0 && text.width == 0 && text.height == 0;
    const float overhang = text.fontSize + std::abs(text.offsetY);
    if (!text.text.empty()) {
      own.Add(boxed ? Box::Around({}, {state.width, state.height + 2 * overhang}) : LaidOutText().bounds);
    }
    if (!state.clipChild) {
      own.Add(ChildrenExtent(), ScrollOffset());
      if (sub) own.Add(sub->ExtentInParent());
      if (Node* shown = InlinePage()) {
        own.Add(shown->ExtentInParent());
        if (Node* master = shown->page->master.node()) own.Add(master->ExtentInParent());
      }
    }
  }
  Extent placed;
  // The first four corners differ in x and y alone, which is enough for a flat extent.
  const int corners = own.empty ? 0 : own.min.z == own.max.z ? 4 : 8;
  for (int i = 0; i < corners; ++i) placed.Add(Local().Apply(own.Corner(i)));
  return extent_.emplace(placed);
}

const TextLayout& Node::LaidOutText() {
  if (!textLayout_) {
    const bool edited = Handles(ON_CHAR) || text.showSelection;
    textLayout_ = std::make_unique<TextLayout>(TextLayout::Make(world.media, text, OwnBox().Size(), edited));
  }
  return *textLayout_;
}

void Node::LookChanged() {
  world.Wake();
  // IsShown walks up the tree, so it is skipped when a redraw is already due.
  if (!world.needsRedraw && IsShown()) world.RequestRedraw();
}

// Each extent includes those below it, so all are cleared up to the top, across inline scenes too.
// childrenExtent_ covers ordinary children alone and survives a change in a sub layer or page.
void Node::ExtentChanged() {
  extent_.reset();
  for (Node* node = this; Node* above = node->Above(); node = above) {
    if (node->kind == Kind::kLayer) above->childrenExtent_.reset();
    above->extent_.reset();
  }
  LookChanged();
}

void Node::TextChanged() {
  textLayout_.reset();
  ExtentChanged();
}

void Node::Moved() {
  local_.reset();
  // Tells Movement::Content of the parent to measure again.
  if (parent) ++parent->childrenVersion;
  Scrolled();
}

// Text is set to the size of the box, and the pivot offset in Local depends on it, so both caches
// go.
void Node::Resized() {
  textLayout_.reset();
  ++childrenVersion;
  Moved();
}

void Node::VisibilityChanged() {
  if (parent) ++parent->childrenVersion;
  ExtentChanged();
  // A layer that has just been hidden no longer shows, but the screen has changed all the same.
  const Node* above = Above();
  // LookChanged asks whether the node itself is shown, which is false after hiding, so the layer
  // above decides instead.
  if (!above || above->IsShown() || this == world.dragDrop.Item().node()) world.RequestRedraw();
}

// The node's own local transform stays valid, while the new version makes the transforms of its
// children follow the offset.
void Node::Scrolled() {
  ++world.geometryVersion;
  ExtentChanged();
  world.dragDrop.KeepInPlace(*this);
}

}  // namespace orvanta
