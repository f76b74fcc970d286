/*
 * Declares the scrolling state that a node owns through its movement pointer. Input arrives as
 * Grab, Drag, LetGo and Accelerate, time as Advance, and the geometry code reads the result
 * through VisiblePosition. The methods share the offset and velocity, while Content keeps its
 * measurement until the layer's childrenVersion changes.
 */
#pragma once

#include <optional>
#include <vector>

#include "engine/MovementRef.h"
#include "engine/internal/Node.h"

namespace orvanta {

// Scrolls a layer's children. The offset is the distance scrolled: down a portrait list, right along a
// landscape one.
class Movement {
 public:
  struct Range {
    float start = 0, end = 0;
  };
  struct Settings {
    int direction = QV_DIRECTION_PORTRAIT;
    // Margin is the furthest that content can be pulled past an end; flickSpeed times 60 caps the
    // velocity, so 100 allows 6000 units per second.
    float damping = 0.5f, flickScale = 10, flickSpeed = 100, margin = 60;
    bool autoBounds = true;
    // Used when autoBounds is off; an end before the start counts as equal to the start.
    Range bounds;
  };

  explicit Movement(Node& layer) : layer_(layer) {}
  static Movement& Enable(Node& layer);

  Settings settings;

  bool IsVertical() const { return settings.direction == QV_DIRECTION_PORTRAIT; }
  // The point of the content in the middle of the view. Y points up, so scrolling down 50 gives y
  // = -50.
  Vec2 VisiblePosition() const { return IsVertical() ? Vec2{0, -offset_} : Vec2{offset_, 0}; }
  // How far a finger's step scrolls.
  float Along(Vec2 step) const { return IsVertical() ? step.y : -step.x; }
  Range Bounds();
  Range Content();
  float ScrollPosition();
  void SetScrollPosition(float position);
  void Reveal(Node& descendant);
  int FirstVisibleIndex() const;

  float velocity() const { return velocity_; }
  int Status();
  void Stop() { velocity_ = 0; }
  void Grab() { held_ = true, velocity_ = 0; }
  void Drag(Vec2 step);
  void LetGo();
  void Accelerate(Vec2 flick, float seconds, float force);
  void Advance(float frameTime);

  void SetBuffer(ItemBuffer buffer, int itemCount);

 private:
  struct Slot {
    LayerRef block;
    // No item has the index -1, so the first Refill fills each slot it visits.
    int item = -1;
  };
  struct Buffer {
    ItemBuffer source;
    Vec2 blockSize;
    std::vector<Vec3> positions, scales;
    std::vector<Slot> slots;
  };

  float ViewLength() const { return IsVertical() ? layer_.state.height : layer_.state.width; }
  Range SpanOf(Vec3 position, Vec2 size) const;
  Range SpanOf(const Node& child) const { return SpanOf(child.state.position, child.OwnBox().Size()); }
  float Overshoot();
  void SetOffset(float offset);
  void Refill();

  Node& layer_;
  float offset_ = 0, velocity_ = 0;
  bool held_ = false;
  Range content_;
  // The childrenVersion that content_ was measured at; -1 matches none.
  long contentVersion_ = -1;
  std::shared_ptr<Buffer> buffer_;
};

}  // namespace orvanta
