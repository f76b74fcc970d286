/*
 * Plays short move and fade animations on layers and reports their end. Play builds the animation
 * through the subclass's CreateAnimation, enters the effect in the layer's list and starts it.
 * When the animation ends, the layer's handler passes its name to OnAnimationEnd, which finds the
 * effect in that list, forgets it and runs its end function. Scenes use the same path through
 * registered functions, which read their parameters as text.
 */
#include "home/EffectFactory.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <vector>

#include "framework/Handlers.h"
#include "home/Util.h"

namespace orvanta {
namespace {

constexpr char kEndHandler[] = "__Effect_OnAnimationEnd";
constexpr float kInvisible = 255;
// That a scene may play on one layer at a time: each one's end can start several more.
constexpr std::size_t kMostEffects = 16;

// The effects that are playing on a layer, in the order in which they began.
struct Effects {
  std::vector<std::shared_ptr<IEffect>> playing;
};

// A copy, since ending an effect changes the list.
std::vector<std::shared_ptr<IEffect>> EffectsOn(const LayerRef& layer) {
  const Effects* effects = layer.Find<Effects>();
  return effects ? effects->playing : Effects().playing;
}

// The keys stand at time 0 and 1, matching the stop time that NewAnimation sets, so the play time
// alone decides how long the effect lasts.
std::vector<Key> Ease(Vec3 from, Vec3 to) {
  return {{0, from, Interpolation::kEase}, {1, to, Interpolation::kEase}};
}

// "true" or "false" in any case, or a number, which is true unless it is 0.
bool GetFlag(const Call& call, const char* name, bool fallback) {
  return Util::ToBoolean(call.Text(name), Util::ToNumber(call.Text(name), fallback) != 0);
}

// Plays an effect on the call's layer; "onEnd" names a function to call for that layer afterwards.
template <class Effect, class... Parameters>
void PlayForScene(const Call& call, Parameters... parameters) {
  // Checked before anything is created, so a refused call leaves the effects already playing as
  // they are.
  if (EffectsOn(call.Layer()).size() >= kMostEffects)
    throw std::runtime_error("the layer has too many effects");
  // The function's name is copied, because the effect ends long after this call is over.
  const auto onEnd = [function = call.Text("onEnd")](IEffect& effect) {
    Call end{effect.targetLayer()};
    if (!function.empty()) end.self.GetEngine().CallFunction(function, end);
  };
  // The pointer to the new effect is a temporary; Play enters it in the layer's list, which keeps
  // it alive.
  EffectFactory::CreateEffect<Effect>(call.Layer(), onEnd, Util::ToNumber(call.Text("playTime"), 1),
                                      parameters...)
      ->Play();
}

void PlayMovingEffect(const Call& call) {
  const auto amount = [&](const char* name) { return Util::ToNumber(call.Text(name), 0); };
  const auto relative = [&](const char* name) { return GetFlag(call, name, true); };
  PlayForScene<MovingEffect>(call, amount("x"), amount("y"), amount("z"), relative("isRelativeX"),
                             relative("isRelativeY"), relative("isRelativeZ"));
}

void PlayFadeInOutEffect(const Call& call) {
  PlayForScene<FadeInOutEffect>(call, GetFlag(call, "changeVisibility", false),
                                Util::ToNumber(call.Text("startValue"), 0),
                                Util::ToNumber(call.Text("endValue"), 0));
}

}  // namespace

// Played again while playing, an effect keeps its animation and so its first starting point. After
// Forget a new animation is built from where the layer is then.
void IEffect::Play() {
  if (!targetLayer_) return;
  if (!animation_) animation_ = CreateAnimation();
  // OnAnimationEnd recognises the effect by this name.
  animationName_ = animation_.GetName();
  animation_.SetListener(targetLayer_);
  targetLayer_.SetEventHandler(ON_ANIMATION_END, kEndHandler);
  auto& playing = targetLayer_.Ensure<Effects>().playing;
  // The effect must be owned by a shared pointer, as CreateEffect makes it; otherwise this throws.
  const auto self = shared_from_this();
  // A restarted effect is already in the list and keeps its place there.
  if (std::find(playing.begin(), playing.end(), self) == playing.end()) playing.push_back(self);
  animation_.SetFrame(0);
  animation_.Play();
}

void IEffect::Stop() {
  animation_.Stop();
  Forget();
}

// Play puts the animation back on frame 0 before Stop ends it: a move from x 0 to 100 that is
// cancelled halfway returns to 0.
void IEffect::Cancel() {
  Play();
  Stop();
}

// The list may hold the last pointer to the effect, so a caller that goes on using it needs one of
// its own, such as the copy from EffectsOn.
void IEffect::Forget() {
  animation_ = {};
  animationName_.clear();
  if (Effects* effects = targetLayer_.Find<Effects>()) std::erase(effects->playing, shared_from_this());
}

AnimationRef IEffect::NewAnimation(std::string name, float playTime) const {
  const AnimationRef animation =
      targetLayer_.GetOwnerScene().CreateAnimation(std::move(name), targetLayer_.GetOwnerPage());
  animation.SetStopTime(1);
  animation.SetPlayTime(playTime);
  animation.SetTransient(true);
  return animation;
}

void MovingEffect::SetParameter(float playTime, float x, float y, float z, bool isRelativeX, bool isRelativeY,
                                bool isRelativeZ) {
  playTime_ = playTime;
  posOrAmount_ = {x, y, z};
  isRelative_ = {isRelativeX, isRelativeY, isRelativeZ};
}

AnimationRef MovingEffect::CreateAnimation() const {
  const Vec3 from = targetLayer().GetPosition();
  // With the layer at (10, 20, 0), amounts (5, 5, 0) and only y absolute, the base is (10, 0, 0)
  // and the layer ends at (15, 5, 0).
  const Vec3 base{isRelative_[0] ? from.x : 0, isRelative_[1] ? from.y : 0, isRelative_[2] ? from.z : 0};
  const AnimationRef animation = NewAnimation("_MOVING_EFFECT", playTime_);
  animation.AddTrack(targetLayer(), Animated::kPosition, Ease(from, base + posOrAmount_));
  return animation;
}

void FadeInOutEffect::SetParameter(float playTime, bool changeVisibility, float startValue, float endValue) {
  playTime_ = playTime;
  changeVisibility_ = changeVisibility;
  // Whole numbers from 0 to 255: 300 becomes 255, while 254.9 becomes 254 and so is no fade from
  // full transparency in CreateAnimation's exact comparison.
  startValue_ = std::clamp(std::floor(startValue), 0.0f, kInvisible);
  endValue_ = std::clamp(std::floor(endValue), 0.0f, kInvisible);
}

AnimationRef FadeInOutEffect::CreateAnimation() const {
  const AnimationRef animation = NewAnimation("_FADEINOUT_EFFECT", playTime_);
  animation.AddTrack(targetLayer(), Animated::kTransparency, Ease({startValue_}, {endValue_}));
  const bool fadesIn = startValue_ == kInvisible, fadesOut = endValue_ == kInvisible;
  // 255 to 0 keeps the layer visible from the first key on, and 0 to 255 ends with it hidden. A
  // fade with 255 at both ends or at neither leaves the visibility alone.
  if (changeVisibility_ && fadesIn != fadesOut) {
    animation.AddTrack(targetLayer(), Animated::kVisible, Ease({1}, {fadesIn ? 1.0f : 0.0f}));
  }
  targetLayer().SetInheritance(QV_INHERITANCE_TRANSPARENCY);
  return animation;
}

void EffectFactory::OnAnimationEnd(const LayerRef& layer, const std::string& animationName) {
  for (const auto& effect : EffectsOn(layer)) {
    // An end function may have stopped a later effect of this copy; Forget has emptied its name,
    // so it is passed over here.
    if (effect->animationName_ != animationName) continue;
    // First, so that the end function may play the effect again.
    effect->Forget();
    if (effect->onEffectEndFunc_) effect->onEffectEndFunc_(*effect);
  }
}

void EffectFactory::Register(Engine& engine) {
  RegisterHandler(engine, kEndHandler, &EffectFactory::OnAnimationEnd);
  Registry& registry = engine.GetRegistry();
  registry.AddFunction("MovingEffect.Play", PlayMovingEffect);
  registry.AddFunction("FadeInOutEffect.Play", PlayFadeInOutEffect);
  registry.AddFunction("EffectFactory.Stop", [](Call& call) {
    for (const auto& effect : EffectsOn(call.Layer())) effect->Stop();
  });
  registry.AddFunction("EffectFactory.Cancel", [](Call& call) {
    for (const auto& effect : EffectsOn(call.Layer())) effect->Cancel();
  });
}

}  // namespace orvanta
