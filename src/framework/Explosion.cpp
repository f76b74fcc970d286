#include "framework/Explosion.h"

#include <algorithm>

#include "framework/Handlers.h"

namespace orvanta {
namespace {

// A puff grows in four steps while it waits, then sinks and fades. All times are frames.
struct Puff {
  const char* name;
  const char* image;
  Vec3 from, to;
  float moveTimes[3], growTimes[4], fadeTimes[3];
};

constexpr Puff kPuffs[] = {
    {"ex1",
     "ex01.png",
     {-10, -5, 0},
     {-10, -65, 0},
     {0, 4.2f, 20},
     {0.3f, 2.8f, 4.8f, 6.8f},
     {4.5f, 6.2f, 17.3f}},
    {"ex2", "ex02.png", {0, 0, 0}, {0, -80, 0}, {0, 5.1f, 19.8f}, {0.2f, 2.1f, 4.4f, 7}, {4.5f, 6.2f, 15.9f}},
    {"ex3",
     "ex03.png",
     {-10, 5, 0},
     {-10, -45, 0},
     {0.1f, 6.4f, 19.8f},
     {0.8f, 2.5f, 5, 11},
     {5.2f, 6.9f, 18.6f}},
};

void AddPuff(const Puff& puff, const LayerRef& container, const AnimationRef& animation, float side,
             float scale) {
  const LayerRef layer = container.GetOwnerScene().CreateLayer(puff.name);
  container.AddLayer(layer);
  layer.SetTextureFileName(std::string("*/shared/widgets/images/") + puff.image);
  layer.SetSize(side, side);
  layer.SetEnable(false);

  const auto& [move, grow, fade] = std::tie(puff.moveTimes, puff.growTimes, puff.fadeTimes);
  animation.AddTrack(layer, Animated::kPosition,
                     {{move[0], puff.from}, {move[1], puff.from}, {move[2], puff.to}});
  animation.AddTrack(layer, Animated::kScale,
                     {{grow[0], {0, 0, 1}},
                      {grow[1], {0.25f, 0.25f, 1}},
                      {grow[2], {0.5f, 0.5f, 1}},
                      {grow[3], {scale, scale, 1}}});
  animation.AddTrack(layer, Animated::kTransparency, {{fade[0], {0}}, {fade[1], {100}}, {fade[2], {255}}});
}

void explosiondelete(const LayerRef& container, const std::string& animationName) {
  if (container.GetName() == animationName) container.Delete();
}

}  // namespace

std::optional<std::string> ExplosionAnimation(const LayerRef& layer, float scaleSize) {
  const LayerRef parent = layer.GetParent() ? layer.GetParent() : layer.GetOwnerPage();
  if (!parent) return std::nullopt;
  const std::string name = "Explosion_" + layer.GetName();
  const SceneRef scene = layer.GetOwnerScene();
  if (scene.FindAnimation(name)) return name;

  const AnimationRef animation = scene.CreateAnimation(name, layer.GetOwnerPage());
  animation.SetStopTime(20);
  animation.SetPlayTime(0.9f);

  const LayerRef container = scene.CreateLayer(name);
  container.SetPosition(layer.GetPosition());
  container.SetFill(false);
  container.SetEnable(false);
  parent.AddLayer(container);
  for (const Puff& puff : kPuffs)
    AddPuff(puff, container, animation, std::max(layer.GetWidth(), layer.GetHeight()), scaleSize);

  container.SetEventHandler(ON_ANIMATION_END, "explosiondelete");
  animation.SetListener(container);
  animation.Play();
  return name;
}

void RegisterExplosion(Engine& engine) {
  RegisterHandler(engine, "explosiondelete", explosiondelete);
  engine.GetRegistry().AddFunction("ExplosionAnimation", [](Call& call) {
    ExplosionAnimation(call.Layer(), call.Get("scaleSize", 1.0f));
  });
}

}  // namespace orvanta
