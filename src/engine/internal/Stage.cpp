/*
 * Walks the stage from back to front and reports each node it reaches with the opacity, enabled
 * state and clip that apply to it. Painting, hit testing and the list of shown layers all go
 * through this one walk, so they agree on order and visibility. Clips are gathered in a vector
 * owned by the caller and linked by parent index, with -1 for none. Subtrees outside the current
 * view are skipped early.
 */
#include "engine/internal/Stage.h"

#include <algorithm>
#include <limits>

#include "engine/internal/CellLayoutState.h"
#include "engine/internal/World.h"

namespace orvanta {
namespace {

constexpr Box kScreen{{-kScreenWidth / 2, -kScreenHeight / 2}, {kScreenWidth / 2, kScreenHeight / 2}};

// What the camera sees of an extent; nothing when it reaches behind the camera, and so could be anywhere.
std::optional<Box> Seen(const Transform& frame, const Extent& extent) {
  std::optional<Box> seen;
  // A flat extent has the same four corners at both ends of z, so four are enough.
  for (int i = 0; i < (extent.min.z == extent.max.z ? 4 : 8); ++i) {
    const auto corner = Project(frame.Apply(extent.Corner(i)));
    // One corner without a projection makes the whole result unknown. Callers fall back to the
    // full view and so keep the layer.
    if (!corner) return std::nullopt;
    seen = seen.value_or(Box{*corner, *corner}).Union({*corner, *corner});
  }
  return seen;
}

std::optional<Box> Seen(const Transform& frame, const Box& box) {
  Extent extent;
  extent.Add(box);
  return Seen(frame, extent);
}

// Tells which children of one frame can be in view. Long lists are upright and flat, and then cost a
// comparison for each child.
class Sieve {
 public:
  // Keeps references to the frame and the view, so both must outlive the sieve. If the view cannot
  // be mapped into the frame, Passes projects each extent instead.
  Sieve(const Transform& frame, const Box& view) : frame_(frame), view_(view) {
    if (!frame.IsUpright()) return;
    const auto low = frame.Unproject(view.min), high = frame.Unproject(view.max);
    if (low && high) viewInFrame_ = Box{*low, *high};
  }

  bool Passes(const Extent& extent) const {
    if (extent.empty) return false;
    // The quick comparison holds only for extents in the plane z = 0, which is where the view was
    // mapped to.
    if (viewInFrame_ && extent.min.z == 0 && extent.max.z == 0) {
      return viewInFrame_->Overlaps({extent.min.xy(), extent.max.xy()});
    }
    return Seen(frame_, extent).value_or(view_).Overlaps(view_);
  }

 private:
  const Transform& frame_;
  const Box& view_;
  std::optional<Box> viewInFrame_;
};

// Orders the children of a scene's layout at equal depth. Slanted covers overlap as solid ones would, by how
// far forward their planes lie, and the child under the finger passes over the others.
float RankInLayout(Node& child) {
  // The largest rank sorts last, and what is visited last lies on top.
  if (child.selected) return std::numeric_limits<float>::max();
  const Transform& pose = child.Local();
  // For z axes leaning 0.5 to the right, covers at x = -100 and x = 100 rank -50 and 50, so the
  // right one is drawn over the left.
  return pose.z.x * pose.origin.x + pose.z.y * pose.origin.y;
}

class Walk {
 public:
  // The whole walk runs in the constructor. The dragged node is left out among its siblings and
  // visited last with fresh defaults, so it lies on top and no clip or opacity of its parents
  // applies to it.
  Walk(World& world, std::vector<Clip>& clips, const std::function<void(const Placed&)>& visit)
      : dragged_(world.dragDrop.Item().node()), clips_(clips), visit_(visit) {
    if (world.mainScene) VisitPage(world.mainScene->currentPage, {});
    if (dragged_ && dragged_->IsOnStage()) Visit(*dragged_, {});
  }

 private:
  struct Inherited {
    float opacity = 1;
    bool enabled = true;
    int clip = -1;
    Box view = kScreen;
  };

  void VisitPage(Node* page, const Inherited& inherited) {
    if (!page) return;
    // The master comes first and so lies beneath the page.
    if (Node* master = page->page->master.node()) Visit(*master, inherited);
    Visit(*page, inherited);
  }

  // Takes the inherited values by copy, so changes made here reach this node's subtree but not its
  // siblings.
  void Visit(Node& node, Inherited inherited) {
    const LayerState& state = node.state;
    const bool shown = state.visible && state.ownVisible;
    // A hidden node that can still be touched is reported with shown false, but its children are
    // not visited.
    if (!shown && !state.touchableWhileHidden) return;
    // Drops the inherited opacity and enabled state but keeps the clip and view.
    if (state.inheritance & QV_INHERITANCE_DONTCARE)
      inherited = {.clip = inherited.clip, .view = inherited.view};

    // Transparency runs from 0, opaque, to 255, invisible: 51 under an inherited opacity of 0.5
    // gives 0.5 * 0.8 = 0.4.
    const float opacity = inherited.opacity * (1 - std::clamp(state.transparency, 0.0f, 255.0f) / 255);
    const bool enabled = inherited.enabled && state.enabled;
    visit_({node, opacity, enabled, shown, inherited.clip});
    if (!shown || (!node.sub && !node.inlineScene && node.children.empty())) return;

    // Without the flag the children get what this node inherited, untouched by its own
    // transparency.
    if (state.inheritance & QV_INHERITANCE_TRANSPARENCY) inherited.opacity = opacity;
    if (state.inheritance & QV_INHERITANCE_ENABLE) inherited.enabled = enabled;
    if (state.clipChild && !AddClip(node, inherited)) return;
    if (node.sub) Visit(*node.sub, inherited);
    VisitPage(node.InlinePage(), inherited);
    VisitChildren(node, inherited);
  }

