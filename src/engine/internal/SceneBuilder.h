#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/internal/Document.h"
#include "engine/internal/Scene.h"

namespace orvanta {

// Makes a scene's objects from its document, without running any of them. Throws DocumentError or OverBudget.
class SceneBuilder {
 public:
  explicit SceneBuilder(Scene& scene);

  // What is left to do once the scene stands in its place.
  std::vector<NodePtr> objects;  // children first
  std::vector<std::pair<LayerRef, DocumentCall>> calls;
  std::vector<AnimationRef> autoplay;

 private:
  struct PendingTrack {
    std::string where, layer;
    AnimationRef animation;
    int index;
  };

  void Spend(std::size_t cost);
  Document Open(const std::string& file);
  // Visits the children, with those of included pieces in their place.
  void ForEachChild(const Element& parent, const std::function<void(Element&)>& visit);
  void Include(Element& element, const std::function<void(Element&)>& visit);
  void ReadSceneChild(Element& element);
  void ReadPage(Element& element);
  Node& ReadLayer(Element& element, const ObjectType* type, Node* parent);
  void ReadLayerChild(Element& element, Node& node);
  void ReadLayout(Element& element, Node& node);
  void ReadBinding(Element& element, Node& node);
  std::shared_ptr<const DocumentCalls> ReadCalls(const Element& parent);
  void ReadAnimation(Element& element, Node& page);
  void ReadTrack(Element& element, const AnimationRef& animation);
  void BindTracks(Node& page);

  Scene& scene_;
  World& world_;
  std::vector<std::string> including_;
  std::vector<PendingTrack> tracks_;
  int depth_ = 0, elements_ = 0;
  std::size_t cost_ = 0;
};

}  // namespace orvanta
