/*
 * Replaces the main scene, or the scene inside a layer, with one built from a file. LoadScene
 * unloads what is there, finds the file, builds the scene, installs it and starts its scripts. An
 * error while building or starting is logged and the new scene unloaded. Some failures also mark
 * the enclosing scenes still being created as spoilt, and Start unloads those.
 */
#include "engine/internal/SceneBuilder.h"
#include "engine/internal/World.h"

namespace orvanta {
namespace {

constexpr int kDeepestScene = 8;

// Why the file cannot be one more scene inside the layer's; null when it can.
const char* NestingFault(const Node* layer, const std::string& file) {
  int depth = 0;
  for (const Scene* outer = layer ? layer->scene : nullptr; outer; outer = outer->Outer()) {
    if (outer->file == file) return "it includes itself";
    // A layer inside seven scenes may still load one, the eighth; inside eight it may not.
    if (++depth >= kDeepestScene) return "scenes are nested too deeply";
  }
  return nullptr;
}

void SpoilScenesAround(const Node* layer) {
  for (Scene* outer = layer ? layer->scene : nullptr; outer && outer->creating; outer = outer->Outer()) {
    outer->spoilt = true;
  }
}

std::optional<std::string> FindFile(World& world, Node* layer, const std::string& path) {
  std::string why;
  const std::optional<std::string> file = world.paths.Resolve(path, layer ? layer->scene->file : "", &why);
  // The text is never null, so an unresolved path always counts as a fault.
  const char* fault = file ? NestingFault(layer, *file) : why.c_str();
  if (!fault) return file;

  const std::string where = layer ? Format("%s:%d: ", layer->scene->file.c_str(), layer->setup.line) : "";
  world.log.Print("Error: " + where + "cannot load scene \"" + path + "\": " + fault);
  // A path that does not resolve is only logged; a nesting fault spoils the scenes around as well.
  if (file) SpoilScenesAround(layer);
  return std::nullopt;
}

void Install(Scene& scene, Node* layer) {
  scene.world.scenes.push_back(scene.Handle());
  scene.inlineLayer = layer;
  (layer ? layer->inlineScene : scene.world.mainScene) = scene.shared_from_this();
  if (layer) layer->Handle().SetSize(scene.size.x, scene.size.y);
  ++scene.world.geometryVersion;
  scene.ShowPage(*scene.Handle().GetPages().front().node());
}

void Start(Scene& scene, const SceneBuilder& built) {
  World& world = scene.world;
  for (const NodePtr& node : built.objects) {
    node->RunOnCreate();
    // A nested load during the call may have spoilt this scene, which then gets no ON_LOAD.
    if (scene.spoilt) return scene.Unload();
  }
  scene.creating = false;
  for (const LayerRef& block : scene.blocks) block.UpdateConstraints();
  for (const NodePtr& node : scene.CollectNodes()) world.Deliver(LayerRef(node), ON_LOAD);
  for (const AnimationRef& animation : built.autoplay) animation.Play();
  for (const auto& call : built.calls) world.Guarded(call.first, [&] { world.Run(call.second, call.first); });
}

}  // namespace

void LoadScene(World& world, Node* inlineLayer, const std::string& givenPath) {
  // The path may be that of the scene that is about to go.
  const std::string path = givenPath;
  const auto present = [&] { return inlineLayer ? inlineLayer->inlineScene : world.mainScene; };
  while (present()) present()->Unload();
  // An empty path just unloads, and unloading may have cost the layer its life.
  if (path.empty() || (inlineLayer && !inlineLayer->alive)) return;
  const std::optional<std::string> file = FindFile(world, inlineLayer, path);
  if (!file) return;

  const auto scene = std::make_shared<Scene>(world);
  scene->creating = true;
  scene->file = *file;
  // The slash keeps out a sibling folder: the root /a/theme must not match /a/theme2/x.
  scene->bundled =
      file->starts_with(world.paths.BundledRoot() + "/") && (!inlineLayer || inlineLayer->scene->bundled);
  scene->path = !Paths::IsRelative(path) ? path : (inlineLayer ? inlineLayer->scene->Folder() : "/") + path;
  try {
    const SceneBuilder built(*scene);
    Install(*scene, inlineLayer);
    Start(*scene, built);
  } catch (const DocumentError& error) {
    world.log.Print(Format("Error: %s", error.what()));
    scene->Unload();
  } catch (const OverBudget& error) {
    world.log.Print(Format("Error: %s:1: %s", file->c_str(), error.what()));
    if (inlineLayer && inlineLayer->alive && !inlineLayer->scene->bundled) SpoilScenesAround(inlineLayer);
    scene->Unload();
  }
}

}  // namespace orvanta
