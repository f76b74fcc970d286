#include "framework/Framework.h"

#include <stdexcept>

#include "framework/ClassRecord.h"
#include "framework/ClickSounds.h"
#include "framework/DragLayout.h"
#include "framework/Explosion.h"
#include "framework/Inline.h"
#include "framework/Page.h"

namespace orvanta {
namespace {

AnimationRef NamedAnimation(const Call& call) {
  const AnimationRef animation = call.self.GetOwnerPage().FindAnimation(call.Text("name"));
  if (!animation) throw std::runtime_error("the page has no animation \"" + call.Text("name") + "\"");
  return animation;
}

void PlayAnimation(Call& call) {
  const AnimationRef animation = NamedAnimation(call);
  animation.SetReverse(call.Get("reverse", animation.GetReverse()));
  animation.Play();
}

void SetProperty(Call& call) {
  Widget* widget = call.Layer().As<Widget>();
  if (!widget || !widget->SetProperty(call.Text("name"), call.Text("value"))) {
    throw std::runtime_error("cannot set the property \"" + call.Text("name") + "\"");
  }
}

void RegisterSceneFunctions(Registry& registry) {
  registry.AddFunction("Animation.Play", PlayAnimation);
  registry.AddFunction("Animation.Stop", [](Call& call) { NamedAnimation(call).Stop(); });
  registry.AddFunction("Scene.ShowPage",
                       [](Call& call) { call.self.GetOwnerScene().ShowPage(call.Text("name")); });
  registry.AddFunction("Layer.SetVisible",
                       [](Call& call) { call.Layer().SetVisible(call.Get("visible", true)); });
  registry.AddFunction("Layer.SetProperty", SetProperty);
  registry.AddFunction("SetEnableSound",
                       [](Call& call) { SetEnableSound(call.self.GetEngine(), call.Get("on", true)); });
}

}  // namespace

void RegisterFramework(Engine& engine) {
  // A layer without a class gets a script object with no properties and no handlers.
  RegisterObject(engine, Describe<Widget>(""));
  RegisterObject(engine, Widget::Record());
  RegisterObject(engine, Widget::LayerRecord());
  RegisterObject(engine, Page::Record());
  RegisterObject(engine, Inline::Record());
  RegisterObject(engine, DragLayout::Record());
  RegisterExplosion(engine);
  RegisterSceneFunctions(engine.GetRegistry());
}

}  // namespace orvanta
