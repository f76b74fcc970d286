#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/LayerRef.h"

namespace orvanta {

struct Animation;

enum class Animated { kPosition, kRotation, kScale, kTransparency, kVisible, kColor };

// How the value goes from a key to the next.
enum class Interpolation { kHold = 0, kLinear = 1, kEase = 2 };

struct Key {
  float time = 0;
  Vec3 value;  // transparency and visibility use x alone
  Interpolation kind = Interpolation::kLinear;
};

// A checked handle of a keyframe animation. Key times are frames; it plays from 0 to its stop time in its
// play time. Its start and end reach the listener, else its page, from the frame loop.
class AnimationRef {
 public:
  AnimationRef() = default;
  explicit AnimationRef(std::weak_ptr<Animation> animation) : animation_(std::move(animation)) {}

  explicit operator bool() const { return animation() != nullptr; }
  bool operator==(const AnimationRef& other) const { return animation() == other.animation(); }

  std::string GetName() const;
  void Delete() const;
  // A stopped copy with the same tracks that belongs to the page.
  AnimationRef Duplicate(const PageRef& page) const;

  // A track dies with its layer.
  void AddTrack(const LayerRef& layer, Animated property, std::vector<Key> keys) const;
  int GetTrackCount() const;
  LayerRef GetTrackLayer(int track) const;
  void BindTrack(int track, const LayerRef& layer) const;
  void RemoveTrack(int track) const;

  float GetStopTime() const;
  void SetStopTime(float frames) const;
  float GetPlayTime() const;
  void SetPlayTime(float seconds) const;
  bool GetLoop() const;
  void SetLoop(bool loop) const;
  bool GetReverse() const;
  void SetReverse(bool reverse) const;
  void SetListener(const LayerRef& listener) const;
  // For effects made anew at each use: it is deleted when it ends, is stopped or loses its last track.
  void SetTransient(bool transient) const;

  // From the beginning, or from the end when reversed.
  void Play() const;
  // Leaves the layers as they are and sends no end.
  void Stop() const;
  void Pause() const;
  void Continue() const;
  bool IsRunning() const;
  float GetFrame() const;
  // Applies the frame at once.
  void SetFrame(float frame) const;

  // For the engine: the living animation, or null.
  Animation* animation() const;

 private:
  std::weak_ptr<Animation> animation_;
};

}  // namespace orvanta
