/*
 * Brings messages to the handlers bound to layers and runs the calls written in scene documents.
 * Deliver runs one handler inside Guarded, which logs its failure and lets the caller go on;
 * Bubble repeats that along a route until a stop's marks end it. Run makes one document call
 * through CallFunction, which may run further ones. Depth and number of calls are bounded, and the
 * end of the outermost Entry frees the dead and resets the count.
 */
#include <stdexcept>
#include <utility>

#include "engine/internal/World.h"

namespace orvanta {
namespace {

// Scenes can bind handlers and define functions that call one another without end.
constexpr int kDeepestNesting = 100;
// Depth alone does not bound the work: functions that each call ten others make 100,000 calls at
// the fifth level.
constexpr int kMostDocumentCalls = 50000;

struct Runaway : std::runtime_error {
  using std::runtime_error::runtime_error;
};

class Nested {
 public:
  explicit Nested(int& depth) : depth_(depth) {
    // Thrown before the count goes up, because the destructor does not run for an object whose
    // constructor threw.
    if (depth_ >= kDeepestNesting) throw Runaway("calls are nested too deeply");
    ++depth_;
  }
  Nested(const Nested&) = delete;
  ~Nested() { --depth_; }

 private:
  int& depth_;
};

// A failure that already says where it happened.
struct CallError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

}  // namespace

World::Entry::~Entry() {
  if (world_.entries == 1) {
    world_.FreeDead();
    world_.documentCalls = 0;
    world_.callsCutOff = false;
    world_.budget.EndEntry();
  }
  // Lowered last, so that an entry made while the dead are freed counts as an inner one and does
  // not free them again.
  --world_.entries;
}

void World::FreeDead() {
  // A destructor may delete further layers.
  while (!deadNodes.empty() || !deadData.empty()) {
    // Takes the list away first, since freeing a node may add to deadNodes during the loop.
    for (const NodePtr& node : std::exchange(deadNodes, {})) node->Free();
    std::exchange(deadData, {}).clear();
  }
}

bool World::Guarded(const LayerRef& self, const std::function<void()>& work) {
  LayerRef outer = std::exchange(receiver, self);
  bool succeeded = true;
  try {
    // Inside the try, so that nesting too deep ends this handler and not its caller.
    const Nested nested(nesting);
    work();
  } catch (const CallError& error) {
    log.Print(Format("Error: %s", error.what()));
    succeeded = false;
  } catch (const std::exception& error) {
    // At the bottom of a runaway every handler fails alike.
    const bool repeated = dynamic_cast<const Runaway*>(&error) && std::exchange(callsCutOff, true);
    if (!repeated)
      log.Print(Format("Error: Error occurred while executing event handler - %s", error.what()));
    succeeded = false;
  }
  receiver = std::move(outer);
  return succeeded;
}

Marks World::Deliver(const LayerRef& layer, MessageId id, const MessageArgs& args, bool fromChild,
                     int releaseKind) {
  const auto* binding = layer && !closing ? layer.node()->FindBinding(id) : nullptr;
  if (!binding) return {};
  // The binding's flags give the marks to start from, and these are the answer when there is no
  // function to run.
  Marks marks{(binding->flag & kRecycle) != 0, (binding->flag & kStopsHere) == 0};
  if (!binding->handler || !binding->handler->function) return marks;

  // Copies: the handler may rebind the message, load its scene again or drop what the references point into.
  const HandlerFunction function = binding->handler->function;
  const LayerRef self = layer;
  const MessageArgs arguments = args;
  CurrentEvent outer =
      std::exchange(event, {id, arguments, fromChild, releaseKind, marks.recycle, marks.notifyParent});
  Guarded(self, [&] { function(self, arguments); });
  // The handler changes its marks through `event`, so they are read before the outer event is put
  // back.
  marks = {event.recycle, event.notifyParent};
  event = std::move(outer);

  // Waits until no handler or call is running any more.
  if (nesting == 0) dragDrop.SendStart();
  return marks;
}

void World::Bubble(const LayerRef& layer, MessageId id, const MessageArgs& args) {
  const Route route = RouteFrom(layer);
  for (const LayerRef& stop : route) {
    // The stops are compared by address: each one after the first is told that the message comes
    // from a child.
    if (!Deliver(stop, id, args, &stop != &route.front()).notifyParent) break;
  }
}

Scene* World::FindSceneDefining(std::string_view function) const {
  // The scene of the layer whose handler is running comes first, so scenes may define the same
  // name for themselves.
  if (Node* caller = receiver.node(); caller && caller->scene->functions.contains(function))
    return caller->scene;
  for (const SceneRef& scene : scenes) {
    if (scene && scene.scene()->functions.contains(function)) return scene.scene();
  }
  return nullptr;
}

bool World::CallFunction(std::string_view name, Call& call) {
  const Nested nested(nesting);
  // A registered function wins over one that a scene defines under the same name.
  if (const SceneFunction* function = registry.FindFunction(name)) {
    (*function)(call);
    return true;
  }
  Scene* scene = FindSceneDefining(name);
  if (!scene) return false;
  const auto calls = scene->functions.find(name)->second;
  const LayerRef page = HandleOf(scene->currentPage);
  for (const DocumentCall& inner : *calls) Run(inner, page);
  return true;
}

void World::Run(const DocumentCall& documentCall, const LayerRef& self) {
  // After a cut-off, further calls are skipped silently until the outermost entry ends, except in
  // bundled scenes.
  if (!self || (callsCutOff && !self.node()->scene->bundled)) return;
  try {
    // Once calls are cut off only bundled scenes get here, and the count no longer stops them.
    if (++documentCalls > kMostDocumentCalls && !callsCutOff) throw Runaway("too many calls at once");
    Call call{self, documentCall.arguments};
    if (!CallFunction(documentCall.function, call)) throw std::runtime_error("there is no such function");
  } catch (const CallError&) {
    // It already names the innermost call that failed, so the outer calls pass it on unchanged.
    throw;
  } catch (const std::exception& error) {
    if (dynamic_cast<const Runaway*>(&error)) callsCutOff = true;
    throw CallError(documentCall.where + ": " + documentCall.function + ": " + error.what());
  }
}

}  // namespace orvanta
