#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/AnimationRef.h"

namespace orvanta {

struct Scene;
struct World;

struct Track {
  LayerRef layer;
  Animated property;
  std::vector<Key> keys;  // in the order of time

  Vec3 ValueAt(float frame) const;
  void Apply(float frame) const;
};

struct Animation : std::enable_shared_from_this<Animation> {
  Scene* scene = nullptr;  // null once it is deleted
  std::string name;
  LayerRef page, listener;
  std::vector<Track> tracks;
  float stopTime = 0, playTime = 1, frame = 0;
  bool loop = false, reverse = false, transient = false;
  bool running = false, startPending = false;

  void Apply() const;
  void Delete();
};

// Moves the running animations, later ones over earlier ones.
class Animator {
 public:
  explicit Animator(World& world) : world_(world) {}

  void Run(Animation& animation);
  void Advance(float frameTime);

 private:
  void Advance(Animation& animation, float frameTime);
  void Notify(const Animation& animation, MessageId id);

  World& world_;
  std::vector<std::shared_ptr<Animation>> running_;
};

}  // namespace orvanta
