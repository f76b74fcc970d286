/*
 * Applies the bundled themes in turn to a filled home, 200 loads in all, and compares the layers,
 * animations, textures and event handlers after each load with those of the same theme's first
 * load. Growth means that a load left something behind.
 */
#include <map>
#include <tuple>

#include "support/HomeFixture.h"

namespace orvanta {
namespace {

using ThemeLoadsTest = HomeFixture;

TEST_F(ThemeLoadsTest, TwoHundredLeaveAsManyObjectsAsTheFirst) {
  options.starterHome = true;
  Reopen();
  StartHome();
  host().additions.AddWidget(AppWidgetKinds().back().id);
  int row = 0;
  for (const BuiltInWidget& widget : BuiltInWidgets()) {
    if (profile().items.CountShowing(widget.id) == 0) PutOnDesk(3, 1, ++row, ITEM_EXT_WIDGET, widget.id);
  }

  const std::vector<std::string> themes = host().settings.BundledThemes();
  std::map<std::string, std::tuple<int, int, int, int>> first;
  for (int load = 0; load < 200; ++load) {
    const std::string& theme = themes[load % themes.size()];
    host().settings.ApplyTheme(theme);
    // Half a second is 30 frames for the new theme to come up before its objects are counted.
    Wait(500);
    Draw();
    const EngineStats stats = engine.GetStats();
    const std::tuple counts{stats.layers, stats.animations, stats.textures,
                            int(home().events.CountHandlers())};
    // try_emplace stores the counts at a theme's first load and later hands back the stored ones,
    // so the first load passes by comparing with itself.
    ASSERT_EQ(counts, first.try_emplace(theme, counts).first->second) << theme << ", load " << load;
  }
}

}  // namespace
}  // namespace orvanta
