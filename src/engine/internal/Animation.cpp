/*
 * Plays keyed tracks onto layers. Each call of Animator::Advance moves the running animations on
 * by the time passed, applies their tracks and sends the start and end messages. A handler of such
 * a message may stop, restart or delete the animation, so `running` is looked at again after each
 * one. Stopped animations leave the list at the next Advance.
 */
#include "engine/internal/Animation.h"

#include <algorithm>
#include <cmath>

#include "engine/internal/World.h"

namespace orvanta {

// Needs at least one key, which Apply makes sure of. Before the first key its value holds, and
// after the last key the last value. With keys 0 at time 0 and 100 at time 10, frame 2.5 has a
// share of 0.25: 25 when linear, about 15.6 when eased.
Vec3 Track::ValueAt(float frame) const {
  const auto next =
      std::find_if(keys.begin(), keys.end(), [frame](const Key& key) { return key.time > frame; });
  if (next == keys.begin()) return next->value;
  const Key& key = *(next - 1);
  if (next == keys.end() || key.kind == Interpolation::kHold) return key.value;
  float share = (frame - key.time) / (next->time - key.time);
  if (key.kind == Interpolation::kEase) share = share * share * (3 - 2 * share);
  return key.value + (next->value - key.value) * share;
}

void Track::Apply(float frame) const {
  if (keys.empty() || !layer) return;
  const Vec3 value = ValueAt(frame);
  // A dragged layer's own effects play on it where it is held.
  const DragDrop::Placing placing(layer.node()->world.dragDrop);
  switch (property) {
    case Animated::kPosition:
      return layer.SetPosition(value);
    case Animated::kRotation:
      return layer.SetRotation(value);
    case Animated::kScale:
      return layer.SetScale(value);
    case Animated::kTransparency:
      return layer.SetTransparent(value.x);
    case Animated::kVisible:
      return layer.SetVisible(value.x > 0);
    case Animated::kColor:
      return layer.SetColor(Color::FromVector(value));
  }
}

void Animation::Apply() const {
  for (const Track& track : tracks) track.Apply(frame);
}

void Animation::Delete() {
  running = false;
  if (!scene) return;
  // Keeps the animation alive while the scene's list drops what may be the last other reference.
  const auto self = shared_from_this();
  std::erase(std::exchange(scene, nullptr)->animations, self);
}

void Animator::Run(Animation& animation) {
  animation.running = true;
  // Keeps it in the list once, and moves a restarted animation behind the others, so that it is
  // applied over them.
  std::erase(running_, animation.shared_from_this());
  running_.push_back(animation.shared_from_this());
  world_.Wake();
}

void Animator::Advance(float frameTime) {
  std::erase_if(running_, [](const auto& animation) { return !animation->running; });
  // Goes over a copy, since a handler that starts an animation changes running_. The copy also
  // keeps each animation alive for its turn.
  for (const auto& animation : std::vector(running_)) {
    // One that loops only changes the picture, so it waits while the frames cannot be seen.
    if (animation->loop && !world_.seen) continue;
    // An effect is feedback to the user, also on the icons in a wallpaper that is held still.
    if (animation->running && (animation->transient || animation->scene->animationsEnabled))
      Advance(*animation, frameTime);
  }
}

void Animator::Advance(Animation& animation, float frameTime) {
  world_.Wake();
  if (std::exchange(animation.startPending, false)) Notify(animation, ON_ANIMATION_START);
  if (!animation.running) return;

  const bool lostTracks =
      std::erase_if(animation.tracks, [](const Track& track) { return !track.layer; }) > 0;
  if (lostTracks && animation.tracks.empty() && animation.transient) return animation.Delete();

  const float length = animation.stopTime;
  // A stop time of 60 and a play time of 2 make a frame time of 0.5 a step of 15. A play time of 0
  // covers the whole length at once.
  const float step = animation.playTime > 0 ? length * frameTime / animation.playTime : length;
  // Counts from the end that it started at: in reverse, frame 60 of 60 is 0 played.
  float played = (animation.reverse ? length - animation.frame : animation.frame) + step;
  // Frame times that add up to the play time must end it, whatever their rounding.
  const bool ended = !(played < length * 0.99999f) && !(animation.loop && length > 0);
  played = ended ? length : std::fmod(played, length);
  animation.frame = animation.reverse ? length - played : played;
  animation.Apply();
  if (!ended) return;

  // Cleared before the message, so that the handler can run it again. A transient one is then
  // kept.
  animation.running = false;
  Notify(animation, ON_ANIMATION_END);
  if (animation.transient && !animation.running) animation.Delete();
}

void Animator::Notify(const Animation& animation, MessageId id) {
  world_.Deliver(animation.listener ? animation.listener : animation.page, id, {.text = animation.name});
}

}  // namespace orvanta