  // False when the clip leaves nothing in view.
  bool AddClip(Node& node, Inherited& inherited) {
    const Clip clip{node.InWorld(), node.ClipBox(), {node.state.roundX, node.state.roundY}, inherited.clip};
    if (clip.box.Size().x <= 0 || clip.box.Size().y <= 0) return false;
    if (const auto seen = Seen(clip.world, clip.box)) {
      if (!seen->Overlaps(inherited.view)) return false;
      const bool plain = clip.world.IsUpright() && clip.radius == Vec2{};
      // An upright clip with square corners that covers the whole view cuts nothing, so no clip is
      // recorded. For a turned one the projected box is only an outer bound and proves nothing.
      if (plain && seen->Contains(inherited.view.min) && seen->Contains(inherited.view.max)) return true;
      inherited.view = inherited.view.Intersection(*seen);
    }
    // Read before the push, when the size equals the index of the new clip.
    inherited.clip = clips_.size();
    clips_.push_back(clip);
    return true;
  }

  void VisitChildren(Node& node, const Inherited& inherited) {
    if (node.children.empty()) return;
    const Transform frame = node.ContentInWorld();
    const Sieve sieve(frame, inherited.view);
    // The queue is shared by all levels of the recursion. Each level uses the part from first
    // onwards and cuts it off again at the end.
    const std::size_t first = queue_.size();
    for (const NodePtr& child : node.children) {
      if (child.get() != dragged_ && sieve.Passes(child->ExtentInParent())) queue_.push_back(child.get());
    }

    // Depth along the parent's own z axis: siblings in one plane keep their order however the parent is
    // turned.
    const float toCamera = frame.FacesCamera() ? 1 : -1;
    const bool arranged = node.layout && node.layout->settings.followsFinger;
    const auto depth = [toCamera, arranged](Node* child) {
      // Compares depth first and rank second, smaller meaning farther. A child at z = 5 counts as
      // -5 when the parent faces away. Children that ignore depth count as 0.
      return std::pair(child->state.depth ? child->Local().origin.z * toCamera : 0,
                       arranged ? RankInLayout(*child) : 0);
    };
    const auto farther = [&](Node* a, Node* b) { return depth(a) < depth(b); };
    if (!std::is_sorted(queue_.begin() + first, queue_.end(), farther)) {
      // Stable, so that children that compare equal keep their order in the list.
      std::stable_sort(queue_.begin() + first, queue_.end(), farther);
    }

    // Goes by index because nested visits append to the queue and may move its storage.
    for (std::size_t i = first, end = queue_.size(); i < end; ++i) Visit(*queue_[i], inherited);
    queue_.resize(first);
  }

  Node* const dragged_;
  std::vector<Clip>& clips_;
  const std::function<void(const Placed&)>& visit_;
  std::vector<Node*> queue_;
};

bool Covers(const Transform& frame, const Box& box, Vec2 point) {
  const auto local = frame.Unproject(point);
  // The size test matters because a box without area could still contain a point on its edge.
  return local && box.Size().x > 0 && box.Size().y > 0 && box.Contains(*local);
}

}  // namespace

void WalkStage(World& world, std::vector<Clip>& clips, const std::function<void(const Placed&)>& visit) {
  Walk(world, clips, visit);
}

bool IsFacing(Node& node) { return node.state.doubleSided || node.InWorld().FacesCamera(); }

std::vector<Hit> LayersAt(World& world, Vec2 point) {
  std::vector<Clip> clips;
  std::vector<Hit> hits;
  WalkStage(world, clips, [&](const Placed& placed) {
    Node& node = placed.node;
    if (node.kind != Node::Kind::kLayer || !node.state.selectable) return;
    if (!Covers(node.InWorld(), node.TouchBox(), point) || !IsFacing(node)) return;
    // The point has to lie in each clip up the chain, whose rounded corners are not considered
    // here.
    for (int clip = placed.clip; clip >= 0; clip = clips[clip].parent) {
      if (!Covers(clips[clip].world, clips[clip].box, point)) return;
    }
    hits.push_back({node.Handle(), placed.enabled});
  });
  // The walk runs from back to front, so reversing puts the topmost hit first. Disabled layers
  // stay in the result with their flag.
  std::reverse(hits.begin(), hits.end());
  return hits;
}

std::vector<LayerRef> ShownLayers(World& world) {
  std::vector<Clip> clips;
  std::vector<LayerRef> layers;
  WalkStage(world, clips, [&](const Placed& placed) {
    Node& node = placed.node;
    if (node.kind != Node::Kind::kLayer || !placed.shown || !IsFacing(node)) return;
    // A layer whose projection is unknown counts as on screen.
    if (Seen(node.InWorld(), node.OwnBox()).value_or(kScreen).Overlaps(kScreen))
      layers.push_back(node.Handle());
  });
  return layers;
}

Route RouteFrom(const LayerRef& layer) {
  Route route;
  // Starts with the layer itself and climbs to the top; an empty reference gives an empty route.
  for (Node* node = layer.node(); node; node = node->Above()) route.push_back(node->Handle());
  return route;
}

}  // namespace orvanta
