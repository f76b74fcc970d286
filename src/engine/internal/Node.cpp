/*
 * Builds, links, searches, copies and deletes the tree of nodes. Make leaves a new node in its
 * scene's loose map, which owns it until Insert or EnsureSub gives it a parent. Deletion has
 * stages: Delete unloads inline scenes and unlinks the node, Kill marks the subtree dead and
 * queues it in deadNodes, and Free later drops the contents. Binding a handler also registers the
 * node for updates where needed.
 */
#include "engine/internal/Node.h"

#include <algorithm>

#include "engine/internal/CellLayoutState.h"
#include "engine/internal/Movement.h"
#include "engine/internal/World.h"

namespace orvanta {
namespace {

// Trees are walked by recursion, and a list whose rows hold such lists grows one without end.
constexpr int kDeepestLayer = 600;

// Counts through Above, so the layers around an inline scene add to the depth of the nodes in it.
int DepthOf(const Node& node) {
  int depth = 0;
  for (const Node* above = node.Above(); above; above = above->Above()) ++depth;
  return depth;
}

}  // namespace

Node::Node(World& world, Scene& scene, Kind kind)
    : world(world), id(++world.lastId), kind(kind), scene(&scene) {}

Node::~Node() = default;

NodePtr Node::Make(Scene& scene, Kind kind, const ObjectType* type) {
  World& world = scene.world;
  world.budget.Spend(scene, Budget::kPerLayer);
  const NodePtr node = std::make_shared<Node>(world, scene, kind);
  world.budget.Hold(*node, Budget::kPerLayer);
  ++world.livingNodes;
  // The loose map holds the node from here on, so it outlives this function even if the caller
  // drops the result.
  scene.loose[node->id] = node;
  if (kind == Kind::kPage) node->page = std::make_unique<PageState>();

  node->type = type ? type : world.registry.FindType("");
  if (node->type) {
    node->object = node->type->create(node->Handle());
    node->setup.focusable = node->type->focusable;
    for (const auto& [message, handler] : node->type->messages) node->Bind(message, handler);
  }
  return node;
}

void Node::RunOnCreate() {
  if (!alive || !object) return;
  world.Guarded(Handle(), [this] {
    object->OnDisplayUpdate(world.displayScale.x, world.displayScale.y);
    object->OnCreate();
  });
}

// Kill clears the scene pointer, so a dead page must not look there.
Node* Node::Above() const { return page && alive ? scene->inlineLayer : parent; }

// Follows parent rather than Above, so it stops at the page of the node's own scene. A node in a
// detached subtree gets null.
Node* Node::OwnerPage() {
  Node* top = this;
  while (top->parent) top = top->parent;
  return top->page ? top : nullptr;
}

Node* Node::InlinePage() const { return inlineScene ? inlineScene->currentPage : nullptr; }

bool Node::IsInside(const Node& ancestor) const {
  for (const Node* node = this; node; node = node->Above()) {
    if (node == &ancestor) return true;
  }
  return false;
}

// A page counts if it is its scene's current page or the master of that one, and if the scene is
// the main one or its inline layer is itself on stage.
bool Node::IsOnStage() const {
  if (!page) return parent && parent->IsOnStage();
  const Node* current = scene->currentPage;
  if (!current || (this != current && this != current->page->master.node())) return false;
  return scene->inlineLayer ? scene->inlineLayer->IsOnStage() : scene == world.mainScene.get();
}

bool Node::IsShown() const {
  const Node* dragged = world.dragDrop.Item().node();
  for (const Node* node = this; node; node = node->Above()) {
    if (!node->state.visible || !node->state.ownVisible) return false;
    // Switches above a dragged item do not matter, so it stays shown while a layer around it is
    // hidden.
    if (node == dragged) break;
  }
  return IsOnStage();
}

int Node::IndexOf(const Node* child) const {
  if (!child || child->parent != this) return -1;
  // From the end: the child that was added last is the one most often asked for.
  for (int i = children.size() - 1; i >= 0; --i) {
    if (children[i].get() == child) return i;
  }
  return -1;
}

// Direct children come before deeper ones: if the first child contains an "ok" and the second
// child is itself named "ok", the second child is found.
Node* Node::FindDescendant(std::string_view name) const {
  for (const NodePtr& child : children) {
    if (child->setup.name == name) return child.get();
  }
  for (const NodePtr& child : children) {
    if (Node* found = child->FindDescendant(name)) return found;
  }
  return nullptr;
}

Node* Node::FindAnywhere(std::string_view name) const {
  if (Node* found = FindDescendant(name)) return found;
  if (Node* found = sub ? sub->FindAnywhere(name) : nullptr) return found;
  for (const NodePtr& child : children) {
    if (Node* found = child->FindAnywhere(name)) return found;
  }
  return nullptr;
}

// Lists a node before its contents. The shared pointers keep the nodes alive even if the tree
// changes while the list is walked.
void Node::Collect(std::vector<NodePtr>& nodes) {
  nodes.push_back(shared_from_this());
  if (sub) sub->Collect(nodes);
  for (const NodePtr& child : children) child->Collect(nodes);
}

Node& Node::EnsureSub() {
  if (!sub) {
    sub = Make(*scene, Kind::kSubLayer, nullptr);
    // The sub pointer is now the owner. The link is made by hand because Insert accepts just nodes
    // of kind kLayer.
    scene->loose.erase(sub->id);
    sub->parent = this;
  }
  return *sub;
}

// A null before, or one that is not a child here, appends. Inserting an ancestor is refused, as it
// would close a loop that the recursive walks never leave.
void Node::Insert(Node& child, const Node* before) {
  if (child.kind != Kind::kLayer || &child == before || IsInside(child)) return;
  if (DepthOf(*this) > kDeepestLayer) return world.log.Print("Error: layers are nested too deeply");
  // Unlink may drop the last other reference to the child.
  const NodePtr keep = child.shared_from_this();
  child.Unlink();
  child.MoveToScene(*scene);

  // Looked up after Unlink, as removing the child can shift its siblings: moving A before C in A,
  // B, C finds C at 1 and gives B, A, C.
  int index = IndexOf(before);
  if (index < 0) index = children.size();
  children.insert(children.begin() + index, keep);
  child.parent = this;
  if (layout) layout->ChildAdded(index, child);
  child.Moved();
}

// Can release the owning pointer, so callers hold one of their own. A node without a parent is
// taken off the loose map instead, which needs the scene it is still in.
void Node::Unlink() {
  if (!parent) {
    scene->loose.erase(id);
    return;
  }
  // Must run while parent is set, so that the old parent's version and extents are refreshed too.
  Moved();
  Node& former = *std::exchange(parent, nullptr);
  if (kind == Kind::kSubLayer) {
    former.sub.reset();
  } else if (kind == Kind::kLayout) {
    former.layout.reset();
  } else {
    // Searches from the end. The base of a reverse iterator lies one past its element, hence the -
    // 1.
    const auto place =
        std::find(former.children.rbegin(), former.children.rend(), shared_from_this()).base() - 1;
    if (former.layout) former.layout->ChildRemoved(place - former.children.begin());
    former.children.erase(place);
  }
}

void Node::MoveToScene(Scene& into) {
  if (scene == &into) return;
  std::vector<NodePtr> nodes;
  Collect(nodes);
  for (const NodePtr& node : nodes) {
    node->scene = &into;
    // Collect does not list layout objects, so they are switched here.
    if (node->layout) node->layout->object->scene = &into;
  }
}

void Node::Detach() {
  const NodePtr keep = shared_from_this();
  Unlink();
  scene->loose[id] = keep;
}

void Node::Delete() {
  if (!alive) return;
  // Unlink and the handlers may give up the other references to this node.
  const NodePtr keep = shared_from_this();
  // First, while the tree is still whole: unloading a scene runs its handlers.
  std::vector<NodePtr> nodes;
  Collect(nodes);
  for (const NodePtr& node : nodes) {
    if (node->inlineScene) node->inlineScene->Unload();
  }
  // A handler run by an unload may have deleted this node already.
  if (!alive) return;
  Unlink();
  Kill();
}

// Takes the whole subtree with it. Being marked dead first makes a nested call return at once, and
// the exchanges empty the links before the parts are killed. The object and state stay until Free.
void Node::Kill() {
  if (!alive) return;
  alive = false;
  parent = nullptr;
  --world.livingNodes;
  world.budget.Release(*this);
  world.deadNodes.push_back(shared_from_this());
  if (inlineScene) inlineScene->Unload();
  if (layout) layout->object->Kill();
  if (sub) std::exchange(sub, nullptr)->Kill();
  for (const NodePtr& child : std::exchange(children, {})) child->Kill();
  scene = nullptr;
}

void Node::Free() {
  object.reset();
  // Moved out first, so the list is already empty while the attachments are destroyed.
  std::exchange(attachments, {}).clear();
  layout.reset();
  movement.reset();
  page.reset();
  textLayout_.reset();
  state = {};
  setup = {};
  text = {};
}

// Has to match what Copy and Make spend, since Duplicate asks for this sum beforehand.
std::size_t Node::CostOfCopy() const {
  std::size_t cost = Budget::kPerLayer + setup.documentBytes * Budget::kPerDocumentByte;
  if (sub) cost += sub->CostOfCopy();
  if (layout) cost += layout->object->CostOfCopy();
  for (const NodePtr& child : children) cost += child->CostOfCopy();
  return cost;
}

NodePtr Node::Duplicate(Scene& into) const {
  // Asked for at once, so that no half of a copy is left behind.
  world.budget.Require(into, CostOfCopy());
  std::vector<NodePtr> made;
  const NodePtr copy = Copy(into, made);
  // OnCreate waits until the whole copy stands. Copy lists a node after its contents, so children
  // run before their parents.
  for (const NodePtr& node : made) node->RunOnCreate();
  return copy;
}

// A copied page or sub layer becomes an ordinary layer, and a page's type is not passed on. Each
// part is made loose and then inserted into its copied parent.
NodePtr Node::Copy(Scene& into, std::vector<NodePtr>& made) const {
  const NodePtr copy = Make(into, kind == Kind::kLayout ? kind : Kind::kLayer, page ? nullptr : type);
  world.budget.Spend(into, setup.documentBytes * Budget::kPerDocumentByte);
  world.budget.Hold(*copy, setup.documentBytes * Budget::kPerDocumentByte);
  copy->state = state;
  // Replaces the bindings that Make took from the type with those of the source.
  copy->setup = setup;
  copy->text = text;
  // The handler came along with the setup, but the world's list of updated nodes has to be told
  // through Bind.
  if (const auto* update = FindBinding(ON_UPDATE)) copy->Bind(ON_UPDATE, update->handler);
  if (setup.documentProperties && copy->object) {
    for (const auto& [name, value] : *setup.documentProperties) copy->object->StoreProperty(name, value);
  }

  if (sub) {
    copy->EnsureSub().state = sub->state;
    for (const NodePtr& part : sub->children) copy->sub->Insert(*part->Copy(into, made), nullptr);
  }
  for (const NodePtr& child : children) copy->Insert(*child->Copy(into, made), nullptr);
  // Copies the settings alone: the new layer starts at offset 0, at rest and without a buffer.
  if (movement) Movement::Enable(*copy).settings = movement->settings;
  if (layout) AttachLayout(*copy, layout->object->Copy(into, made), layout->settings);
  made.push_back(copy);
  return copy;
}

// The pointer leads into the vector and is good until a binding is added.
const LayerSetup::Binding* Node::FindBinding(MessageId message) const {
  for (const LayerSetup::Binding& binding : setup.bindings) {
    if (binding.id == message) return &binding;
  }
  return nullptr;
}

LayerSetup::Binding& Node::EnsureBinding(MessageId message) {
  const LayerSetup::Binding* found = FindBinding(message);
  return found ? setup.bindings[found - setup.bindings.data()]
               : setup.bindings.emplace_back(LayerSetup::Binding{message});
}

// A null handler keeps the entry but makes Handles answer false.
void Node::Bind(MessageId message, const Handler* handler) {
  EnsureBinding(message).handler = handler;
  // LaidOutText sets text differently when ON_CHAR is handled, so the cached layout is dropped.
  if (message == ON_CHAR) TextChanged();
  if (message != ON_UPDATE || !handler) return;
  // The flag keeps the node from being listed twice when its handler is replaced.
  if (!std::exchange(getsUpdates, true)) world.updated.push_back(Handle());
  world.Wake();
}

bool Node::Handles(MessageId message) const {
  const LayerSetup::Binding* binding = FindBinding(message);
  return binding && binding->handler;
}

}  // namespace orvanta
