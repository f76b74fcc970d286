#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/SceneRef.h"
#include "engine/internal/Node.h"

namespace orvanta {

// A <call> element.
struct DocumentCall {
  std::string where;  // file and line
  std::string function;
  Attributes arguments;
};

using DocumentCalls = std::vector<DocumentCall>;

struct Scene : std::enable_shared_from_this<Scene> {
  explicit Scene(World& world) : world(world) {}

  World& world;
  bool alive = true;
  std::string name;
  std::string path;  // as scenes write it
  std::string file;  // the real one
  // It and all the scenes around it came with the program.
  bool bundled = false;
  Vec2 size{kScreenWidth, kScreenHeight};
  Node* inlineLayer = nullptr;

  std::vector<NodePtr> pages;
  Node* currentPage = nullptr;
  std::vector<LayerRef> blocks;
  // Its layers that are in no parent, by ID.
  std::map<int, NodePtr> loose;
  std::vector<std::shared_ptr<Animation>> animations;
  bool animationsEnabled = true;
  std::map<std::string, std::shared_ptr<const DocumentCalls>, std::less<>> functions;

  // While its objects run OnCreate, a scene inside it that breaks a limit fails this load too.
  bool creating = false;
  bool spoilt = false;

  SceneRef Handle() { return SceneRef(weak_from_this()); }
  Scene* Outer() const { return inlineLayer ? inlineLayer->scene : nullptr; }
  std::string Folder() const { return path.substr(0, path.rfind('/') + 1); }
  Node* FindPage(std::string_view pageName) const;
  // Every node of its pages, in tree order.
  std::vector<NodePtr> CollectNodes() const;
  void ShowPage(Node& page);
  // Takes it out of its inline layer or the engine, and deletes all that it holds.
  void Unload();
};

// Loads a document into an inline layer, or as the main scene, in place of the scene that was there.
void LoadScene(World& world, Node* inlineLayer, const std::string& path);

}  // namespace orvanta
