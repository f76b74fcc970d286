/*
 * Does the work behind an animation handle, which holds only a weak pointer and looks the
 * animation up afresh at each use. Once the animation is gone, getters give a zero, false or empty
 * value and setters do nothing, so callers need no check first. Playing goes through SetFrame,
 * which applies a frame to the layers at once, and then through the world's animator, which runs
 * the animation from there.
 */
#include "engine/AnimationRef.h"

#include <algorithm>

#include "engine/internal/World.h"

namespace orvanta {
namespace {

template <class T>
T Get(const Animation* animation, T Animation::*field) {
  return animation ? animation->*field : T{};
}

// A value that IsUsable turns down leaves the field as it was.
template <class T>
void Set(Animation* animation, T Animation::*field, T value) {
  if (animation && IsUsable(value)) animation->*field = std::move(value);
}

}  // namespace

// An animation without a scene counts as gone even while something still holds it. The result is a
// plain pointer that keeps nothing alive, so look it up again after a call that may delete the
// animation.
Animation* AnimationRef::animation() const {
  Animation* animation = animation_.lock().get();
  return animation && animation->scene ? animation : nullptr;
}

std::string AnimationRef::GetName() const { return Get(animation(), &Animation::name); }
float AnimationRef::GetStopTime() const { return Get(animation(), &Animation::stopTime); }
void AnimationRef::SetStopTime(float frames) const {
  // With 0 as the first argument a NaN also becomes 0, because the comparison inside std::max is
  // false. SetFrame relies on a stop time that is not negative, since std::clamp needs ordered
  // bounds.
  Set(animation(), &Animation::stopTime, std::max(0.0f, frames));
}
float AnimationRef::GetPlayTime() const { return Get(animation(), &Animation::playTime); }
void AnimationRef::SetPlayTime(float seconds) const { Set(animation(), &Animation::playTime, seconds); }
bool AnimationRef::GetLoop() const { return Get(animation(), &Animation::loop); }
void AnimationRef::SetLoop(bool loop) const { Set(animation(), &Animation::loop, loop); }
bool AnimationRef::GetReverse() const { return Get(animation(), &Animation::reverse); }
void AnimationRef::SetReverse(bool reverse) const { Set(animation(), &Animation::reverse, reverse); }
void AnimationRef::SetListener(const LayerRef& listener) const {
  Set(animation(), &Animation::listener, listener);
}
void AnimationRef::SetTransient(bool transient) const { Set(animation(), &Animation::transient, transient); }
bool AnimationRef::IsRunning() const { return Get(animation(), &Animation::running); }
float AnimationRef::GetFrame() const { return Get(animation(), &Animation::frame); }

void AnimationRef::Delete() const {
  if (Animation* self = animation()) self->Delete();
}

// The listener and the transient mark are not carried over. The copied tracks still move the
// layers of the original until BindTrack points them elsewhere.
AnimationRef AnimationRef::Duplicate(const PageRef& page) const {
  const Animation* self = animation();
  const AnimationRef copy = self ? page.GetOwnerScene().CreateAnimation(self->name, page) : AnimationRef();
  if (!copy) return {};
  copy.animation()->tracks = self->tracks;
  copy.SetStopTime(self->stopTime);
  copy.SetPlayTime(self->playTime);
  copy.SetLoop(self->loop);
  copy.SetReverse(self->reverse);
  return copy;
}

void AnimationRef::AddTrack(const LayerRef& layer, Animated property, std::vector<Key> keys) const {
  // The sort is stable, so keys at the same time keep the order given: of times 10, 0, 10 the
  // first 10 stays ahead of the second.
  std::stable_sort(keys.begin(), keys.end(), [](const Key& a, const Key& b) { return a.time < b.time; });
  if (Animation* self = animation()) self->tracks.push_back({layer, property, std::move(keys)});
}

int AnimationRef::GetTrackCount() const { return animation() ? animation()->tracks.size() : 0; }

LayerRef AnimationRef::GetTrackLayer(int track) const {
  return track >= 0 && track < GetTrackCount() ? animation()->tracks[track].layer : LayerRef();
}

void AnimationRef::BindTrack(int track, const LayerRef& layer) const {
  if (track >= 0 && track < GetTrackCount()) animation()->tracks[track].layer = layer;
}

void AnimationRef::RemoveTrack(int track) const {
  if (track >= 0 && track < GetTrackCount()) animation()->tracks.erase(animation()->tracks.begin() + track);
}

void AnimationRef::Play() const {
  // Reversed with a stop time of 30, it begins at frame 30. The layers take that frame before the
  // animator is told to run.
  SetFrame(GetReverse() ? GetStopTime() : 0);
  Set(animation(), &Animation::startPending, true);
  Continue();
}

void AnimationRef::Stop() const {
  Pause();
  // Withdraws a start that Play marked but that is still pending.
  Set(animation(), &Animation::startPending, false);
  if (Get(animation(), &Animation::transient)) Delete();
}

void AnimationRef::Pause() const { Set(animation(), &Animation::running, false); }

void AnimationRef::Continue() const {
  if (Animation* self = animation()) self->scene->world.animator.Run(*self);
}

void AnimationRef::SetFrame(float frame) const {
  // With a stop time of 30, frame 45 becomes 30 and frame -5 becomes 0.
  Set(animation(), &Animation::frame, std::clamp(frame, 0.0f, GetStopTime()));
  if (Animation* self = animation()) self->Apply();
}

}  // namespace orvanta
