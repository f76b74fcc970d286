#pragma once

#include <optional>
#include <vector>

#include "engine/LayerRef.h"

namespace orvanta {

struct World;

// The drag of a layer, from its naming to the drop.
//
// The dragged layer is shown where the drag holds it. Only the drag places it: the finger's movement, the
// code that named it until the start is sent, the handlers of the drag's messages and the layer's own
// animations. Whatever else moves it, or the layers around it (a sheet transition, a scroll, a rearrangement,
// a new parent), it is back in its place on the screen at once, at its scale. A position that it was given
// meanwhile is where it rests in its parent, and so its origin cell there.
class DragDrop {
 public:
  // While it lives, what moves the dragged layer itself places it.
  class Placing {
   public:
    explicit Placing(DragDrop& drag) : drag_(drag) { ++drag_.placing_; }
    Placing(const Placing&) = delete;
    ~Placing() { --drag_.placing_; }

   private:
    DragDrop& drag_;
  };

  explicit DragDrop(World& world) : world_(world) {}

  const LayerRef& Item() const { return item_; }
  bool Begin(const LayerRef& layer);
  // Sends the start of a drag that was just named.
  void SendStart();
  void Move();
  void Tick();
  void End(bool dropped);
  LayerRef NextTarget(const LayerRef& target) const;

  // After `moved` has changed its place, size or scrolling.
  void KeepInPlace(const Node& moved);
  // Where the dragged layer would stand in its parent if it were not held; none for any other layer.
  std::optional<Vec3> RestingPosition(const Node& node) const;

 private:
  void FindTargets();
  void Send(MessageId id, const LayerRef& item);
  bool IsPlacing() const { return placing_ > 0 || startPending_; }
  void Record();
  void Restore();

  World& world_;
  bool active_ = false, startPending_ = false;
  LayerRef item_, container_;
  Vec2 grab_;                      // from the finger to the item's position
  std::vector<LayerRef> targets_;  // under the finger, front to back

  // Its place on the screen, and the scale and position in its parent that show it there.
  Vec2 place_;
  Vec3 scale_, shown_;
  LayerRef parent_;
  std::optional<Vec3> rest_;
  int placing_ = 0;
  bool keeping_ = false;
};

}  // namespace orvanta
