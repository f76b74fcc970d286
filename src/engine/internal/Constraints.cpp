/*
 * Places and sizes layers by their constraints. ApplyConstraints goes from parent to child, so
 * children are measured against a parent that is already settled. Siblings are settled in their
 * order, so a target further down the list is still where it was before this walk. Constrain
 * gathers the wishes for each axis and Satisfy solves them.
 */
#include "engine/internal/Constraints.h"

#include <algorithm>
#include <array>

#include "engine/internal/Node.h"

namespace orvanta {
namespace {

// Where a layer's low edge, centre and high edge are wanted on one axis.
using Wishes = std::array<std::optional<float>, 3>;

// Two edges give the size, and one alone keeps it. The low edge wins over the high edge, and both
// over the centre. Low 10 and high 50 give size 40 and centre 30; a high below the low gives size
// 0 at the low edge.
void Satisfy(const Wishes& wishes, float& center, float& size) {
  const auto& [low, middle, high] = wishes;
  if (low && high) size = std::max(0.0f, *high - *low);
  if (middle) center = *middle;
  if (high) center = *high - size / 2;
  if (low) center = *low + size / 2;
}

// The target's box in the frame of the constrained layer's position.
std::optional<Box> TargetBox(const Node& parent, const std::string& name) {
  // The children of a sub layer are constrained against the layer that it belongs to.
  const Node& owner = parent.kind == Node::Kind::kSubLayer ? *parent.parent : parent;
  if (name.empty() || name == owner.setup.name) return owner.OwnBox();
  for (const NodePtr& sibling : parent.children) {
    if (sibling->setup.name == name)
      return Box::Around(sibling->state.position.xy(), sibling->OwnBox().Size());
  }
  return std::nullopt;
}

void Constrain(Node& node) {
  Wishes horizontal, vertical;
  for (const Constraint& constraint : node.setup.constraints) {
    const auto own = FindAnchor(constraint.selfAnchor), other = FindAnchor(constraint.targetAnchor);
    const auto target = TargetBox(*node.parent, constraint.target);
    if (!own || !other || !target) continue;
    // A side of -1, 0 or 1 goes half the size from the centre: centre 50 and size 100 put side 1
    // at 100.
    const Vec2 point = target->Center() + target->Size() * (other->side / 2.0f);
    (own->vertical ? vertical : horizontal)[own->side + 1] =
        (other->vertical ? point.y : point.x) + constraint.offset;
  }
  Vec3 position = node.state.position;
  Vec2 size = node.OwnBox().Size();
  Satisfy(horizontal, position.x, size.x);
  Satisfy(vertical, position.y, size.y);
  node.Handle().SetPosition(position);
  node.Handle().SetSize(size.x, size.y);
}

}  // namespace

std::optional<Anchor> FindAnchor(std::string_view name) {
  constexpr std::string_view kNames[] = {"left", "centerX", "right", "bottom", "centerY", "top"};
  const int index = std::find(std::begin(kNames), std::end(kNames), name) - kNames;
  if (index == std::ssize(kNames)) return std::nullopt;
  // The order of the names carries the meaning: "top" is 5, so vertical with side 1, and "centerX"
  // is 1, so horizontal with side 0.
  return Anchor{index >= 3, index % 3 - 1};
}

void Node::ApplyConstraints() {
  if (parent && !setup.constraints.empty()) Constrain(*this);
  if (sub) sub->ApplyConstraints();
  for (const NodePtr& child : children) child->ApplyConstraints();
}

}  // namespace orvanta
