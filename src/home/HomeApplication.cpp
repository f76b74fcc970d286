#include "home/HomeApplication.h"

#include "engine/Paths.h"
#include "home/Util.h"
#include "home/XMLDataImporter.h"

namespace orvanta {
namespace {

constexpr char kDefaultWallpaper[] = "/Theme/wallpaper.qvf";
constexpr char kDefaultScreen[] = "/Themes/screen.qvf";
constexpr char kDefaultDockbar[] = "/Themes/dockbar.qvf";
constexpr char kDefaultDrawer[] = "/Themes/drawer.qvf";

struct PartLayer {
  const char* partName;
  const char* layerName;
  LayerRef HomeApplication::*layer;
};

constexpr PartLayer kPartLayers[] = {
    {"Wallpaper", "WallpaperController", &HomeApplication::wallpaperController},
    {"Transition", "Inline_Transition", &HomeApplication::inlineTransition},
    {"Screen", "Inline_Screen", &HomeApplication::inlineScreen},
    {"Dockbar", "Inline_Dockbar", &HomeApplication::inlineDockbar},
    {"Drawer", "Inline_Drawer", &HomeApplication::inlineDrawer},
    {"Folder", "Inline_Folder", &HomeApplication::inlineFolder},
    {"ShortcutMenu", "Inline_ShortcutMenu", &HomeApplication::inlineShortcutMenu},
    {"ScreenSelector", "Inline_ScreenSelector", &HomeApplication::inlineScreenSelector},
    {"CustomHome", "Inline_CustomHome", &HomeApplication::inlineCustomHome},
};

struct NamedTemplate {
  ThemeTemplate value;
  const char* title;
};

NamedTemplate FindTemplate(std::string_view name) {
  if (name == "theme.3droom") return {TEMPLATE_3DROOM, "3D ROOM"};
  if (name == "theme.2droom") return {TEMPLATE_2DROOM, "2D ROOM"};
  if (name == "theme.folderHome" || name == "theme.folderFolderHome") {
    return {TEMPLATE_FOLDER_HOME, "Folder Home"};
  }
  return {TEMPLATE_NORMAL, "Normal"};
}

void RemoveHandlersOfTree(HomeApplicationEvents& events, const SceneRef& scene) {
  if (!scene) return;
  events.RemoveHandlersByScene(scene);
  for (const SceneRef& child : scene.GetChildScenes()) RemoveHandlersOfTree(events, child);
}

// A drag is ended for the whole home by the container that it began in, so before that may go with its scene.
void AbortDrag(Engine& engine) {
  if (engine.GetDraggingObject()) engine.CancelTouch();
}

std::string OtherHomeScreenFile(Host& host) {
  return Util::ReplaceAll(host.Android_GetCurrentThemeFile("Screen"), "screen.qvf", "sscreen.qvf");
}

// The objects of the pop-up's scene keep their subscriptions; only its predecessor's, the page's, go.
template <class Factory>
auto CreatePopup(HomeApplicationEvents& events, const Factory& create, const LayerRef& inlineLayer) {
  const PageRef page = inlineLayer.GetInlineCurrentPage();
  if (!create || !page) return typename Factory::result_type();
  events.UnregisterEventHandlers(page);
  return create(page);
}

}  // namespace

HomeApplication::HomeApplication(Engine& engine, Host& host, HomeAppConfig config)
    : engine(engine), host(host), events(engine.Ensure<HomeApplicationEvents>()), config(std::move(config)) {
  engine.Provide(this);
  engine.SetTouchPreview([this](MessageId kind, const LayerRef& layer, Vec3 point) {
    events.OnTouchPreview.BroadcastEvent(kind, layer, point.x, point.y, point.z);
  });
}

HomeApplication::~HomeApplication() {
  engine.SetTouchPreview({});
  engine.Provide<HomeApplication>(nullptr);
}

void HomeApplication::Initialize(const PageRef& page) {
  if (initialized || !FindPartLayers(page)) return;
  mainScene = Util::GetOwnerScene(page);
  mainPage = page;
  mainPage.SetEventHandler(ON_KEY_DOWN, "__MainPage_OnKeyDown");
  // Before the load: the theme's objects look for a home that has started.
  initialized = true;
  LoadTheme(true);
}

bool HomeApplication::FindPartLayers(const PageRef& page) {
  bool complete = true;
  for (const PartLayer& part : kPartLayers) {
    this->*part.layer = page.FindLayer(part.layerName);
    if (this->*part.layer) continue;
    engine.GetLog().Print(Format("Error: The main page has no layer \"%s\".", part.layerName));
    complete = false;
  }
  return complete;
}

LayerRef HomeApplication::GetInlineLayer(std::string_view partName) const {
  for (const PartLayer& part : kPartLayers) {
    if (partName == part.partName) return this->*part.layer;
  }
  return {};
}

void HomeApplication::SetLauncherContainer(const LayerRef& container) {
  drawer = container;
  dockMenu = container;
}

// A theme that cannot be set up gives way to the bundled default, so that a stored theme never leaves the
// home blank, at this start or the next.
void HomeApplication::LoadTheme(bool forceReloading) {
  std::string failure = SetUpTheme(forceReloading);
  if (failure.empty()) return;
  const Logger& log = engine.GetLog();
  log.Print(Format("Error: The theme cannot be set up: %s", failure.c_str()));
  if (host.Agent_FallBackToDefaultTheme()) {
    log.Print("Warning: The bundled default theme shows in its place.");
    failure = SetUpTheme(true);
    if (failure.empty()) return;
  }
  themeSetUp = false;
  log.Print(Format("Error: The home cannot be set up: %s", failure.c_str()));
}

// Answers why not; "" once it is.
std::string HomeApplication::SetUpTheme(bool forceReloading) {
  try {
    LoadThemeParts(forceReloading);
  } catch (const std::exception& error) {
    return error.what();
  }
  if (!inlineScreen.GetInlineScene()) return "its desks do not load";
  themeSetUp = true;
  return "";
}

void HomeApplication::LoadThemeParts(bool forceReloading) {
  // The load settles the mode, and a switch that waits would only undo that.
  requestedHomeMode_.reset();
  ReadThemeManifest();
  if (homeMode == HOME_MODE_ANOTHER && !HasOtherHome()) homeMode = HOME_MODE_NORMAL;
  LoadWallpaper(forceReloading);
  LoadScreen(forceReloading);
  LoadHomeAppPart("Dockbar", inlineDockbar, kDefaultDockbar, forceReloading);
  LoadDrawer(forceReloading);

  LoadHomeAppPartStatic(inlineTransition, "/Themes/transition.qvf");
  LoadHomeAppPartStatic(inlineFolder, "/Themes/folder.qvf");
  LoadHomeAppPartStatic(inlineShortcutMenu, "/Themes/shortcut_menu.qvf");
  LoadHomeAppPartStatic(inlineScreenSelector, "/Themes/screenSelector.qvf");
  CreatePopups();

  for (const LayerRef& layer : {wallpaperController, inlineTransition, inlineScreen, inlineDockbar,
                                inlineDrawer, inlineFolder, inlineShortcutMenu}) {
    layer.SetPosition(0, 0, 0);
  }
  ApplyDockbarSetting();
  ApplyWallpaperAnimSetting();
}

void HomeApplication::ReadThemeManifest() {
  currentTemplate = TEMPLATE_NORMAL;
  const std::string screen = host.Android_GetCurrentThemeFile("Screen");
  const std::string path = Util::ReplaceAll(screen, "/screen.qvf", "/manifest.xml");
  if (path == screen) return;
  const std::optional<std::string> file = engine.GetPaths().Resolve(path);
  if (!file) return;

  try {
    const XmlNode manifest = XMLDataImporter::ParseXML(Util::ReadTextFile(engine.GetLog(), *file));
    const XmlNode* element = XMLDataImporter::FindElement(manifest, "/manifest/template");
    if (!element) return;
    const NamedTemplate found = FindTemplate(XMLDataImporter::GetNodeValue(element));
    currentTemplate = found.value;
    engine.GetLog().Print(Format("================= %s Template Set", found.title));
  } catch (const XmlError& error) {
    engine.GetLog().Print(Format("Error: %s: %s", file->c_str(), error.what()));
  }
}

void HomeApplication::LoadWallpaper(bool forceReloading) {
  // The desks of a 3D room stand in the wallpaper.
  AbortDrag(engine);
  if (homeMode == HOME_MODE_ANOTHER) return LoadWallpaperAnotherHome(forceReloading);
  if (IWallpaperController* wallpaper = Wallpaper()) {
    wallpaper->LoadWallpaper(host.Android_GetCurrentThemeFile("Wallpaper"), kDefaultWallpaper,
                             forceReloading);
  }
}

void HomeApplication::LoadWallpaperAnotherHome(bool forceReloading) {
  const std::string path =
      Util::ReplaceAll(host.Android_GetCurrentThemeFile("Wallpaper"), "wallpaper.qvf", "swallpaper.qvf");
  if (IWallpaperController* wallpaper = Wallpaper()) {
    wallpaper->LoadWallpaper(path, kDefaultWallpaper, forceReloading);
  }
}

// The desks must be those of the home whose items they will show, or they would push those items out.
void HomeApplication::LoadScreen(bool forceReloading) {
  if (homeMode == HOME_MODE_ANOTHER) {
    LoadScreenAnotherHome(forceReloading);
    if (inlineScreen.GetInlineScene() && inlineScreen.GetInlineURL() == OtherHomeScreenFile(host)) return;
    // The default scene in its place would offer no way back.
    homeMode = HOME_MODE_NORMAL;
    LoadWallpaper(true);
    forceReloading = true;
  }
  LoadHomeAppPart("Screen", inlineScreen, kDefaultScreen, forceReloading);
}

// Only a theme's own scene leads back from the other home.
bool HomeApplication::HasOtherHome() const {
  const std::string path = OtherHomeScreenFile(host);
  return path != host.Android_GetCurrentThemeFile("Screen") && mainScene.ResolvePath(path);
}

void HomeApplication::LoadScreenAnotherHome(bool forceReloading) {
  LoadPartScene(inlineScreen, OtherHomeScreenFile(host), kDefaultScreen, forceReloading);
}

void HomeApplication::LoadDrawer(bool forceReloading) {
  LoadHomeAppPart("Drawer", inlineDrawer, kDefaultDrawer, forceReloading);
}

void HomeApplication::LoadHomeAppPart(Text partName, const LayerRef& inlineLayer, Text defaultPath,
                                      bool forceReloading) {
  const bool reloaded =
      LoadPartScene(inlineLayer, host.Android_GetCurrentThemeFile(partName), defaultPath, forceReloading);
  // A new drawer or dock menu starts closed.
  if (reloaded && partName == "Drawer") SetModeAsHome();
}

bool HomeApplication::LoadPartScene(const LayerRef& inlineLayer, Text themePath, Text defaultPath,
                                    bool forceReloading) {
  const std::string& path = themePath.empty() ? defaultPath : themePath;
  if (!forceReloading && path == inlineLayer.GetInlineURL()) return false;

  AbortDrag(engine);
  UnregisterHomeEventHandlers(inlineLayer);
  if (forceReloading) inlineLayer.DeleteInline();
  inlineLayer.SetInlineURL(path);
  if (!inlineLayer.GetInlineScene() && path != defaultPath) inlineLayer.SetInlineURL(defaultPath);
  return true;
}

void HomeApplication::LoadHomeAppPartStatic(const LayerRef& inlineLayer, Text path) {
  LoadPartScene(inlineLayer, "", path, false);
}

void HomeApplication::CreatePopups() {
  // Its item went with the old scenes.
  CloseShortcutMenu();
  const PopupFactories& factories = engine.Ensure<PopupFactories>();
  folder = CreatePopup(events, factories.folder, inlineFolder);
  shortcutMenu = CreatePopup(events, factories.shortcutMenu, inlineShortcutMenu);
}

void HomeApplication::UnloadWallpaper(const LayerRef& controller) {
  if (auto* wallpaper = controller.As<IWallpaperController>()) wallpaper->UnloadWallpaper();
}

void HomeApplication::UnloadHomeAppPart(const LayerRef& inlineLayer) {
  AbortDrag(engine);
  UnregisterHomeEventHandlers(inlineLayer);
  inlineLayer.DeleteInline();
}

void HomeApplication::UnregisterHomeEventHandlers(const LayerRef& inlineLayer) {
  RemoveHandlersOfTree(events, inlineLayer.GetInlineScene());
}

// The request comes from an icon of the very scene that the switch deletes, so the switch waits for a frame.
// A later request in the same frame replaces an earlier one, also one back to the home that shows.
void HomeApplication::SetHomeMode(HomeMode mode) {
  if (homeMode == mode && !requestedHomeMode_) return;
  inlineScreen.SetEventHandler(ON_UPDATE, "__TransPrevLayer_OnUpdate");
  requestedHomeMode_ = mode;
  engine.RequestRedraw();
}

void HomeApplication::SwitchHomeMode(HomeMode mode) {
  if (homeMode == mode) return;
  if (mode == HOME_MODE_ANOTHER && !HasOtherHome()) {
    return engine.GetLog().Print("Warning: The theme has no scene \"sscreen.qvf\" for its other home.");
  }
  homeMode = mode;
  LoadWallpaper(true);
  LoadScreen(true);
}

void HomeApplication::FinishHomeModeChange() {
  if (const std::optional<HomeMode> mode = std::exchange(requestedHomeMode_, std::nullopt))
    SwitchHomeMode(*mode);
  inlineScreen.SetEventHandler(ON_UPDATE, "");
}

}  // namespace orvanta
