#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/LayerRef.h"

namespace orvanta {

class Movement;

// A long list shown through a few copies of a block, which are refilled as items scroll into view.
struct ItemBuffer {
  std::string block;
  int blockCount = 50;
  int maxItems = 2000;
  // Names of the layers in a block that `fill` gets, in order; one that it lacks comes as an empty handle.
  std::vector<std::string> collect;
  // Called once for each item, with (0, 0, 0) and (1, 1, 1).
  std::function<void(int index, Vec3& position, Vec3& scale)> place;
  std::function<void(const LayerRef& block, const std::vector<LayerRef>& collection, int index)> fill;
};

// The scrolling of a layer's children; empty when the layer is not movable. The children keep their
// positions: the layer's view moves over them.
class MovementRef {
 public:
  MovementRef() = default;
  explicit MovementRef(LayerRef layer) : layer_(std::move(layer)) {}

  explicit operator bool() const { return movement() != nullptr; }

  // QV_DIRECTION_PORTRAIT or QV_DIRECTION_LANDSCAPE.
  int GetDirection() const;
  void SetDirection(int direction) const;
  // How hard a fling is braked; 0.5 by default.
  void SetDamping(float damping) const;
  // With a force of 2, a scale of 10 flings at the finger's speed.
  void SetFlickScale(float scale) const;
  // The most that a fling moves in a sixtieth of a second.
  void SetFlickSpeed(float distance) const;
  // How far the finger can pull the content past its ends.
  void SetMargin(float margin) const;
  // How far it scrolls from its start, in units. Setting bounds stops them following the children.
  void SetBound(float min, float max) const;
  void SetAutoBoundRecalc(bool automatic) const;

  // From 0 at the start to 1 at the end, along the direction; 0 on the other axis.
  Vec2 GetScrollPosition() const;
  void SetScrollPosX(float position) const;
  void SetScrollPosY(float position) const;
  // The point of the children's frame that lies at the layer's centre: y falls as a list scrolls down.
  Vec2 GetVisiblePosition() const;
  // Index of the first child in view; 0 when there is none.
  int GetFirstVisibleIndex() const;
  // Flings it as a finger that moved by (dx, dy) in dt seconds would.
  void Accelerate(float dx, float dy, float dt, float force) const;

  // Replaces the children by blocks for that many items.
  void SetBuffer(ItemBuffer buffer, int itemCount) const;

 private:
  Movement* movement() const;

  LayerRef layer_;
};

}  // namespace orvanta
