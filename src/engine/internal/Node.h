#pragma once

#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/LayerRef.h"
#include "engine/internal/TextLayout.h"

namespace orvanta {

class Movement;
struct CellLayoutState;
struct Handler;
struct ObjectType;
struct Scene;
struct World;

using NodePtr = std::shared_ptr<Node>;
using Attributes = std::vector<std::pair<std::string, std::string>>;

struct Shape {
  enum class Kind { kPlain, kCloth, kParticles };

  Kind kind = Kind::kPlain;
  int columns = 1, rows = 1;
  Vec2 rounding;

  bool operator==(const Shape&) const = default;
};

// What CopyProperties takes over.
struct LayerState {
  Vec3 position, rotation, scale{1, 1, 1}, pivot{0.5f, 0.5f, 0};
  float width = 0, height = 0, roundX = 0, roundY = 0;

  Color color;
  float transparency = 0;
  int inheritance = QV_INHERITANCE_NONE;
  std::optional<bool> fill;
  Texture texture;
  float tileS = 1, tileT = 1;
  int flip = 0, textureState = 0;
  Shape shape;

  bool visible = true, ownVisible = true, doubleSided = false, depth = true, group = false, fbOpt = false;
  bool clipChild = false, clipRender = false;
  float clipTop = 0, clipBottom = 0;

  bool enabled = true, selectable = true, touchableWhileHidden = false;
  bool canDrag = false, canDrop = false, moveByChild = true;
  float selectOffsetX = 0, selectOffsetY = 0;
};

// What a duplicate takes over besides.
struct LayerSetup {
  struct Binding {
    MessageId id;
    const Handler* handler = nullptr;
    int flag = 0;
  };

  std::string name;
  int line = 0;                   // in its scene document
  std::size_t documentBytes = 0;  // of its attributes and constraints there
  std::shared_ptr<const Attributes> documentProperties;
  std::vector<Binding> bindings;
  std::vector<Constraint> constraints;
  int index = -1;
  bool focusable = false;
  std::string focusGroup;
};

struct PageState {
  bool isMaster = false;
  LayerRef master, defaultFocus;
  std::string direction = "PORTRAIT";
  long showFrame = -1;  // the frame of its latest ON_SHOW, sent or still to come
};

// The space that a subtree can draw in or be touched in.
struct Extent {
  Vec3 min, max;
  bool empty = true;

  void Add(Vec3 point);
  void Add(const Box& box);
  void Add(const Extent& other, Vec3 offset = {});
  Vec3 Corner(int index) const;
};

// A layer, page, sub layer or layout object. Handles keep the memory; `alive` says whether it still exists.
struct Node : std::enable_shared_from_this<Node> {
  enum class Kind { kLayer, kPage, kSubLayer, kLayout };

  Node(World& world, Scene& scene, Kind kind);
  ~Node();

  // A new node in no parent, with its script object and its class's bindings. OnCreate has not run.
  static NodePtr Make(Scene& scene, Kind kind, const ObjectType* type);
  void RunOnCreate();

  World& world;
  const int id;
  const Kind kind;
  bool alive = true;
  std::size_t held = 0;  // of the Budget
  Scene* scene;
  const ObjectType* type = nullptr;
  std::unique_ptr<ScriptObject> object;
  std::vector<std::pair<const std::type_info*, std::shared_ptr<void>>> attachments;

  Node* parent = nullptr;
  std::vector<NodePtr> children;
  NodePtr sub;
  std::shared_ptr<Scene> inlineScene;

  LayerState state;
  LayerSetup setup;
  TextState text;
  bool selected = false;
  bool getsUpdates = false;
  std::unique_ptr<PageState> page;
  std::unique_ptr<CellLayoutState> layout;
  std::unique_ptr<Movement> movement;
  // Counts changes of the children's order, geometry and visibility.
  long childrenVersion = 0;

  LayerRef Handle() { return LayerRef(shared_from_this()); }

  // ---- The tree (Node.cpp)
  // The parent; above a page, the inline layer that shows its scene.
  Node* Above() const;
  Node* OwnerPage();
  Node* InlinePage() const;
  bool IsInside(const Node& ancestor) const;
  // In a page on screen, whatever the switches.
  bool IsOnStage() const;
  bool IsShown() const;
  int IndexOf(const Node* child) const;
  Node* FindDescendant(std::string_view name) const;
  // Also in sub layers.
  Node* FindAnywhere(std::string_view name) const;
  // This node and all in it, sub layers included and inline scenes not.
  void Collect(std::vector<NodePtr>& nodes);
  Node& EnsureSub();
  void Insert(Node& child, const Node* before);
  // Takes it out of its parent; its scene keeps it.
  void Detach();
  void Delete();
  // Lets go of everything, once no handler can be running on it.
  void Free();
  NodePtr Duplicate(Scene& into) const;

  // ---- Bindings
  const LayerSetup::Binding* FindBinding(MessageId message) const;
  LayerSetup::Binding& EnsureBinding(MessageId message);
  void Bind(MessageId message, const Handler* handler);
  bool Handles(MessageId message) const;

  // ---- Geometry (NodeGeometry.cpp)
  Box OwnBox() const { return Box::Around({}, {state.width, state.height}); }
  Box TouchBox() const;
  Box ClipBox() const;
  const Transform& Local();
  const Transform& InWorld();
  // The frame that the children's positions are given in: its own, moved by the scrolling.
  Transform ContentInWorld();
  Transform ParentFrame();
  const Extent& ExtentInParent();
  const TextLayout& LaidOutText();
  bool DrawsSurface() const { return state.fill.value_or(bool(state.texture)); }
  void ApplyConstraints();

  // ---- What a change means for the caches and the frame loop
  void LookChanged();
  void ExtentChanged();
  void TextChanged();
  void Moved();
  void Resized();
  void VisibilityChanged();
  void Scrolled();

 private:
  void Unlink();
  void Kill();
  void MoveToScene(Scene& into);
  std::size_t CostOfCopy() const;
  NodePtr Copy(Scene& into, std::vector<NodePtr>& made) const;
  Vec3 ScrollOffset() const;
  const Extent& ChildrenExtent();

  std::optional<Transform> local_;
  Transform inWorld_;
  long inWorldVersion_ = -1;
  std::optional<Extent> extent_, childrenExtent_;
  std::unique_ptr<TextLayout> textLayout_;
};

template <class T>
bool IsUsable(const T&) {
  return true;
}
inline bool IsUsable(float value) { return std::isfinite(value); }
inline bool IsUsable(Vec3 value) { return std::isfinite(value.x + value.y + value.z); }

template <class Part, class NodeType>
auto& PartOf(NodeType& node) {
  if constexpr (std::is_same_v<Part, LayerState>) {
    return node.state;
  } else if constexpr (std::is_same_v<Part, LayerSetup>) {
    return node.setup;
  } else {
    return node.text;
  }
}

// The two halves of every plain operation of a handle. An empty handle reads the default, and writing the
// value that is already there changes nothing.
template <class Part, class T>
const T& Read(const Node* node, T Part::*field) {
  static const Part defaults;
  return (node ? PartOf<Part>(*node) : defaults).*field;
}

template <class Part, class T>
void Write(Node* node, T Part::*field, std::type_identity_t<T> value, void (Node::*changed)() = nullptr) {
  if (!node || !IsUsable(value) || PartOf<Part>(*node).*field == value) return;
  PartOf<Part>(*node).*field = std::move(value);
  if (changed) (node->*changed)();
}

inline LayerRef HandleOf(Node* node) { return node ? node->Handle() : LayerRef(); }

inline const std::string kNoText;

}  // namespace orvanta
