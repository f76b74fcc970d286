#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "engine/AnimationRef.h"

namespace orvanta {

// One short animation of one layer. The layer keeps a playing effect alive, so its maker need not.
class IEffect : public std::enable_shared_from_this<IEffect> {
 public:
  using EndFunction = std::function<void(IEffect& effect)>;

  virtual ~IEffect() = default;

  // From the beginning, also when it is playing. It takes over the layer's ON_ANIMATION_END.
  void Play();
  // Neither calls the end function. Stop leaves the layer as it is, Cancel as at the effect's beginning.
  void Stop();
  void Cancel();

  const LayerRef& targetLayer() const { return targetLayer_; }

 protected:
  // An animation without tracks, whose keys run from time 0 to 1.
  AnimationRef NewAnimation(std::string name, float playTime) const;

 private:
  friend struct EffectFactory;

  virtual AnimationRef CreateAnimation() const = 0;
  void Forget();

  LayerRef targetLayer_;
  EndFunction onEffectEndFunc_;
  AnimationRef animation_;
  std::string animationName_;
};

// Moves the layer by an amount or to a position, axis by axis.
class MovingEffect final : public IEffect {
 public:
  void SetParameter(float playTime = 1, float x = 0, float y = 0, float z = 0, bool isRelativeX = true,
                    bool isRelativeY = true, bool isRelativeZ = true);

 private:
  AnimationRef CreateAnimation() const override;

  float playTime_ = 1;
  Vec3 posOrAmount_;
  std::array<bool, 3> isRelative_{true, true, true};
};

// Takes the layer and everything in it from one transparency (0 opaque to 255) to another. With
// `changeVisibility` a fade from 255 shows the layer first, and a fade to 255 hides it at the end.
class FadeInOutEffect final : public IEffect {
 public:
  void SetParameter(float playTime = 1, bool changeVisibility = false, float startValue = 0,
                    float endValue = 0);

 private:
  AnimationRef CreateAnimation() const override;

  float playTime_ = 1;
  bool changeVisibility_ = false;
  float startValue_ = 0, endValue_ = 0;
};

//   EffectFactory::CreateEffect<FadeInOutEffect>(indicator, {}, 0.3f, true, 0, 255)->Play();
struct EffectFactory {
  static void Register(Engine& engine);

  // The parameters are those of the class's SetParameter. Nothing plays yet.
  template <class Effect, class... Parameters>
  static std::shared_ptr<Effect> CreateEffect(const LayerRef& targetLayer,
                                              IEffect::EndFunction onEffectEndFunc,
                                              Parameters... parameters) {
    auto effect = std::make_shared<Effect>();
    effect->targetLayer_ = targetLayer;
    effect->onEffectEndFunc_ = std::move(onEffectEndFunc);
    effect->SetParameter(parameters...);
    return effect;
  }

 private:
  static void OnAnimationEnd(const LayerRef& layer, const std::string& animationName);
};

}  // namespace orvanta
