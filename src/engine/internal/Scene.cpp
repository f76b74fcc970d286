/*
 * Finds and switches the pages of a scene and takes the scene apart. ShowPage hides the old page
 * at once but only queues the new one in the world; Unload clears the alive flag first, then
 * detaches the scene and deletes its contents. Messages sent on the way can change the scene, so
 * they go out over collected copies of the node list.
 */
#include "engine/internal/Scene.h"

#include "engine/internal/World.h"

namespace orvanta {
namespace {

void SendToAll(World& world, const std::vector<NodePtr>& nodes, MessageId id) {
  for (const NodePtr& node : nodes) world.Deliver(LayerRef(node), id);
}

}  // namespace

Node* Scene::FindPage(std::string_view pageName) const {
  for (const NodePtr& page : pages) {
    if (page->setup.name == pageName) return page.get();
  }
  return nullptr;
}

std::vector<NodePtr> Scene::CollectNodes() const {
  std::vector<NodePtr> nodes;
  for (const NodePtr& page : pages) page->Collect(nodes);
  return nodes;
}

void Scene::ShowPage(Node& page) {
  if (currentPage && currentPage != &page) {
    std::vector<NodePtr> nodes;
    currentPage->Collect(nodes);
    SendToAll(world, nodes, ON_HIDE);
    // A message sent above may have unloaded this scene, and then the page must not become
    // current.
    if (!alive) return;
  }
  const bool changed = std::exchange(currentPage, &page) != &page;
  if (changed) page.VisibilityChanged();

  const long showFrame = page.page->showFrame;
  // In frame 10 a first call sets showFrame to 11, so a second call in that frame stops here. In
  // frame 11 a repeat for the same page stops too while world.entries is above zero.
  if (showFrame > world.frame || (!changed && showFrame == world.frame && world.entries > 0)) return;
  page.page->showFrame = world.frame + 1;
  world.pagesToShow.push_back(page.Handle());
  world.Wake();
}

void Scene::Unload() {
  // A repeated or nested call finds alive already false and does nothing.
  if (!std::exchange(alive, false)) return;
  // It stays in memory for whoever is still walking through it.
  world.deadData.push_back(shared_from_this());
  if (Node* layer = std::exchange(inlineLayer, nullptr)) {
    layer->inlineScene.reset();
    if (layer->alive) layer->ExtentChanged();
  } else if (world.mainScene.get() == this) {
    world.mainScene.reset();
    world.RequestRedraw();
  }

  if (!creating) SendToAll(world, CollectNodes(), ON_UNLOAD);
  currentPage = nullptr;
  // The list is emptied before the loop, so deleting a page cannot disturb the iteration.
  for (const NodePtr& page : std::exchange(pages, {})) page->Delete();
  while (!loose.empty()) loose.begin()->second->Delete();
  while (!animations.empty()) animations.back()->Delete();
  std::erase_if(world.scenes, [](const SceneRef& scene) { return !scene; });
}

}  // namespace orvanta
