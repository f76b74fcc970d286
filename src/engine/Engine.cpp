/*
 * Puts the engine's public interface over one World, which holds the scenes, services, touch,
 * focus and drag state. Touch and key events open an Input for as long as their handlers run and
 * then go to the touch or focus part. Frame moves the world on, while Draw paints it into a list
 * and hands that to the renderer. Most other methods read or set a part of the World directly.
 */
#include "engine/Engine.h"

#include <algorithm>
#include <utility>

#include "engine/TimeSource.h"
#include "engine/internal/World.h"

namespace orvanta {
namespace {

// One input event: it wakes the engine, and what its handlers delete is freed when it ends.
class Input : World::Entry {
 public:
  explicit Input(World& world) : Entry(world) { world.Wake(); }
};

void SendToCurrentPages(World& world, MessageId id) {
  // Walks a copy of the list, because a handler may load or unload scenes and so change the
  // original.
  for (const SceneRef& scene : std::vector(world.scenes)) world.Deliver(scene.GetCurrentPage(), id);
}

}  // namespace

World::World(Engine& engine, Media& media, const TimeSource& time, EngineOptions options)
    : engine(engine),
      media(media),
      time(time),
      designTime(options.designTime),
      random(options.randomSeed),
      paths(options.bundledRoot) {}

Engine::Engine(Media& media, const TimeSource& time, EngineOptions options)
    : world_(std::make_unique<World>(*this, media, time, std::move(options))) {}

Engine::~Engine() {
  // Set before anything is torn down, so that code which runs during the unloading can tell.
  world_->closing = true;
  if (world_->mainScene) world_->mainScene->Unload();
  // Tasks still waiting are dropped without being run, which also releases what they captured.
  world_->posted.clear();
  world_->FreeDead();
  // The list is emptied before the services die, so a service whose destructor looks up another
  // finds none instead of reading a vector that is being cleared.
  std::exchange(world_->services, {}).clear();
}

Registry& Engine::GetRegistry() { return world_->registry; }
Paths& Engine::GetPaths() { return world_->paths; }
Media& Engine::GetMedia() { return world_->media; }
Logger& Engine::GetLog() { return world_->log; }
bool Engine::IsDesignTime() const { return world_->designTime; }
double Engine::Now() const { return world_->time.Now(); }
std::tm Engine::LocalTime() const { return world_->time.LocalTime(); }
// Both ends can come up: for 1 and 6 the remainder is 0 to 5 and the result 1 to 6. When high is
// below low, the range shrinks to one value and the result is low.
int Engine::Random(int low, int high) { return low + world_->random() % (std::max(low, high) - low + 1); }

// Matches the exact type only, so a service stored under a derived type is not found under its
// base. The World keeps ownership, and the caller must cast back to the type it asked for.
void* Engine::FindService(const std::type_info& type) const {
  for (const auto& [known, service] : world_->services) {
    if (*known == type) return service.get();
  }
  return nullptr;
}

void Engine::SetService(const std::type_info& type, std::shared_ptr<void> service) {
  // Drops the former service of the type first, so there is at most one for each type.
  std::erase_if(world_->services, [&](const auto& known) { return *known.first == type; });
  world_->services.emplace_back(&type, std::move(service));
}

SceneRef Engine::LoadMainScene(const std::string& path) {
  const Input input(*world_);
  LoadScene(*world_, nullptr, path);
  return GetMainScene();
}

SceneRef Engine::GetMainScene() const { return SceneRef(world_->mainScene); }
// While a message is being handled this is the receiver's scene, which need not be the main one.
SceneRef Engine::GetCurrentScene() const {
  return world_->receiver ? world_->receiver.GetOwnerScene() : GetMainScene();
}
void Engine::SetDisplayScale(Vec2 scale) { world_->displayScale = scale; }
std::vector<LayerRef> Engine::GetShownLayers() { return ShownLayers(*world_); }

void Engine::SetDisplayDirection(MessageId direction) {
  const Input input(*world_);
  // Every current page gets one message before any gets the next, so all have left the old display
  // state before the new direction is announced.
  for (MessageId id : {ON_DISPLAY_EXIT, direction, ON_DISPLAY_DIR_CHANGED}) SendToCurrentPages(*world_, id);
  for (const SceneRef& scene : std::vector(world_->scenes)) {
    // A handler may have unloaded this scene since the list was copied.
    if (!scene) continue;
    for (const NodePtr& node : scene.scene()->CollectNodes()) {
      // The nodes were collected beforehand, and an update of an earlier one may have deleted this
      // one.
      if (!node->alive || !node->object || node->setup.constraints.empty()) continue;
      world_->Guarded(node->Handle(), [&] { node->object->OnPropertyUpdate("Constraints"); });
    }
  }
  // Comes last, so handlers of this message run after the constraints have been updated.
  SendToCurrentPages(*world_, ON_DISPLAY_ENTER);
}

EngineStats Engine::GetStats() const {
  EngineStats stats{.layers = world_->livingNodes, .textures = world_->textures.CountImages()};
  for (const SceneRef& scene : world_->scenes) stats.animations += scene.GetAnimations().size();
  return stats;
}

void Engine::Frame() { world_->RunFrame(); }
// An unseen engine keeps its mark, so the redraw is only put off until it is seen.
bool Engine::NeedsRedraw() const { return world_->needsRedraw && world_->seen; }
bool Engine::IsAsleep() const { return world_->IsAsleep(); }
std::optional<double> Engine::NextWakeTime() const { return world_->NextWakeTime(); }
void Engine::RequestRedraw() { world_->RequestRedraw(); }

void Engine::SetSeen(bool seen) {
  // Repeating the present state does nothing; only the change from unseen to seen asks for a
  // redraw.
  if (std::exchange(world_->seen, seen) == seen) return;
  if (seen) world_->RequestRedraw();
}

bool Engine::IsSeen() const { return world_->seen; }

// With thousands of apps a refresh follows every reading of their folders, which mostly changes nothing.
void Engine::RefreshIcons() {
  if (world_->textures.RefreshIcons()) world_->RequestRedraw();
}
void Engine::Wake() { world_->Wake(); }

void Engine::Draw(Renderer& renderer) {
  Paint(*world_, world_->drawList);
  // Cleared after painting and before the renderer runs, so a request made while the renderer
  // draws still counts for the next frame. One made during Paint does not.
  world_->needsRedraw = false;
  // The renderer gets a reference to the World's own list, which the next Draw paints anew, so it
  // must copy what it wants to keep.
  renderer.Draw(world_->drawList);
}

// The task does not run here; waking the engine keeps it from sleeping on with the task waiting.
void Engine::Post(std::function<void()> task) {
  world_->posted.push_back(std::move(task));
  Wake();
}

// Unlike Post, this runs the work before it returns, on behalf of the layer whose message is being
// handled, if there is one.
bool Engine::Dispatch(const std::function<void()>& work) {
  const Input input(*world_);
  return world_->Guarded(world_->receiver, work);
}

void Engine::Press(Vec2 point) {
  const Input input(*world_);
  world_->touch.Press(ScreenToWorld(point));
}

void Engine::Move(Vec2 point) {
  // Returns before the Input is made, so a pointer that moves without pressing does not wake the
  // engine.
  if (!IsTouching()) return;
  const Input input(*world_);
  world_->touch.Move(ScreenToWorld(point));
}

void Engine::Release() {
  const Input input(*world_);
  world_->touch.Release();
}

void Engine::CancelTouch() {
  const Input input(*world_);
  world_->touch.Cancel();
}

void Engine::KeyDown(int key) {
  const Input input(*world_);
  world_->focus.KeyDown(key);
}

void Engine::KeyUp(int key) {
  const Input input(*world_);
  world_->focus.KeyUp(key);
}

void Engine::Type(const std::string& text) {
  const Input input(*world_);
  world_->focus.Type(text);
}

void Engine::Compose(const std::string& text) {
  const Input input(*world_);
  world_->focus.Compose(text);
}

// Opens no Input of its own, unlike the other touch events.
void Engine::SecondFingerDown() { world_->touch.SecondFingerDown(); }
bool Engine::IsCancellingTouch() const { return world_->touch.IsCancelling(); }
bool Engine::IsTouching() const { return world_->touch.IsDown(); }
void Engine::SetTouchPreview(TouchPreview preview) { world_->touch.preview = std::move(preview); }
bool Engine::GetTouchBounding() const { return world_->touch.bounded; }
void Engine::SetTouchBounding(bool bounded) { world_->touch.bounded = bounded; }

CurrentEvent& Engine::GetCurrentEvent() { return world_->event; }
bool Engine::CallFunction(std::string_view name, Call& call) { return world_->CallFunction(name, call); }

bool Engine::HasFunction(std::string_view name) const {
  // Functions that the application registered are looked up first, then those that a scene
  // defines.
  return world_->registry.FindFunction(name) || world_->FindSceneDefining(name);
}

bool Engine::SetDraggingObject(const LayerRef& layer) { return world_->dragDrop.Begin(layer); }
LayerRef Engine::GetDraggingObject() const { return world_->dragDrop.Item(); }
LayerRef Engine::FindNextDropTarget(const LayerRef& target) { return world_->dragDrop.NextTarget(target); }

LayerRef Engine::GetFocusLayer() const { return world_->focus.Layer(); }
LayerRef Engine::ActivateFocusGroup(const std::string& group) { return world_->focus.ActivateGroup(group); }
void Engine::Highlight(const LayerRef& layer) { world_->focus.Highlight(layer); }
void Engine::ResetHighlight() { world_->focus.ResetHighlight(); }
bool Engine::GetEventLock() const { return world_->focus.locked; }
void Engine::SetEventLock(bool locked) { world_->focus.locked = locked; }
bool Engine::IsNewInputMethod() const { return world_->focus.newInputMethod; }
void Engine::SetNewInputMethod(bool on) { world_->focus.newInputMethod = on; }
void Engine::FlushInputMethod() { world_->focus.FlushComposition(); }
void Engine::ClearInputMethod() { world_->focus.ClearComposition(); }
void Engine::SetInputMethodReset(std::function<void()> reset) {
  world_->focus.resetInputMethod = std::move(reset);
}

bool Engine::WantsTextInput() const { return world_->focus.TakesText(); }

}  // namespace orvanta
