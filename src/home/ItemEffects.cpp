/*
 * Plays the small scale and rotation effects of items, and adjusts the animations of whole scenes.
 * Each effect is built by MakeEffect in the scene that owns the layer. Effects that must be undone
 * leave a record on the layer: PlayDragStartEffect leaves a SavedDragScale for PlayDragEndEffect,
 * and PlayIconEditModeEffect a Wobble for StopIconEditModeEffect. An end call without its record
 * does nothing, so the calls go in pairs.
 */
#include "home/HomeAppUtil.h"
#include "home/HomeWidget.h"
#include "home/Util.h"

namespace orvanta::HomeAppUtil {
namespace {

constexpr Vec3 kRestScale{1, 1, 1};
constexpr Vec3 kLiftedScale{1.1f, 1.1f, 1};
constexpr Vec3 kOvershootScale{1.3f, 1.3f, 1};
constexpr float kDragSeconds = 0.3f;
constexpr float kPopSeconds = 0.15f;
constexpr float kWobbleSeconds = 0.6f;
constexpr float kWobbleDegrees = 5;
constexpr int kLiftVibrationMilliseconds = 20;

struct Wobble {
  Vec3 restRotation;
  AnimationRef animation;
};

// Key times run on the scale of stopTime, while seconds is the playing time. With {2, 0.6f} a key
// at 0.5 is reached after a quarter of the run, 0.15 s.
struct Timing {
  float stopTime, seconds;
};

AnimationRef MakeEffect(const LayerRef& layer, std::string name, Animated property, Timing timing,
                        std::vector<Key> keys) {
  if (!layer) return {};
  // Easing is set on every key here, so callers give only times and values.
  for (Key& key : keys) key.kind = Interpolation::kEase;
  const AnimationRef effect = Util::GetOwnerScene(layer).CreateAnimation(std::move(name));
  effect.AddTrack(layer, property, std::move(keys));
  effect.SetStopTime(timing.stopTime);
  effect.SetPlayTime(timing.seconds);
  effect.SetTransient(true);
  return effect;
}

void PlayScaling(const LayerRef& layer, std::string name, Vec3 from, Vec3 to, float seconds) {
  MakeEffect(layer, std::move(name), Animated::kScale, {1, seconds}, {{0, from}, {1, to}}).Play();
}

}  // namespace

void PlayDragStartEffect(const LayerRef& item) {
  // Only the layer that the engine is dragging right now is lifted; a drag that has ended by this
  // time gets no effect and no saved scale.
  if (!item || item.GetEngine().GetDraggingObject() != item) return;
  const Vec3 scale = item.Attach(SavedDragScale{item.GetScale()}).scale;
  MakeEffect(item, "_DRAG_START_EFFECT", Animated::kScale, {2, kDragSeconds},
             {{0, scale}, {0.7f, kOvershootScale}, {1.1f, kLiftedScale}})
      .Play();
  if (HomeApplication* home = FindHome(item)) home->host.Android_Vibrate(kLiftVibrationMilliseconds);
}

void PlayDragEndEffect(const LayerRef& item) {
  const SavedDragScale* saved = item.Find<SavedDragScale>();
  if (!saved) return;
  PlayScaling(item, "_DRAG_END_EFFECT", kLiftedScale, saved->scale, kDragSeconds);
  // Detached last, since saved points into the attachment.
  item.Detach<SavedDragScale>();
}

void PlayIconEditModeEffect(const LayerRef& icon) {
  // The Wobble record also marks an icon that wobbles already; a second animation would note a
  // tilted rotation as the one to restore.
  if (!icon || icon.Find<Wobble>()) return;
  const AnimationRef wobble = MakeEffect(
      icon, "_EditModeAnim_", Animated::kRotation, {2, kWobbleSeconds},
      {{0, {}}, {0.5f, {0, 0, kWobbleDegrees}}, {1, {}}, {1.5f, {0, 0, -kWobbleDegrees}}, {2, {}}});
  icon.Attach(Wobble{icon.GetRotation(), wobble});
  wobble.SetLoop(true);
  wobble.Play();
  // Neighbours start out of step.
  wobble.Pause();
  // The range 0 to 2 spans the whole loop, so an icon may start at any part of its swing.
  wobble.SetFrame(static_cast<float>(icon.GetEngine().Random(0, 2)));
  wobble.Continue();
}

void StopIconEditModeEffect(const LayerRef& icon) {
  const Wobble* wobble = icon.Find<Wobble>();
  if (!wobble) return;
  // The animation goes first, so that it cannot turn the icon again after the rest rotation is
  // set.
  wobble->animation.Delete();
  icon.SetRotation(wobble->restRotation);
  icon.Detach<Wobble>();
}

void PlayPopOutEffect(const LayerRef& layer) {
  PlayScaling(layer, "_POP_OUT_EFFECT", kRestScale, kLiftedScale, kPopSeconds);
}

void PlayPopInEffect(const LayerRef& layer) {
  PlayScaling(layer, "_POP_IN_EFFECT", kLiftedScale, kRestScale, kPopSeconds);
}

void RebindKeyFrames(const AnimationRef& animation, const LayerRef& base) {
  // Runs from the last track down, so that removing one leaves the indices still to visit
  // unchanged.
  for (int track = animation.GetTrackCount() - 1; track >= 0; --track) {
    if (const LayerRef namesake = base.FindLayer(animation.GetTrackLayer(track).GetName())) {
      animation.BindTrack(track, namesake);
    } else {
      base.Log("Error: Animation key frame target not found.");
      animation.RemoveTrack(track);
    }
  }
}

void PauseAnimations(const SceneRef& scene, LoopRecord& loops) {
  for (const AnimationRef& animation : scene.GetCurrentPage().GetAnimations()) {
    // Turning the loop off lets a running animation play to its end instead of freezing midway.
    // The loop flags are kept by name, so animations of one name share an entry. Pause once per
    // resume: a second pause into the same record would note the loops as off.
    loops[animation.GetName()] = animation.GetLoop();
    animation.SetLoop(false);
  }
}

void ResumeAnimations(const SceneRef& scene, const LoopRecord& loops) {
  for (const AnimationRef& animation : scene.GetCurrentPage().GetAnimations()) {
    const auto noted = loops.find(animation.GetName());
    // An animation that was not noted keeps its loop flag as it is.
    if (noted == loops.end()) continue;
    animation.SetLoop(noted->second);
    // Only loops that ran out in the meantime are started again; one that is still running just
    // goes on looping.
    if (noted->second && !animation.IsRunning()) animation.Play();
  }
}

}  // namespace orvanta::HomeAppUtil
