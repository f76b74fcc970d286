#pragma once

#include <vector>

#include "engine/LayerRef.h"

namespace orvanta {

struct World;

// The drag of a layer, from its naming to the drop.
class DragDrop {
 public:
  explicit DragDrop(World& world) : world_(world) {}

  const LayerRef& Item() const { return item_; }
  bool Begin(const LayerRef& layer);
  // Sends the start of a drag that was just named.
  void SendStart();
  void Move();
  void Tick();
  void End(bool dropped);
  LayerRef NextTarget(const LayerRef& target) const;

 private:
  void FindTargets();
  void Send(MessageId id, const LayerRef& item);

  World& world_;
  bool active_ = false, startPending_ = false;
  LayerRef item_, container_;
  Vec2 grab_;                      // from the finger to the item's position
  std::vector<LayerRef> targets_;  // under the finger, front to back
};

}  // namespace orvanta
