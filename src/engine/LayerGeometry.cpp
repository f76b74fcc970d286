// A layer's place, size, constraints and clipping.

#include "engine/internal/Node.h"

namespace orvanta {
namespace {

// Works in the node's own frame and recurses, so each level adds its children's boxes after moving
// them through their local transforms. Depth is dropped rather than projected, so the result is a
// flat size without perspective. A clipping node answers its own box at once, because nothing
// below it can reach further.
Box BoundingBox(Node& node) {
  Box box = node.OwnBox();
  if (node.state.clipChild) return box;
  // The sub layer's children are measured as if they were the node's own; the container itself
  // adds no box.
  for (const Node* container : {&node, node.sub.get()}) {
    if (!container) continue;
    for (const NodePtr& child : container->children) {
      Extent inner;
      // All four corners are moved one by one, since a turned child's box is no longer aligned
      // with this frame. A 100 by 20 child turned by 90 degrees adds 20 by 100.
      inner.Add(BoundingBox(*child));
      for (int i = 0; i < 4; ++i)
        box = box.Union(Box::Around(child->Local().Apply(inner.Corner(i)).xy(), {}));
    }
  }
  return box;
}

}  // namespace

Vec3 LayerRef::GetPosition() const { return Read(node(), &LayerState::position); }
// The last argument of Write names the Node method for this kind of change: Moved for placement,
// Resized for size, LookChanged for drawing alone. A new setter has to choose the one that fits.
void LayerRef::SetPosition(Vec3 position) const {
  Write(node(), &LayerState::position, position, &Node::Moved);
}
Vec3 LayerRef::GetRotation() const { return Read(node(), &LayerState::rotation); }
void LayerRef::SetRotation(Vec3 degrees) const {
  Write(node(), &LayerState::rotation, degrees, &Node::Moved);
}
Vec3 LayerRef::GetScale() const { return Read(node(), &LayerState::scale); }
void LayerRef::SetScale(Vec3 scale) const { Write(node(), &LayerState::scale, scale, &Node::Moved); }
Vec3 LayerRef::GetPivot() const { return Read(node(), &LayerState::pivot); }
void LayerRef::SetPivot(Vec3 pivot) const { Write(node(), &LayerState::pivot, pivot, &Node::Moved); }
float LayerRef::GetWidth() const { return Read(node(), &LayerState::width); }
void LayerRef::SetWidth(float width) const {
  Write(node(), &LayerState::width, width, &Node::Resized);
  // Hands over the stored width, not the argument, because a value that is not finite was ignored.
  // The script object is told even when the width stays the same.
  if (ScriptObject* self = GetSelf()) self->OnWidthSet(GetWidth());
}
float LayerRef::GetHeight() const { return Read(node(), &LayerState::height); }
void LayerRef::SetHeight(float height) const {
  Write(node(), &LayerState::height, height, &Node::Resized);
  if (ScriptObject* self = GetSelf()) self->OnHeightSet(GetHeight());
}
void LayerRef::SetRoundX(float radius) const {
  Write(node(), &LayerState::roundX, radius, &Node::LookChanged);
}
void LayerRef::SetRoundY(float radius) const {
  Write(node(), &LayerState::roundY, radius, &Node::LookChanged);
}
Vec2 LayerRef::GetRound() const {
  return {Read(node(), &LayerState::roundX), Read(node(), &LayerState::roundY)};
}
Vec2 LayerRef::GetSize() const { return {GetWidth(), GetHeight()}; }

// The script object hears of the new width while the height is still the old one.
void LayerRef::SetSize(float width, float height) const {
  SetWidth(width);
  SetHeight(height);
}

Vec2 LayerRef::GetBBoxSize(bool includeChildren) const {
  return includeChildren && node() ? BoundingBox(*node_).Size() : GetSize();
}

// An empty handle gives the point back unchanged, while a point that the camera cannot see gives
// the origin.
Vec2 LayerRef::LocalToWorld(Vec2 point) const {
  return node() ? Project(node_->InWorld().Apply(point)).value_or(Vec2{}) : point;
}

Vec2 LayerRef::WorldToLocal(Vec2 point) const {
  return node() ? node_->InWorld().Unproject(point).value_or(Vec2{}) : point;
}

// The position is a point in the parent's frame, so the layer's own transform must not be applied
// to it as well.
Vec2 LayerRef::GetWorldPosition() const {
  return node() ? Project(node_->ParentFrame().Apply(GetPosition())).value_or(Vec2{}) : Vec2{};
}

void LayerRef::SetWorldPosition(Vec2 point) const {
  if (!node()) return;
  const float z = GetPosition().z;
  Transform plane = node_->ParentFrame();
  // Moves the parent's plane to the layer's depth, so that the seen point is found where the layer
  // really lies. With an unturned parent at the world's origin and z = 100, a point seen at x =
  // 100 gives a local x of about 89.6. If the plane cannot be hit, the layer stays where it is.
  plane.origin = plane.Apply(Vec3{0, 0, z});
  if (const auto local = plane.Unproject(point)) SetPosition(local->x, local->y, z);
}

std::optional<ScreenRect> LayerRef::GetScreenRect() const {
  if (!node() || !node_->IsOnStage()) return std::nullopt;
  Extent own, seen;
  own.Add(node_->OwnBox());
  for (int i = 0; i < 4; ++i) {
    const auto corner = Project(node_->InWorld().Apply(own.Corner(i)));
    // One corner without a usable projection voids the whole rectangle, as the other three would
    // give a wrong one.
    if (!corner || !IsUsable(corner->x + corner->y)) return std::nullopt;
    seen.Add(Vec3{corner->x, corner->y, 0});
  }
  // World y points up, so the top edge is the largest y. Corners seen from (-50, -25) to (50, 25)
  // give left 190, top 375, width 100 and height 50.
  const Vec2 topLeft = WorldToScreen({seen.min.x, seen.max.y});
  return ScreenRect{topLeft.x, topLeft.y, seen.max.x - seen.min.x, seen.max.y - seen.min.y};
}

std::vector<Constraint> LayerRef::GetConstraints() const { return Read(node(), &LayerSetup::constraints); }

// Clearing and adding only edit the list; neither moves the layer. UpdateConstraints applies it.
void LayerRef::ClearConstraints() const {
  if (node()) node_->setup.constraints.clear();
}

void LayerRef::AddConstraintsByName(std::string selfAnchor, std::string target, std::string targetAnchor,
                                    float offset) const {
  if (!node()) return;
  node_->setup.constraints.push_back(
      {std::move(selfAnchor), std::move(target), std::move(targetAnchor), offset});
}

void LayerRef::UpdateConstraints() const {
  if (node()) node_->ApplyConstraints();
}

bool LayerRef::GetClipChild() const { return Read(node(), &LayerState::clipChild); }
void LayerRef::SetClipChild(bool clip) const {
  // Reported as a change of extent, since clipping decides whether children reach beyond the
  // layer.
  Write(node(), &LayerState::clipChild, clip, &Node::ExtentChanged);
}
bool LayerRef::GetClipRender() const { return Read(node(), &LayerState::clipRender); }
void LayerRef::SetClipRender(bool clip) const {
  Write(node(), &LayerState::clipRender, clip, &Node::LookChanged);
}
float LayerRef::GetClipOffsetTop() const { return Read(node(), &LayerState::clipTop); }
void LayerRef::SetClipOffsetTop(float offset) const {
  Write(node(), &LayerState::clipTop, offset, &Node::LookChanged);
}
float LayerRef::GetClipOffsetBottom() const { return Read(node(), &LayerState::clipBottom); }
void LayerRef::SetClipOffsetBottom(float offset) const {
  Write(node(), &LayerState::clipBottom, offset, &Node::LookChanged);
}

void LayerRef::SetClipOffset(float top, float bottom) const {
  SetClipOffsetTop(top);
  SetClipOffsetBottom(bottom);
}

}  // namespace orvanta
