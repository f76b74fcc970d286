/*
 * Lists the options that can be set, stores chosen values and signals the change, and decides
 * which theme is in force. A theme is either the name of a bundled folder or the absolute path of
 * the user's own. StoreTheme records it, Theme reads it back or gives the default, and ThemeFile
 * finds the parts in whatever Theme gives. A fallback to the default lasts in memory only, until a
 * theme is stored again.
 */
#include "host/Settings.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <pugixml.hpp>

#include "engine/Paths.h"
#include "home/HomeAppConst.h"

namespace orvanta {
namespace {

namespace fs = std::filesystem;

constexpr const char* kThemeKey = "host:Theme";
constexpr const char* kThemeFolderKey = "host:ThemeFolder";
constexpr const char* kDefaultTheme = "classic";

constexpr std::pair<const char*, const char*> kPartFiles[] = {
    {"Screen", "screen.qvf"},       {"Dockbar", "dockbar.qvf"}, {"Drawer", "drawer.qvf"},
    {"Wallpaper", "wallpaper.qvf"}, {"Clock", "clock.qvf"},     {"Search", "search.qvf"},
};

std::vector<OptionValue> Numbers(int first, int last) {
  std::vector<OptionValue> values;
  for (int n = first; n <= last; ++n) values.push_back({std::to_string(n), std::to_string(n)});
  return values;
}

}  // namespace

// Built anew on each call, because the choices for the default desk depend on the number of desks
// stored now.
std::vector<OptionInfo> Settings::Options() const {
  const std::vector<OptionValue> onOff = {{"true", "On"}, {"false", "Off"}};
  // atoi gives 0 for an unset or unreadable count, and the clamp then makes it the fewest desks,
  // so the range below stays within the limits.
  const int desks =
      std::clamp(std::atoi(context_.profile.Option("common:DeskCount").c_str()), kFewestDesks, kMostDesks);
  // Each row gives the key, the label, the signal to send after a change, the value when none is
  // stored, and the values to choose from. An empty last list makes the option free text.
  return {
      {"common:DeskCount", "Desks", SETTING_SCREEN_CONFIG, "2", Numbers(kFewestDesks, kMostDesks)},
      {"common:DefaultDesk", "Default desk", SETTING_SCREEN_CONFIG, "1", Numbers(1, desks)},
      {"common:DeskTransition", "Transition", SETTING_SCREEN_CONFIG, "Slide.Horz", Transitions()},
      {"common:ScreenIndicator",
       "Page dots",
       SETTING_SCREEN_CONFIG,
       "3",
       {{"1", "Shown"}, {"2", "While moving"}, {"3", "Hidden"}}},
      {"common:useTextHome", "Text desk", SETTING_SCREEN_CONFIG, "true", onOff},
      {"common:UseDockBar", "Dock bar", SETTING_DOCKBAR_CONFIG, "true", onOff},
      {"common:DockbarDockPosition",
       "Dock side",
       SETTING_DOCKBAR_CONFIG,
       "0",
       {{"0", "Left"}, {"1", "Right"}}},
      {"common:DockbarHandlePosition",
       "Dock handle",
       SETTING_DOCKBAR_CONFIG,
       "0",
       {{"0", "Top"}, {"1", "Middle"}, {"2", "Bottom"}}},
      // A launcher reads its order only when it is made.
      {OPTION_ICON_SORT_KIND,
       "Launcher order",
       AGENT_THEME_APPLIED,
       "0",
       {{"0", "By name"}, {"1", "Custom"}}},
      {"common:UseAnimation", "Wallpaper animation", SETTING_SCREEN_CONFIG, "true", onOff},
      {"common:UseAccelSensor", "Motion sensor", SETTING_SCREEN_CONFIG, "true", onOff},
      {"common:UseGyroSensor", "Tilt sensor", SETTING_SCREEN_CONFIG, "true", onOff},
      {"weather:Endpoint", "Weather service", SETTING_WIDGETS_CHANGED, "", {}},
  };
}

// Each page of the transition scene is one.
std::vector<OptionValue> Settings::Transitions() const {
  std::vector<OptionValue> values;
  pugi::xml_document scene;
  scene.load_file((context_.engine.GetPaths().BundledRoot() + "/Themes/transition.qvf").c_str());
  // The page's name serves as both the stored text and the label. pugixml gives null nodes for
  // missing ones, so a scene without pages makes an empty list and no error.
  for (const pugi::xml_node& page : scene.child("scene").children("page")) {
    values.push_back({page.attribute("name").value(), page.attribute("name").value()});
  }
  return values;
}

// Stores first, so that whoever reacts to the signal reads the new value. "common:UseDockBar"
// sends SETTING_DOCKBAR_CONFIG; a key that is not listed sends SETTING_SCREEN_CONFIG.
void Settings::Set(const std::string& key, const std::string& value) {
  context_.profile.SetOption(key, value);
  int signal = SETTING_SCREEN_CONFIG;
  for (const OptionInfo& option : Options()) {
    if (option.key == key) signal = option.signal;
  }
  context_.Signal(signal);
}

std::string Settings::ThemesFolder() const { return context_.engine.GetPaths().BundledRoot() + "/themes"; }

std::vector<std::string> Settings::BundledThemes() const {
  std::vector<std::string> names;
  std::error_code error;
  // If the folder cannot be opened, the error argument makes this an empty range, so no themes are
  // listed.
  for (const fs::directory_entry& entry : fs::directory_iterator(ThemesFolder(), error)) {
    if (entry.is_directory(error)) names.push_back(entry.path().filename());
  }
  std::sort(names.begin(), names.end());
  return names;
}

std::string Settings::Theme() const {
  // After a fallback the stored choice is passed over, not erased.
  const std::string theme = fallenBack_ ? "" : context_.profile.Option(kThemeKey);
  std::error_code error;
  // A theme whose folder is away stays chosen, for when it is back.
  return !theme.empty() && fs::is_directory(fs::path(ThemesFolder()) / theme, error) ? theme : kDefaultTheme;
}

std::string Settings::ThemeFolder() const {
  // A profile may have its folder chosen from before the host remembered it apart.
  std::string folder = context_.profile.Option(kThemeFolderKey);
  // This key may also hold a bundled theme's name, such as "classic"; that is not an absolute
  // path, so the check below turns it into "".
  if (folder.empty()) folder = context_.profile.Option(kThemeKey);
  std::error_code error;
  return fs::path(folder).is_absolute() && fs::is_directory(folder, error) ? folder : "";
}

// Bundled names are tried first, so such a name is not mistaken for a relative folder. Storing one
// leaves the user's folder key alone, which keeps that folder on offer. When the theme is neither,
// nothing changes and the result is false.
bool Settings::StoreTheme(const std::string& theme) {
  const std::vector<std::string> bundled = BundledThemes();
  const bool isBundled = std::count(bundled.begin(), bundled.end(), theme) > 0;
  std::error_code error;
  if (isBundled) {
    context_.profile.SetOption(kThemeKey, theme);
    fallenBack_ = false;
    return true;
  }
  if (!fs::is_directory(theme, error)) return false;
  // The path is made absolute and free of links, since ThemeFolder accepts only absolute paths and
  // the theme menu compares them as text.
  const std::string folder = fs::canonical(theme, error).string();
  context_.profile.SetOption(kThemeKey, folder);
  context_.profile.SetOption(kThemeFolderKey, folder);
  fallenBack_ = false;
  return true;
}

bool Settings::ApplyTheme(const std::string& theme) {
  // A theme that cannot be stored sends no signal, so the present one stays in force.
  if (!StoreTheme(theme)) return false;
  context_.Signal(AGENT_THEME_APPLIED);
  return true;
}

std::string Settings::ThemeFile(const std::string& partName) const {
  const fs::path folder = fs::path(ThemesFolder()) / Theme();  // an absolute path replaces the first half
  std::error_code error;
  for (const auto& [part, file] : kPartFiles) {
    // A known part whose file the theme lacks is passed over like an unknown one, and the result
    // is "". With the default theme "Clock" gives a colon and the path to classic/clock.qvf.
    if (part != partName || !fs::exists(folder / file, error)) continue;
    context_.engine.GetPaths().GrantFolder(folder);
    return ":" + (folder / file).string();
  }
  return "";
}

// The choice stays for the next start: a theme that could not be set up may be mended meanwhile, and each
// start that falls back says why.
bool Settings::FallBackToDefault() {
  // False means that the default is already in force and there is nothing further to fall back to,
  // so a caller can tell when to stop trying.
  if (Theme() == kDefaultTheme) return false;
  fallenBack_ = true;
  return true;
}

}  // namespace orvanta
