/*
 * Runs handlers under guard and answers where a layer belongs. The searches go down through child
 * layers, while IsLayerBelongTo climbs from a scene to the layer that embeds it, and on to that
 * layer's scene.
 */
#include "home/Util.h"

#include <exception>

#include "engine/Engine.h"

namespace orvanta::Util {
namespace {

void CollectWidgets(const LayerRef& base, std::string_view className, std::vector<LayerRef>& found) {
  const std::vector<LayerRef> children = base.GetLayers();
  for (const LayerRef& child : children) {
    if (child.GetClassName() == className) found.push_back(child);
  }
  // A second pass keeps direct children ahead of deeper layers, so FindWidget prefers a direct
  // child. `base` itself is not tested.
  for (const LayerRef& child : children) CollectWidgets(child, className, found);
}

}  // namespace

bool Assert(const Logger& log, bool condition, std::string_view message) {
  if (!condition)
    log.Print(message.empty() ? "Assertion failed" : "Assertion failed : " + std::string(message));
  return condition;
}

bool SafeCall(Engine& engine, const std::function<void()>& function) {
  if (!function) {
    engine.GetLog().Print("Error: Invalid parameter (SafeCall)");
    return false;
  }
  // Set after the function returns, so it stays false when the function throws. It is captured by
  // reference, which requires the handler to run before Dispatch returns.
  bool finished = false;
  engine.Dispatch([&] {
    try {
      function();
      finished = true;
    } catch (const std::exception& failure) {
      engine.GetLog().Print(
          Format("Error: Error occurred while executing event handler - %s", failure.what()));
    }
  });
  return finished;
}

SceneRef GetOwnerScene(const LayerRef& layer) {
  const SceneRef scene = layer.GetOwnerScene();
  // An empty layer has no engine to ask, so it gets the empty scene instead of the current one.
  return scene || !layer ? scene : layer.GetEngine().GetCurrentScene();
}

PageRef GetOwnerPage(const LayerRef& layer) {
  const PageRef page = layer.GetOwnerPage();
  return page || !layer ? page : layer.GetEngine().GetCurrentScene().GetCurrentPage();
}

std::string GetOwnerScenePath(const LayerRef& layer) {
  const SceneRef scene = GetOwnerScene(layer);
  return scene.GetPath() + scene.GetName();
}

bool IsLayerBelongTo(const LayerRef& layer, const SceneRef& scene) {
  // The first step may fall back to the current scene, so a layer without a scene counts as part
  // of that one.
  for (SceneRef owner = GetOwnerScene(layer); owner; owner = owner.GetInlineLayer().GetOwnerScene()) {
    if (owner == scene) return true;
  }
  return false;
}

std::vector<LayerRef> FindWidgets(const LayerRef& base, std::string_view className) {
  std::vector<LayerRef> found;
  // An empty name finds nothing, rather than the layers whose class name is empty.
  if (!className.empty()) CollectWidgets(base, className, found);
  return found;
}

LayerRef FindWidget(const LayerRef& base, std::string_view className) {
  const std::vector<LayerRef> found = FindWidgets(base, className);
  return found.empty() ? LayerRef() : found.front();
}

}  // namespace orvanta::Util
