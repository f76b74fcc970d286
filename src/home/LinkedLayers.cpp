/*
 * Makes named layers of a page open a web address or an app when clicked. LinkURL and
 * LinkApplication attach a Link and bind three handler names to the layer; RegisterLinkedLayers
 * ties those names to functions in the engine, and FollowLink reads the Link on a click.
 */
#include "home/HomeAppUtil.h"
#include "home/HomeWidget.h"

namespace orvanta::HomeAppUtil {
namespace {

constexpr char kOnPress[] = "__LinkedLayer_OnPress";
constexpr char kOnRelease[] = "__LinkedLayer_OnRelease";
constexpr char kOnClick[] = "__LinkedLayer_OnClick";

struct Link {
  std::string url, packageName, activityName;
};

Link* MakeLink(const LayerRef& layer) {
  // A page without the named layer simply gets no link.
  if (!layer) return nullptr;
  layer.SetEventHandler(ON_PRESS, kOnPress, kRecycle);
  layer.SetEventHandler(ON_RELEASE, kOnRelease, kRecycle);
  layer.SetEventHandler(ON_CLICK, kOnClick, kRecycle);
  // A layer that is linked again keeps its one Link, and the callers overwrite only their own
  // fields.
  return &layer.Ensure<Link>();
}

void FollowLink(const LayerRef& layer) {
  const Link* link = layer.Find<Link>();
  if (!link) return;
  // The address wins when a layer has both. The host is asked for only here, so a link can be made
  // without a home, but following it without one throws.
  if (!link->url.empty()) {
    HostOf(layer).Agent_OpenURL(link->url);
  } else if (!link->packageName.empty()) {
    HostOf(layer).Android_ExecuteOrLinkForMarket(link->packageName, link->activityName);
  }
}

}  // namespace

void LinkURL(const LayerRef& page, std::string_view layerName, std::string url) {
  if (Link* link = MakeLink(page.FindLayer(layerName))) link->url = std::move(url);
}

void LinkApplication(const LayerRef& page, std::string_view layerName, std::string packageName,
                     std::string activityName) {
  if (Link* link = MakeLink(page.FindLayer(layerName))) {
    link->packageName = std::move(packageName);
    link->activityName = std::move(activityName);
  }
}

void RegisterLinkedLayers(Engine& engine) {
  RegisterHandler(engine, kOnPress, TintPressed);
  RegisterHandler(engine, kOnRelease, UndoTint);
  RegisterHandler(engine, kOnClick, FollowLink);
}

}  // namespace orvanta::HomeAppUtil
