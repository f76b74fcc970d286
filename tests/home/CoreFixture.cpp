/*
 * Runs the home application on a real engine and host, with scenes written to files at
 * construction. The fake parts push a line of text to one list kept in the engine when they are
 * asked for something, and tests take that list to see what was asked and in which order. Classes,
 * scenes, paths, host and home have to be ready before Start loads the main scene.
 */
#include "CoreFixture.h"

#include <utility>

#include "engine/Paths.h"
#include "framework/ClassRecord.h"

namespace orvanta {
namespace {

// A part knows its layer but not the fixture, so the notes lie in the engine, where AddNote and
// TakeNotes find the same list.
void NoteOn(const LayerRef& layer, std::string note) {
  layer.GetEngine().Ensure<Lines>().push_back(std::move(note));
}

struct FakeWallpaper : HomeWidget, IWallpaperController {
  void LoadWallpaper(const std::string& path, const std::string&, bool force) override {
    // Keeps the bare file name, so the folder of the test's files stays out of the expected lines:
    // "load a.qvf" or "force a.qvf".
    NoteOn(*this, (force ? "force " : "load ") + path.substr(path.rfind('/') + 1));
  }
  void UnloadWallpaper() override { NoteOn(*this, "unload"); }
  void EnableAnimation(bool enable) override { SetEnable(enable); }
  bool IsWallpaperAvailable() const override { return !live; }
  void OnLiveWallpaperActivated() override { live = true; }
  void OnLiveWallpaperDeactivated() override { live = false; }

  bool live = false;
};

struct FakeDesks : HomeWidget, IDeskController {
  void OnCreate() override { Home().deskController = *this; }
  void ShowDesks() override { NoteOn(*this, "show desks"); }
  void HideDesks() override { NoteOn(*this, "hide desks"); }
  // The carried layer itself doesn't count as existing, or a widget being dragged would be refused
  // as its own double.
  bool ExistsOrvantaWidget(const std::string& widgetID, const LayerRef& carried) override {
    const LayerRef found = FindLayer(widgetID);
    return found && found != carried;
  }
};

struct FakeDrawer : HomeWidget, IDrawer {
  void OnCreate() override { Home().SetLauncherContainer(*this); }
  void SetState(const std::string& state) override { NoteOn(*this, "drawer " + state); }
};

struct FakeDockMenu : HomeWidget, IDockMenu {
  void OnCreate() override { Home().SetLauncherContainer(*this); }
  void SetModeAsLauncher() override { NoteOn(*this, "launcher"); }
};

struct Listener : HomeWidget {
  // Registered with itself as the owner, which lets the handlers of a layer tree be removed by
  // layer.
  void OnCreate() override { Events().OnKeyDown.RegisterEventHandler(*this, &Listener::HandleKeyDown); }
  // Reads the name when the key comes, so a test may rename a listener after it has registered.
  void HandleKeyDown(int key) { NoteOn(*this, GetName() + " " + std::to_string(key)); }
};

constexpr char kMainPage[] = R"(
  <WallpaperController name="WallpaperController"/>
  <Inline name="Inline_Transition"/><Inline name="Inline_Screen"/><Inline name="Inline_Dockbar"/>
  <Inline name="Inline_Drawer"/><Inline name="Inline_Folder"/><Inline name="Inline_ShortcutMenu" visible="false"/>
  <Inline name="Inline_ScreenSelector"/><Inline name="Inline_CustomHome"/>
  <call function="HomeApplication.Initialize"/>)";

}  // namespace

CoreFixture::CoreFixture(HomeAppConfig config) {
  RegisterHome(engine);
  RegisterObject(engine, Describe<FakeWallpaper>("WallpaperController"));
  RegisterObject(engine, Describe<FakeDesks>("DeskController"));
  RegisterObject(engine, Describe<FakeDrawer>("Drawer"));
  RegisterObject(engine, Describe<FakeDockMenu>("DockMenu"));
  RegisterObject(engine, Describe<Listener>("Listener"));

  WriteScene("root/main.qvf", kMainPage);
  // There is no search scene among these; the test of widget fallbacks counts on that default
  // being missing.
  for (const std::string name :
       {"screen", "dockbar", "drawer", "transition", "folder", "shortcut_menu", "screenSelector", "clock"}) {
    WriteScene("root/Themes/" + name + ".qvf");
  }
  WriteScene("theme/wallpaper.qvf");
  // From here on "/main.qvf" means the file written under root.
  engine.GetPaths() = Paths(files.path() + "/root");

  host.emplace(engine, HostOptions{.starterHome = false, .theme = files.path() + "/theme"});
  config.cardCustomHomeFile = files.path() + "/card/customHome.qvf";
  // home is built on *host, so the host comes first. The members are declared in the same order,
  // which destroys home before the host.
  home.emplace(engine, *host, std::move(config));
  host->context.Connect(*home);
}

// This body runs before the members are destroyed, so the scene is replaced while home and host
// still exist.
CoreFixture::~CoreFixture() { engine.LoadMainScene(""); }

std::string CoreFixture::WriteScene(const std::string& file, const std::string& content) const {
  return files.Write(file, R"(<scene size="480 800"><page name="Main">)" + content + "</page></scene>");
}

void CoreFixture::Start() {
  engine.LoadMainScene("/main.qvf");
  RunFrames();
  TakeNotes();
}

void CoreFixture::StoreOption(const std::string& key, const std::string& value) {
  host->context.profile.SetOption(key, value);
}

void CoreFixture::AddNote(std::string note) { engine.Ensure<Lines>().push_back(std::move(note)); }

// Leaves an empty list behind, so the next call gives just what was noted in between.
Lines CoreFixture::TakeNotes() { return std::exchange(engine.Ensure<Lines>(), {}); }

Lines CoreFixture::TakeRequests() {
  Lines lines;
  for (const HostRequest& request : host->requests.Take()) {
    std::string& line = lines.emplace_back(request.function);
    for (const HostRequest::Argument& argument : request.arguments) {
      // The visitor picks the Show overload for the type held, and a space goes before each
      // argument: "Android_Vibrate 20".
      line += " " + std::visit([](const auto& value) { return Show(value); }, argument);
    }
  }
  return lines;
}

}  // namespace orvanta
