/*
 * Loads a widget's scene into a home item, and tells the user when a widget is already on the
 * desk. The host names the widget's own file; the prefix and alternate loaders may try a variant
 * first, and FallBack then tries the own file and last the table's default path. At each step,
 * success means that the item has an inline scene.
 */
#include "framework/Inline.h"
#include "home/Ascii.h"
#include "home/HomeAppUtil.h"
#include "home/HomeWidget.h"

namespace orvanta::HomeAppUtil {
namespace {

// The widgets that a theme brings as parts.
struct ThemeWidget {
  const char* widgetID;
  const char* partName;
  const char* defaultPath;
  int existsToast;
};

// Widgets listed here take their own file from the current theme; for any other ID the host is
// asked by that ID, and there is no default path.
constexpr ThemeWidget kThemeWidgets[] = {
    {WIDGET_ID_CLOCK, "Clock", "/Themes/clock.qvf", MSG_CLOCK_EXISTS},
    {WIDGET_ID_SEARCH, "Search", "/Themes/search.qvf", MSG_SEARCH_EXISTS},
};

const ThemeWidget* FindThemeWidget(const std::string& widgetID) {
  for (const ThemeWidget& widget : kThemeWidgets) {
    if (widgetID == widget.widgetID) return &widget;
  }
  return nullptr;
}

std::string GetOwnFile(const LayerRef& item, const std::string& widgetID) {
  Host& host = HostOf(item);
  const ThemeWidget* widget = FindThemeWidget(widgetID);
  return widget ? host.Android_GetCurrentThemeFile(widget->partName) : host.Android_GetWidgetFile(widgetID);
}

// The prefix goes before the letters and underscores that stand before ".qvf".
std::string AddPrefix(std::string path, const std::string& prefix) {
  constexpr std::string_view kEnding = ".qvf";
  if (!path.ends_with(kEnding)) return path;
  const std::string_view stem(path.data(), path.size() - kEnding.size());
  const std::string_view name =
      Ascii::TrailingRun(stem, [](char c) { return Ascii::IsLetter(c) || c == '_'; });
  // With prefix "big_", "/a/my2clock.qvf" becomes "/a/my2big_clock.qvf", since the digit ends the
  // run of letters. Without such a run the path stays as it is.
  return name.empty() ? path : path.insert(stem.size() - name.size(), prefix);
}

void Load(const LayerRef& item, const std::string& path) {
  if (Inline* inlineLayer = item.As<Inline>()) return inlineLayer->SetURL(path);
  item.SetInlineURL(path);
}

// A theme need not have this file, so its absence is nothing for the log.
void LoadVariant(const LayerRef& item, const std::string& path) {
  // The old scene must go when the variant is missing, or FallBack would take it for the loaded
  // widget.
  item.GetOwnerScene().ResolvePath(path) ? Load(item, path) : item.DeleteInline();
}

// Each load is tried only while the item has no scene, so the first that succeeds wins.
bool FallBack(const LayerRef& item, const std::string& widgetID, const std::string& ownFile) {
  if (!item.GetInlineScene() && !ownFile.empty()) Load(item, ownFile);
  const ThemeWidget* widget = FindThemeWidget(widgetID);
  if (!item.GetInlineScene() && widget) Load(item, widget->defaultPath);
  if (item.GetInlineScene()) return true;
  item.Log("Error: Cannot load widget.");
  return false;
}

}  // namespace

bool LoadExtWidget(const LayerRef& item, const std::string& widgetID) {
  return LoadExtWidgetWithPrefix(item, widgetID, "");
}

bool LoadExtWidgetWithPrefix(const LayerRef& item, const std::string& widgetID, const std::string& prefix) {
  const std::string ownFile = GetOwnFile(item, widgetID);
  if (!ownFile.empty()) {
    const std::string prefixed = AddPrefix(ownFile, prefix);
    // An unchanged path means that there is no variant to try; the old scene is removed so that
    // FallBack loads the own file afresh.
    prefixed != ownFile ? LoadVariant(item, prefixed) : item.DeleteInline();
  }
  return FallBack(item, widgetID, ownFile);
}

bool LoadExtWidgetAlternate(const LayerRef& item, const std::string& widgetID,
                            const std::string& alternatePath) {
  // With an empty path, a scene that the item already has stays, and FallBack accepts it.
  if (!alternatePath.empty()) LoadVariant(item, alternatePath);
  return FallBack(item, widgetID, GetOwnFile(item, widgetID));
}

bool CheckExistsOrvantaWidget(const LayerRef& anyLayer, const std::string& widgetID,
                              const LayerRef& carried) {
  HomeApplication& home = HomeOf(anyLayer);
  // Without a desk controller the widget counts as absent, and no toast is shown.
  if (!home.deskController || !home.deskController->ExistsOrvantaWidget(widgetID, carried)) return false;
  const ThemeWidget* widget = FindThemeWidget(widgetID);
  home.host.Android_RequestToast(widget ? widget->existsToast : MSG_EXT_WIDGET_EXISTS);
  return true;
}

}  // namespace orvanta::HomeAppUtil
