/*
 * Gives the engine and the home scenes that ask for far too much, and checks that they are stopped
 * with a line in the log while everything else goes on working. The first test builds huge
 * wallpapers from short repeated pieces, applies each as a theme and then returns to a bundled
 * one. The other two load scenes that would nest or call themselves without end.
 */
#include "support/HomeFixture.h"

namespace orvanta {
namespace {

std::string Repeat(const std::string& text, int count) {
  std::string result;
  for (; count > 0; --count) result += text;
  return result;
}

// The page text goes in unchanged, so it may close Main and open another page itself, as the last
// test does.
std::string Scene(const std::string& page, const std::string& before = "") {
  return "<scene name='greedy'>" + before + "<page name='Main'>" + page + "</page></scene>";
}

// What a replayed case cannot show: it would be too large a file, or only fail after a long time.
class GreedyThemeTest : public HomeFixture {};

TEST_F(GreedyThemeTest, IsStoppedAndCanBeLeft) {
  const std::string longText = "text='" + std::string(200000, 'x') + "'";
  const std::string list =
      "<ListForm ItemBlockName='B' Mapping='a,TEXT,T' Items='" + Repeat("x\n", 50000) + "'/>";
  files.Write("piece.qvf", "<piece><layer " + longText + "/></piece>");
  // Each scene on levels 1 to 4 holds 40 of the next, so the last level alone would come to 40 x
  // 40 x 40 x 40 = 2,560,000 scenes, from five small files.
  for (int level = 1; level <= 5; ++level) {
    const std::string inner = Format("<Inline InlineURL='%d.qvf'/>", level + 1);
    files.Write(Format("%d.qvf", level), Scene(level < 5 ? Repeat(inner, 40) : ""));
  }
  // In the first, 50,000 rows of 5,000 layers would make 250 million.
  const std::pair<const char*, std::string> wallpapers[] = {
      {"large rows", Scene(list, "<block name='B'>" + Repeat("<layer/>", 5000) + "</block>")},
      {"rows with a long text", Scene(list, "<block name='B' " + longText + "/>")},
      {"a piece many times", Scene(Repeat("<include src='piece.qvf'/>", 9000))},
      {"a tree of scenes", Scene("<Inline InlineURL='1.qvf'/>")},
  };
  StartHome("classic");
  // Each round must come back to exactly this number, or a stopped theme has left layers behind.
  const int layers = engine.GetStats().layers;

  for (const auto& [name, wallpaper] : wallpapers) {
    SCOPED_TRACE(name);
    files.Write("wallpaper.qvf", wallpaper);
    host().settings.ApplyTheme(files.path());
    Settle();
    EXPECT_GE(TakeLog("the theme asks for too many layers, animations or documents"), 1);

    // The menu must still open and close under the stopped theme.
    PressKey(KEY_MENU);
    EXPECT_TRUE(prompts().Current());
    PressKey(KEY_BACK);
    host().settings.ApplyTheme("classic");
    Settle();
    EXPECT_EQ(engine.GetStats().layers, layers);
  }

  // All that they held has been given back.
  files.Write("wallpaper.qvf", Scene(Repeat("<layer/>", 15000)));
  host().settings.ApplyTheme(files.path());
  EXPECT_GT(engine.GetStats().layers, 15000);
}

TEST_F(GreedyThemeTest, AListInItsOwnRowStopsGrowing) {
  // A row holds 50 nested layers and then the same list again, so each row would bring another
  // without end. As the page is shown again on ON_UPDATE, the 60 frames also check that the limit
  // is reported one time and not in each frame.
  const std::string list = "<ListForm ItemBlockName='B' Mapping='a,TEXT,T' Items='a'/>";
  LoadScene(Scene(list + "<on message='ON_UPDATE'><call function='Scene.ShowPage' name='Main'/></on>",
                  "<block name='B'>" + Repeat("<layer>", 50) + list + Repeat("</layer>", 50) + "</block>"));
  RunFrames(60);
  EXPECT_EQ(TakeLog("layers are nested too deeply"), 1);
  EXPECT_LT(engine.GetStats().layers, 1000);
}

TEST_F(GreedyThemeTest, HidesThatSwitchThePageAgainEndWithOneLine) {
  const std::string show = "<call function='Scene.ShowPage' name='Other'/>";
  // The text closes Main and opens Other, which Scene then closes. Leaving Main hides 30 layers,
  // and each asks for the same switch while it is still under way.
  LoadScene(Scene(Repeat("<layer><on message='ON_HIDE'>" + show + "</on></layer>", 30) + show +
                  "</page><page name='Other'>"));
  EXPECT_EQ(TakeLog("calls are nested too deeply"), 1);
  EXPECT_EQ(engine.GetMainScene().GetCurrentPage().GetName(), "Other");
}

}  // namespace
}  // namespace orvanta
