/*
 * Changes the installed apps, sends menu commands and reads the launcher's icons back from the
 * layers on screen. Install and Remove both end in Rescan, which lets a started home take up the
 * change before they return. The icon queries share ShownIcons, so they all see the same filter
 * and order.
 */
#include "LauncherFixture.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>

#include "home/HomeAppUtil.h"
#include "launcher/Launcher.h"

namespace orvanta {
namespace {

std::string NameOf(const LayerRef& icon) { return icon.FindLayer(HomeAppUtil::kAppNameLayer).GetText(); }

}  // namespace

LauncherFixture::LauncherFixture() {
  files.Write("apps/.keep", "");
  options.appFolders = {files.path() + "/apps"};
  Reopen();
}

std::string LauncherFixture::IdOf(const std::string& name) {
  for (const App& app : host().apps.Catalog().Listed()) {
    if (app.name == name) return app.id;
  }
  ADD_FAILURE() << "no app " << name;
  return "";
}

void LauncherFixture::Install(const std::string& name, const std::string& shownName) {
  files.Write("apps/" + name + ".desktop", "[Desktop Entry]\nType=Application\nExec=true\nName=" +
                                               (shownName.empty() ? name : shownName) + "\n");
  Rescan();
}

void LauncherFixture::Remove(const std::string& name) {
  // A sample app has no file in the folder, so the removal fails and the profile marks the app as
  // uninstalled instead.
  if (std::remove((files.path() + "/apps/" + name + ".desktop").c_str()) != 0) {
    profile().MarkUninstalled(IdOf(name));
  }
  Rescan();
}

void LauncherFixture::Rescan() {
  if (!home().initialized) return Reopen();
  host().apps.Rescan();
  // Without the wait, the steps after it could still meet the old catalogue.
  host().apps.AwaitScan(std::chrono::seconds(30));
  AfterStep();
  RunFrames();
}

void LauncherFixture::Command(int command) {
  host().menus.SendCommand(command);
  Wait(1000);
}

std::vector<LayerRef> LauncherFixture::ShownIcons() {
  std::vector<LayerRef> icons = engine.GetShownLayers();
  // An icon's grandparent must be a launcher, which leaves out home items that stand elsewhere,
  // such as on the desk.
  std::erase_if(icons, [this](const LayerRef& layer) {
    return !layer.Find<HomeItem>() || !layer.GetParent().GetParent().As<Launcher>() ||
           layer == engine.GetDraggingObject();
  });
  // Rows come from y in steps of ten: centres at 170 and 173 both give 17, so x decides, while the
  // next row at 310 gives 31.
  std::ranges::sort(icons, {}, [this](const LayerRef& icon) {
    return std::pair(std::round(CenterOf(icon).y / 10), CenterOf(icon).x);
  });
  return icons;
}

std::vector<std::string> LauncherFixture::ShownApps() {
  std::vector<std::string> names;
  for (const LayerRef& icon : ShownIcons()) names.push_back(NameOf(icon));
  return names;
}

LayerRef LauncherFixture::Icon(const std::string& name) {
  for (const LayerRef& icon : ShownIcons()) {
    if (NameOf(icon) == name) return icon;
  }
  ADD_FAILURE() << name << " is not on screen";
  return {};
}

std::string LauncherFixture::BadgeOf(const LayerRef& item) {
  const LayerRef badge = item.FindLayer("BadgeLayer");
  if (!badge.IsShown()) return "";
  const std::string& image = badge.GetTextureFileName();
  // Without a slash, rfind gives npos and the sum wraps to 0, so the name is kept from its start.
  const std::size_t start = image.rfind('/') + 1;
  return image.substr(start, image.rfind('.') - start) + badge.GetText();
}

std::vector<std::string> LauncherFixture::StartedApps() {
  std::vector<std::string> ids;
  for (const HostRequest& request : TakeRequests("Android_ExecuteApp")) {
    ids.push_back(std::get<std::string>(request.arguments.front()));
  }
  return ids;
}

}  // namespace orvanta
