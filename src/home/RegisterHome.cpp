/*
 * Connects the home's C++ code to the names that scenes call. RegisterHome adds two message
 * handlers, lets the other home classes register theirs, and then adds the script functions in
 * three groups. Apart from ScreenSelector.Set, those functions go through AddHomeFunction, which
 * looks for the home when a call arrives. Arguments are read from the Call by name, and a result
 * is written back into it the same way.
 */
#include "home/ClockControllers.h"
#include "home/EffectFactory.h"
#include "home/HomeAppUtil.h"
#include "home/HomeWidget.h"
#include "home/ListFormDelegate.h"

namespace orvanta {
namespace {

using HomeFunction = void (*)(HomeApplication& home, Call& call);

// The function does nothing in a scene that is shown without a home.
void AddHomeFunction(Engine& engine, const std::string& name, HomeFunction function) {
  // The home is looked up on each call, so a function may be registered before there is a home.
  // The engine is held by reference and must outlive the registered function.
  engine.GetRegistry().AddFunction("HomeApplication." + name, [&engine, function](Call& call) {
    if (auto* home = engine.Find<HomeApplication>()) function(*home, call);
  });
}

// The calling layer may itself be a page, and is then the answer; otherwise it is the page that
// owns the layer.
PageRef PageOf(const Call& call) {
  const PageRef self(call.self);
  return self ? self : call.self.GetOwnerPage();
}

void RegisterPartFunctions(Engine& engine) {
  AddHomeFunction(engine, "Initialize", [](auto& home, auto& call) { home.Initialize(PageOf(call)); });
  // The caller gets the layer's name under "layer", not the layer itself.
  AddHomeFunction(engine, "GetInlineLayer", [](auto& home, auto& call) {
    call.SetText("layer", home.GetInlineLayer(call.Text("part")).GetName());
  });
  AddHomeFunction(engine, "UnloadWallpaper",
                  [](auto& home, auto&) { home.UnloadWallpaper(home.wallpaperController); });
  AddHomeFunction(engine, "UnloadHomeAppPart", [](auto& home, auto& call) {
    home.UnloadHomeAppPart(home.GetInlineLayer(call.Text("part")));
  });
}

void RegisterLinkFunctions(Engine& engine) {
  AddHomeFunction(engine, "ExecuteApplicationAt",
                  [](auto& home, auto& call) { home.ExecuteApplicationAt(call.Text("app"), call.Layer()); });
  // This and LinkApplication make no use of the home, yet they too run only while there is one,
  // because AddHomeFunction checks first.
  AddHomeFunction(engine, "LinkURL", [](auto&, auto& call) {
    HomeAppUtil::LinkURL(PageOf(call), call.Text("layer"), call.Text("url"));
  });
  AddHomeFunction(engine, "LinkApplication", [](auto&, auto& call) {
    HomeAppUtil::LinkApplication(PageOf(call), call.Text("layer"), call.Text("package"),
                                 call.Text("activity"));
  });
}

void SetScreenSelector(Call& call) {
  ScreenSelector& selector = PageOf(call).Ensure<ScreenSelector>();
  // The present value serves as the default, so a call that passes only "locked" leaves the other
  // two as they were.
  selector.enable = call.Get("enable", selector.enable);
  selector.activated = call.Get("activated", selector.activated);
  selector.locked = call.Get("locked", selector.locked);
}

void RegisterOutsideSceneFunctions(Engine& engine) {
  // Added without the check for a home, so it also works in a scene where the functions below do
  // nothing.
  engine.GetRegistry().AddFunction("ScreenSelector.Set", SetScreenSelector);
  AddHomeFunction(engine, "OpenScreenSelector",
                  [](auto& home, auto& call) { home.OpenScreenSelector(call.Layer()); });
  AddHomeFunction(engine, "OnSelectDesk", [](auto& home, auto&) { home.OnSelectDesk(); });
  AddHomeFunction(engine, "OpenCustomHome", [](auto& home, auto&) { home.OpenCustomHome(); });
  AddHomeFunction(engine, "OnShowCustomHome", [](auto& home, auto&) { home.OnShowCustomHome(); });
  AddHomeFunction(engine, "OnCloseCustomHome", [](auto& home, auto&) { home.OnCloseCustomHome(); });
}

}  // namespace

void RegisterHome(Engine& engine) {
  // The handlers reach the home through the layer they are called for, not through the engine's
  // lookup that the script functions use.
  RegisterHandler(engine, "__MainPage_OnKeyDown",
                  [](const LayerRef& page, int keyCode) { HomeOf(page).OnKeyDown(keyCode); });
  RegisterHandler(engine, "__TransPrevLayer_OnUpdate",
                  [](const LayerRef& screen) { HomeOf(screen).FinishHomeModeChange(); });
  HomeAppUtil::RegisterLinkedLayers(engine);
  ClockController::Register(engine);
  EffectFactory::Register(engine);
  ListFormDelegate::Register(engine);
  RegisterPartFunctions(engine);
  RegisterLinkFunctions(engine);
  RegisterOutsideSceneFunctions(engine);
}

}  // namespace orvanta
