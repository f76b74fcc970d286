/*
 * Reads a scene document into nodes, animations and message handlers, all within the constructor.
 * ForEachChild drives the recursion: it splices in included pieces, enforces the limits and hands
 * each other element to the visitor of its parent. Opened documents are charged to the world's
 * budget and summed in cost_. Track targets wait in tracks_ until their page is complete, while
 * objects, calls and autoplay are left for the caller to act on. A bad element ends the build by
 * an exception.
 */
#include "engine/internal/SceneBuilder.h"

#include <algorithm>

#include "engine/Encoding.h"
#include "engine/internal/CellLayoutState.h"
#include "engine/internal/Constraints.h"
#include "engine/internal/World.h"

namespace orvanta {
namespace {

// Both limits hold across included pieces, because the counters belong to the builder and not to a
// document.
constexpr int kDeepestElement = 64;
constexpr int kMostElements = 20000;

[[noreturn]] void FailMisplaced(const Element& element) {
  element.Fail("<" + std::string(element.Tag()) + "> is no class, or cannot stand here");
}

DocumentCall ReadCall(Element& element) {
  if (element.Tag() != "call") FailMisplaced(element);
  // Taken before TakeRest, which would otherwise count the function name among the arguments.
  std::string function = element.Require("function");
  return {element.Where(), std::move(function), element.TakeRest()};
}

void ReadConstraint(Element& element, Node& node) {
  Constraint constraint{element.Require("anchor")};
  // Without a targetAnchor the constraint joins equal anchors on both sides.
  constraint.targetAnchor = element.TakeText("targetAnchor").value_or(constraint.selfAnchor);
  element.Take("target", constraint.target);
  element.Take("offset", constraint.offset);
  element.Finish();
  if (!FindAnchor(constraint.selfAnchor)) element.FailValue("anchor", constraint.selfAnchor);
  if (!FindAnchor(constraint.targetAnchor)) element.FailValue("targetAnchor", constraint.targetAnchor);
  // The size must be added before the move on the next line, which may leave the target string
  // empty.
  node.setup.documentBytes += sizeof constraint + constraint.target.size();
  node.setup.constraints.push_back(std::move(constraint));
}

Animated ReadAnimatedProperty(Element& element) {
  // The position in this list is cast to the enum, so the names must keep the order of its values:
  // "Scale" gives 2.
  constexpr std::string_view kNames[] = {"Position", "Rotation", "Scale", "Transparency", "Visible", "Color"};
  const std::string name = element.Require("property");
  const auto found = std::find(std::begin(kNames), std::end(kNames), name);
  if (found == std::end(kNames)) element.FailValue("property", name);
  return static_cast<Animated>(found - kNames);
}

bool ParseKeyValue(const std::string& text, Animated property, Vec3& value) {
  // Single-number properties use x alone and leave y and z as the caller set them.
  if (property == Animated::kTransparency || property == Animated::kVisible) return ParseValue(text, value.x);
  if (property != Animated::kColor) return ParseValue(text, value);
  Color color;
  const bool parsed = ParseValue(text, color);
  value = {float(color.r), float(color.g), float(color.b)};
  return parsed;
}

Key ReadKey(Element& element, Animated property) {
  if (element.Tag() != "key") FailMisplaced(element);
  // Scale starts with a z of 1, so that a value which leaves z alone does not flatten the layer.
  Key key{.value = {0, 0, property == Animated::kScale ? 1.0f : 0.0f}};
  element.Take("time", key.time);
  const std::string value = element.Require("value");
  if (!ParseKeyValue(value, property, key.value)) element.FailValue("value", value);
  int kind = 1;
  element.Take("kind", kind);
  // Checked before the cast, so that only 0, 1 and 2 become an Interpolation. A key without a kind
  // gets 1.
  if (kind < 0 || kind > 2) element.FailValue("kind", ValueText(kind));
  key.kind = static_cast<Interpolation>(kind);
  element.Finish();
  return key;
}

}  // namespace

// The scene's own file starts the list of open files, so a piece that includes the scene again is
// caught like any other cycle.
SceneBuilder::SceneBuilder(Scene& scene) : scene_(scene), world_(scene.world), including_{scene.file} {
  Spend(Budget::kPerScene);
  const Document document = Open(scene.file);
  Element root = document.Root("scene");
  root.Take("name", scene.name);
  // Must be known before the children are read, because ReadPage copies it into each page.
  root.Take("size", scene.size);
  root.Finish();
  ForEachChild(root, [this](Element& element) { ReadSceneChild(element); });
  // Must come before pages.front() below, which needs at least one page.
  if (scene.Handle().GetPages().empty()) root.Fail("the scene has no page");
  world_.budget.Hold(*scene.pages.front(), cost_);
}

void SceneBuilder::Spend(std::size_t cost) {
  // May throw, and then cost_ keeps only what the budget has accepted.
  world_.budget.Spend(scene_, cost);
  cost_ += cost;
}

Document SceneBuilder::Open(const std::string& file) {
  // Pieces are charged by their size like the scene itself, and a piece included twice is paid for
  // twice.
  return Document(file, [this](std::size_t size) { Spend(size * Budget::kPerDocumentByte); });
}

void SceneBuilder::ForEachChild(const Element& parent, const std::function<void(Element&)>& visit) {
  // Each nested call adds a level, and so does an include. The children at level 64 are still
  // read, and those at level 65 fail. The counter is not restored after an exception, since that
  // ends the build.
  if (++depth_ > kDeepestElement)
    parent.Fail(Format("elements are nested more than %d deep", kDeepestElement));
  for (Element& child : parent.Children()) {
    // Counts the include elements themselves as well as what they bring in.
    if (++elements_ > kMostElements) child.Fail(Format("the scene has more than %d elements", kMostElements));
    if (child.Tag() == "include") {
      Include(child, visit);
    } else {
      visit(child);
    }
  }
  --depth_;
}

void SceneBuilder::Include(Element& element, const std::function<void(Element&)>& visit) {
  const std::string path = element.Require("src");
  element.Finish();
  // Stands for the case where the path resolves but the file is already open; Resolve gets the
  // same string for its own reason.
  std::string why = "it includes itself";
  // Paths are resolved against the scene's file, even when the include stands in a nested piece.
  const std::optional<std::string> file = world_.paths.Resolve(path, scene_.file, &why);
  if (!file || std::count(including_.begin(), including_.end(), *file)) {
    element.Fail("cannot include \"" + Cp949ToUtf8(path) + "\": " + why);
  }
  const Document piece = Open(*file);
  // Works as a stack of the files being read. A piece that leads back to itself is refused, while
  // two includes of it side by side are allowed because the first is popped again.
  including_.push_back(*file);
  // The visitor of the including element is passed on, so a piece may hold just what could stand
  // in its place.
  ForEachChild(piece.Root("piece"), visit);
  including_.pop_back();
}

void SceneBuilder::ReadSceneChild(Element& element) {
  if (element.Tag() == "page" || element.Tag() == "master") {
    ReadPage(element);
  } else if (element.Tag() == "block") {
    scene_.blocks.push_back(ReadLayer(element, nullptr, nullptr).Handle());
  } else if (element.Tag() == "function") {
    // A later function of the same name replaces the earlier one.
    scene_.functions[element.Require("name")] = ReadCalls(element);
    element.Finish();
  } else {
    FailMisplaced(element);
  }
}

void SceneBuilder::ReadPage(Element& element) {
  const bool isMaster = element.Tag() == "master";
  const NodePtr page =
      Node::Make(scene_, Node::Kind::kPage, isMaster ? nullptr : world_.registry.FindType("Page"));
  // Pages are owned by the pages list, so the new node must not stay among the loose layers.
  scene_.loose.erase(page->id);
  scene_.pages.push_back(page);
  page->page->isMaster = isMaster;
  // The scene size goes in before the attributes are read, so that it acts as a default.
  page->state.width = scene_.size.x;
  page->state.height = scene_.size.y;

  const std::optional<std::string> focus = element.TakeText("focus");
  ReadLayerAttributes(element, *page);
  ForEachChild(element, [&](Element& child) {
    child.Tag() == "animation" ? ReadAnimation(child, *page) : ReadLayerChild(child, *page);
  });
  // Waits until all children exist, so that a track may name a layer that stands further down. The
  // default focus is looked up here for the same reason.
  BindTracks(*page);
  if (focus) {
    page->page->defaultFocus = page->Handle().FindNode(*focus);
    if (!page->page->defaultFocus) element.FailValue("focus", *focus);
    page->page->defaultFocus.SetFocusable(true);
  }
  objects.push_back(page);
}

Node& SceneBuilder::ReadLayer(Element& element, const ObjectType* type, Node* parent) {
  const NodePtr node = Node::Make(scene_, Node::Kind::kLayer, type);
  if (parent) parent->Insert(*node, nullptr);
  ReadLayerAttributes(element, *node);
  ForEachChild(element, [&](Element& child) { ReadLayerChild(child, *node); });
  // Added after its children, which gives the order the caller relies on. The entry also keeps the
  // node alive for the returned reference.
  objects.push_back(node);
  return *node;
}

void SceneBuilder::ReadLayerChild(Element& element, Node& node) {
  const std::string_view tag = element.Tag();
  if (tag == "layer") {
    ReadLayer(element, nullptr, &node);
  } else if (tag == "sub" && node.kind == Node::Kind::kLayer) {
    element.Finish();
    // The sub node is asked for once per child, so an empty element does not create one.
    ForEachChild(element, [&](Element& child) { ReadLayerChild(child, node.EnsureSub()); });
  } else if (tag == "layout") {
    ReadLayout(element, node);
  } else if (tag == "constraint") {
    ReadConstraint(element, node);
  } else if (tag == "on") {
    ReadBinding(element, node);
  } else if (tag == "call") {
    calls.emplace_back(node.Handle(), ReadCall(element));
  } else if (const ObjectType* type = world_.registry.FindType(tag); type && tag != "Page") {
    ReadLayer(element, type, &node);
  } else {
    FailMisplaced(element);
  }
}

void SceneBuilder::ReadLayout(Element& element, Node& node) {
  const std::string className = element.Require("class");
  const ObjectType* type = world_.registry.FindType(className);
  const NodePtr object = Node::Make(scene_, Node::Kind::kLayout, type);
  // Catches unknown classes and classes that are no layout alike.
  if (!object->Handle().As<LayoutDelegate>()) element.FailValue("class", className);

  // The walk over the stage ranks children at equal depth by their pose when this is set.
  CellLayoutSettings settings{.followsFinger = true};
  element.Take("rows", settings.rows);
  element.Take("columns", settings.columns);
  element.Take("speed", settings.speed);
  if (Vec2 cell; element.Take("cell", cell)) settings.cellWidth = cell.x, settings.cellHeight = cell.y;
  ReadLayerAttributes(element, *object);
  AttachLayout(node, object, settings);
  objects.push_back(object);
}

void SceneBuilder::ReadBinding(Element& element, Node& node) {
  const std::string name = element.Require("message");
  const std::optional<MessageId> message = FindMessage(name);
  if (!message || message == ON_CANCEL_TOUCH) element.FailValue("message", name);
  const LayerRef layer = node.Handle();
  if (const auto handler = element.TakeText("handler")) layer.SetEventHandler(*message, *handler);
  if (int flag = 0; element.Take("flag", flag)) layer.SetEventFlag(*message, flag);
  const std::optional<std::string> key = element.TakeText("key");
  if (key && *key != "OK" && *key != "CANCEL") element.FailValue("key", *key);
  element.Finish();

  const std::shared_ptr<const DocumentCalls> bound = ReadCalls(element);
  // An element without calls may still have set a handler or a flag above.
  if (bound->empty()) return;
  // The calls become a handler like any other, named after their place, so that classes can hook it.
  const auto bind = [&](MessageId id, std::optional<int> onlyKey) {
    // The handler found here is captured and run before the document's calls, so binding adds to
    // the behavior of a class instead of replacing it.
    const std::string former = layer.GetEventHandler(id);
    // One element can bind two handlers, and an included one can serve several classes, so both go
    // into the name. Offset 340 in a Button gives an ending of +340/Button, or +340/Button/key for
    // the key.
    const std::string handler = Format("%s+%td/%s%s", element.Where().c_str(), element.Offset(),
                                       layer.GetClassName().c_str(), onlyKey ? "/key" : "");
    world_.registry.AddHandler(
        handler, [&world = world_, former, bound, onlyKey](const LayerRef& self, const MessageArgs& args) {
          self.CallHandler(former, args);
          // Comes after the former handler, which must see every key and not just the bound one.
          if (onlyKey && args.number != *onlyKey) return;
          for (const DocumentCall& call : *bound) world.Run(call, self);
        });
    layer.SetEventHandler(id, handler);
  };
  // With a key, ON_KEY_DOWN is bound once and filtered. Another message is bound unfiltered, and
  // the key is bound in addition.
  if (!key || *message != ON_KEY_DOWN) bind(*message, std::nullopt);
  if (key) bind(ON_KEY_DOWN, *key == "OK" ? KeyDown_Ok : KeyDown_Cancle);
}

std::shared_ptr<const DocumentCalls> SceneBuilder::ReadCalls(const Element& parent) {
  auto list = std::make_shared<DocumentCalls>();
  ForEachChild(parent, [&](Element& child) { list->push_back(ReadCall(child)); });
  return list;
}

void SceneBuilder::ReadAnimation(Element& element, Node& page) {
  const AnimationRef handle =
      scene_.Handle().CreateAnimation(element.Require("name"), PageRef(page.Handle()));
  Animation& animation = *handle.animation();
  if (float stop = 0; element.Take("stop", stop)) handle.SetStopTime(stop);
  element.Take("playTime", animation.playTime);
  element.Take("loop", animation.loop);
  element.Take("reverse", animation.reverse);
  // Only noted here, since playback has to wait until the scene is in place.
  if (bool play = false; element.Take("autoplay", play) && play) autoplay.push_back(handle);
  element.Finish();
  ForEachChild(element, [&](Element& child) { ReadTrack(child, handle); });
}

void SceneBuilder::ReadTrack(Element& element, const AnimationRef& animation) {
  if (element.Tag() != "track") FailMisplaced(element);
  // The track count before AddTrack is the index that the new track will get, so the first track
  // is stored with 0. It is added below without a layer, and BindTracks supplies that.
  tracks_.push_back({element.Where(), element.Require("layer"), animation, animation.GetTrackCount()});
  const Animated property = ReadAnimatedProperty(element);
  element.Finish();
  std::vector<Key> keys;
  ForEachChild(element, [&](Element& child) { keys.push_back(ReadKey(child, property)); });
  animation.AddTrack({}, property, std::move(keys));
}

void SceneBuilder::BindTracks(Node& page) {
  // Empties the list for the next page, so layer names are looked up only in the page that holds
  // the animation.
  for (const PendingTrack& track : std::exchange(tracks_, {})) {
    const LayerRef layer = page.Handle().FindNode(track.layer);
    if (!layer)
      throw DocumentError(track.where + ": the page has no layer \"" + Cp949ToUtf8(track.layer) + "\"");
    track.animation.BindTrack(track.index, layer);
  }
}

}  // namespace orvanta
