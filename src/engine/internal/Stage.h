#pragma once

#include <functional>
#include <vector>

#include "engine/DrawList.h"
#include "engine/internal/Node.h"

namespace orvanta {

// A layer as it stands on the screen.
struct Placed {
  Node& node;
  float opacity;
  bool enabled;
  bool shown;  // false for a hidden layer that still takes touches
  int clip;
};

// Visits the layers that may touch the screen, back to front with the dragged layer last, and lists their
// clips.
void WalkStage(World& world, std::vector<Clip>& clips, const std::function<void(const Placed&)>& visit);

// The layer's own surface is turned to the camera, or it has two.
bool IsFacing(Node& node);

struct Hit {
  LayerRef layer;
  bool enabled;
};

// The selectable layers at a world point, front to back.
std::vector<Hit> LayersAt(World& world, Vec2 point);
std::vector<LayerRef> ShownLayers(World& world);

// A layer and its ancestors, across inline scenes.
using Route = std::vector<LayerRef>;
Route RouteFrom(const LayerRef& layer);

void Paint(World& world, DrawList& list);

}  // namespace orvanta
