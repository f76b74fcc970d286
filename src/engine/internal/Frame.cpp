/*
 * Runs one frame of the world in a fixed order: posted tasks, show messages, timers, touch, drag,
 * update handlers, animations, movements and layouts. A sleeping world skips the frame unless a
 * timer or long press is due. Handlers may add or remove layers as they run, so the lists are
 * swapped out or checked again during the walk.
 */
#include <algorithm>
#include <utility>

#include "engine/TimeSource.h"
#include "engine/internal/CellLayoutState.h"
#include "engine/internal/Movement.h"
#include "engine/internal/World.h"

namespace orvanta {
namespace {

constexpr float kFrameTimeAfterSleep = 1 / 60.0f;

// Drops the layers that no longer belong in the list and visits the others. Those added meanwhile wait a
// frame.
template <class Belongs, class Visit>
void ForEachListed(std::vector<LayerRef>& layers, Belongs belongs, Visit visit) {
  std::erase_if(layers, [&](const LayerRef& layer) { return !layer || !belongs(*layer.node()); });
  for (std::size_t i = 0, count = layers.size(); i < count; ++i) {
    // Checked again, because an earlier visit may have destroyed the layer or changed it.
    if (Node* node = layers[i].node(); node && belongs(*node)) visit(*node);
  }
}

void SendShows(World& world) {
  for (const LayerRef& page : std::exchange(world.pagesToShow, {})) {
    // The page may have gone or been replaced since its show was requested.
    if (!page || page.node()->scene->currentPage != page.node()) continue;
    std::vector<NodePtr> nodes;
    if (Node* master = page.node()->page->master.node()) master->Collect(nodes);
    page.node()->Collect(nodes);
    for (const NodePtr& node : nodes) world.Deliver(LayerRef(node), ON_SHOW);
  }
}

}  // namespace

std::optional<double> World::NextWakeTime() const {
  const std::optional<double> timer = timers.NextDue(), longPress = touch.LongPressTime();
  // An empty optional compares less than any time, so min is used only when both are set.
  return timer && longPress ? std::min(timer, longPress) : timer ? timer : longPress;
}

void World::RunFrame() {
  const double now = time.Now();
  if (IsAsleep()) {
    const std::optional<double> wakeTime = NextWakeTime();
    if (!wakeTime || !IsDue(*wakeTime, now)) return;
  }
  // Milliseconds become seconds: from 1000 to 1020 is 0.02.
  const float frameTime = lastFrameTime ? (now - *lastFrameTime) / 1000 : kFrameTimeAfterSleep;
  const Entry entry(*this);
  ++frame;
  ++idleFrames;

  for (const auto& task : std::exchange(posted, {})) Guarded({}, task);
  SendShows(*this);
  timers.Tick(now);
  touch.Tick(now);
  dragDrop.Tick();
  ForEachListed(
      updated, [](Node& node) { return node.getsUpdates = node.Handles(ON_UPDATE); },
      [&](Node& node) { Deliver(node.Handle(), ON_UPDATE, {.time = frameTime}); });
  animator.Advance(frameTime);
  ForEachListed(
      movements, [](Node& node) { return node.movement != nullptr; },
      [&](Node& node) { node.movement->Advance(frameTime); });
  ForEachListed(
      layouts, [](Node& node) { return node.layout != nullptr; },
      [&](Node& node) { AdvanceLayout(node, frameTime); });

  lastFrameTime = IsAsleep() ? std::nullopt : std::optional(now);
}

}  // namespace orvanta
