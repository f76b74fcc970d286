/*
 * Drives an engine or a whole home the way a restless user would, over input that may hold
 * anything. SceneRig loads a scene and goes through taps, typing, swipes, a long press and keys;
 * HomeRig starts the home with a theme, opens the launcher, drags items and sends signals. Waiting
 * means advancing the fixture's clock and running frames. Nothing is checked on the way: a fault
 * shows as a crash, a hang or an exception.
 */
#include "Rigs.h"

#include <filesystem>

#include "engine/Call.h"
#include "home/Util.h"
#include "session/Classes.h"

namespace orvanta {
namespace {

// In milliseconds, like kLongPress: how long a swipe takes, and how long a finger rests before it
// drags.
constexpr double kQuickSwipe = 50;
constexpr double kLongPress = 600;
constexpr std::size_t kMostTaps = 6;
constexpr int kKeys[] = {KeyDown_Down, KeyDown_Right, KeyDown_Ok, KeyDown_up, KeyDown_Left, KeyDown_Cancle};

// The middles of some shown layers, from all through the draw order.
std::vector<Vec2> TapPoints(Engine& engine) {
  const std::vector<LayerRef> layers = engine.GetShownLayers();
  std::vector<Vec2> points;
  // The step grows with the number of layers so that there are at most kMostTaps points: 5 layers
  // give a step of 1 and 5 points, 11 a step of 2 and 6 points, 20 a step of 4 and 5 points.
  for (std::size_t i = 0; i < layers.size(); i += 1 + layers.size() / kMostTaps) {
    const std::optional<ScreenRect> rect = layers[layers.size() - 1 - i].GetScreenRect();
    if (!rect) continue;
    // A middle that lies off the screen is moved to the nearest edge.
    points.push_back({Util::LimitValue(rect->Center().x, 0, kScreenWidth),
                      Util::LimitValue(rect->Center().y, 0, kScreenHeight)});
  }
  return points;
}

}  // namespace

SceneRig::SceneRig(bool designTime) : EngineFixture(designTime) { RegisterClasses(engine); }

bool SceneRig::Play(std::string_view document) {
  if (!LoadScene(document)) return false;
  RunFrames(2);
  Draw();
  // The points are fixed before the first tap, so it does not matter if a tap removes or moves the
  // layers they came from.
  for (const Vec2 point : TapPoints(engine)) {
    Tap(point);
    engine.Type("a");
    engine.Compose("\xB0\xA1");
    engine.Type("\b");
  }
  Swipe({240, 400}, {240, 100}, kQuickSwipe);
  Swipe({240, 400}, {20, 400}, kQuickSwipe);
  Down({240, 400});
  time.Advance(kLongPress);
  RunFrames();
  MoveTo({300, 300});
  Draw();
  Up();
  for (const int key : kKeys) PressKey(key);
  time.Advance(2000);
  RunFrames(2);
  Draw();
  return true;
}

HomeRig::HomeRig() {
  options.starterHome = true;
  Reopen();
}

void HomeRig::PlayThemePart(const std::string& theme, const std::string& file, std::string_view document) {
  namespace fs = std::filesystem;
  // Without the images, which take long to copy and may be missing from any theme.
  const fs::path bundled = BundledRoot() + "/themes/" + theme;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(bundled)) {
    if (!entry.is_regular_file() || entry.path().extension() == ".png") continue;
    files.Write(entry.path().lexically_relative(bundled), Util::ReadTextFile(Logger(), entry.path()));
  }
  // Comes after the copying, or the bundled file of the same name would take its place again.
  files.Write(file, document);
  Start(files.path());

  Swipe({400, 400}, {60, 400}, kQuickSwipe);
  Skip(1000);
  DragFromTo({60, 330}, {300, 560});
  for (const Vec2 point : TapPoints(engine)) {
    Tap(point);
    PressKey(KEY_BACK);
  }
  OpenLauncher();
  Swipe({400, 500}, {60, 200}, kQuickSwipe);
  DragFromTo({60, 150}, {240, 760});
  PressKey(KEY_HOME);
  host().context.Signal(AGENT_RECEIVESMS);
  // Leaving the theme is part of the run, so that it is taken down as well as shown.
  host().settings.ApplyTheme("classic");
  Skip(100);
}

void HomeRig::PlayLists(const std::string& theme, std::string_view lines) {
  constexpr int kListSignals = AGENT_SHORTCUT_REMOVED - AGENT_UPDATE_PACKAGE_LIST + 1;
  Start(theme);
  OpenLauncher();
  for (const std::string& line : Util::SplitString(lines, "\n")) {
    // Counts from the first signal, so '0' picks that one, and wraps at the end of the range. A
    // character below '0' gives a negative difference; the cast turns -1 into 255, which keeps the
    // remainder at 0 or above.
    host().context.Signal(AGENT_UPDATE_PACKAGE_LIST + std::uint8_t(line[0] - '0') % kListSignals,
                          line.substr(1));
    RunFrames();
  }
  Skip(100);
  DragFromTo({60, 150}, {300, 300});
  host().context.Home().Android_OnLauncherOptionMenu(OPTIONMENU_COMMAND_LAUNCHER_SORTBYNAME);
  Skip(100);
}

void HomeRig::Start(const std::string& theme) {
  host().settings.StoreTheme(theme);
  host().Start(home());
  Skip(100);
}

// Calls the function directly instead of tapping, so it does not depend on what the theme shows.
void HomeRig::OpenLauncher() {
  Call call{home().mainPage};
  call.SetText("app", APP_ID_OPEN_LAUNCHER);
  engine.Dispatch([&] { engine.CallFunction("HomeApplication.ExecuteApplicationAt", call); });
  Skip(1000);
}

void HomeRig::DragFromTo(Vec2 from, Vec2 to) {
  Down(from);
  // The rest before the move is what tells a drag from a swipe.
  Skip(kLongPress);
  MoveTo(to, kQuickSwipe);
  Up();
  Skip(1000);
}

// For example, 1000 ms become four frames of 250, with one drawing after the last.
void HomeRig::Skip(double milliseconds) {
  constexpr int kFrames = 4;
  for (int frame = 0; frame < kFrames; ++frame) {
    time.Advance(milliseconds / kFrames);
    RunFrames();
  }
  Draw();
}

}  // namespace orvanta
