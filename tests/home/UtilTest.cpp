/*
 * Pins down the text, INI, file and layer helpers at their edges, such as malformed numbers, odd
 * INI lines, failing or oversized files and nested layers. The text helpers need no engine,
 * whereas the others use the fixture for its log, files and pages.
 */
#include "home/Util.h"

#include <climits>

#include "support/EngineFixture.h"

namespace orvanta {
namespace {

using namespace Util;
using Texts = std::vector<std::string>;
using Utilities = EngineFixture;

TEST(UtilText, SplittingDropsEmptyFieldsAndTrimsNothing) {
  EXPECT_EQ(SplitString("|a,, b|c,", ",|"), (Texts{"a", " b", "c"}));
  EXPECT_EQ(SplitStringWithTab("\t\t"), Texts());
}

TEST(UtilText, ATextConvertsWhollyOrNotAtAll) {
  // A text that is not one whole number yields the fallback 7. Otherwise -2.5 becomes -3 rather
  // than being cut to -2, and 1e30 is held at INT_MAX.
  const std::pair<const char*, int> numbers[] = {{" 12\n", 12},     {"-2.5", -3}, {"+1e2", 100}, {"0x1F", 31},
                                                 {"1e30", INT_MAX}, {"", 7},      {"3x", 7},     {"--3", 7},
                                                 {"0x", 7},         {"inf", 7},   {"nan", 7},    {"1 2", 7}};
  for (const auto& [text, number] : numbers) EXPECT_EQ(ToInteger(text, 7), number) << text;
  EXPECT_TRUE(ToBoolean("TRUE"));
  EXPECT_FALSE(ToBoolean("False", true));
  EXPECT_FALSE(ToBoolean(" true"));
  EXPECT_TRUE(ToBoolean("no", true));
}

TEST_F(Utilities, AnIniFileIsReadByItsOwnRules) {
  // The key early has no section and loose has blanks around its equals sign, so both are dropped.
  // For my_key just the part after the underscore counts, and its value runs on through the second
  // equals sign. The [gone] within the line of key2 opens that section afresh, which loses old.
  const IniTable ini =
      ParseIni(engine.GetLog(), files.Write("a.ini",
                                            "early=1\n[gone]\nold=1\n[ a ]\nflag=true ; why\nlist=a, b\n"
                                            "loose = 1\nmy_key=x=y\nkey2=[gone]\nnew=\n"));
  EXPECT_EQ(ini, (IniTable{{" a ", {{"flag", "true"}, {"list", "a, b"}, {"key", "x=y"}}},
                           {"gone", {{"new", ""}}}}));
  EXPECT_TRUE(GetIniValueAsBoolean(ini, " a ", "flag"));
  EXPECT_EQ(GetIniValueAsNumber(ini, "none", "flag", 4), 4);
}

TEST_F(Utilities, FilesSayWhenTheyFail) {
  const std::string path = files.path() + "/text";
  EXPECT_TRUE(WriteTextFile(engine.GetLog(), path, "a\n\nb\n\n"));
  EXPECT_EQ(ReadTextFile(engine.GetLog(), path), "a\n\nb\n");
  EXPECT_EQ(ReadTextFile(engine.GetLog(), files.path()), "");
  EXPECT_FALSE(WriteTextFile(engine.GetLog(), path + "/below", "a"));
  // On Linux this device opens but takes no data, so the failure appears only when the buffer is
  // written out.
  EXPECT_FALSE(WriteTextFile(engine.GetLog(), "/dev/full", "a"));
  EXPECT_EQ(TakeLog("Error: Cannot"), 2);
}

// A file of blank lines took gigabytes as a list of lines.
TEST_F(Utilities, AThemesTextFilesHaveTheBoundOfItsScenes) {
  // 4 << 20 is 4194304 bytes and the two header lines take 34, so this file has exactly the
  // permitted size and the next is one byte longer.
  const std::string largest = "[wallpaper]\nperPageWallpaper=true\n" + std::string((4 << 20) - 34, '\n');
  const std::string ini = files.Write("largest.ini", largest);
  const std::string over = files.Write("over.ini", largest + "\n");
  EXPECT_EQ(GetIniValueAsString(ParseIni(engine.GetLog(), ini), "wallpaper", "perPageWallpaper"), "true");
  EXPECT_EQ(ParseIni(engine.GetLog(), over), IniTable());
  EXPECT_EQ(ReadTextFile(engine.GetLog(), over), "");
  EXPECT_EQ(ReadTextFileAsTable(engine.GetLog(), over), Texts());
  EXPECT_EQ(TakeLog(over + ":1: the file is larger than 4 MB"), 3);
}

TEST_F(Utilities, BoxesHoldTheOriginAndPositionsCountFromThePagesBox) {
  const PageRef page = LoadPage(R"(<layer size="100 100" position="150 50 3">
    <layer size="20 10" position="30 -40 4"/><layer size="500 500"/></layer>)");
  const LayerRef parent = page.GetLayer(0);
  // The layer passed second is left out. The other child spans x 20 to 40 and y -45 to -35, which
  // the origin widens to 0 to 40 and -45 to 0.
  EXPECT_EQ(GetChildBoundingBox(parent, parent.GetLayer(1)), (Rect{0, 0, 40, -45}));
  EXPECT_EQ(GetPageBoundingBox(page), (Rect{0, 0, 200, 100}));
  // 150 + 30 and 50 - 40 give 180 and 10. Less the centre of the page's box, 100 and 50, that is
  // 80 and -40; the depths 3 and 4 add up to 7.
  EXPECT_EQ(GetAbsolutePosition(parent.GetLayer(0)), (Vec3{80, -40, 7}));
}

TEST_F(Utilities, WidgetsAreFoundChildrenFirst) {
  const PageRef page = LoadPage(R"(<layer><layer><Inline name="c"/></layer><Inline name="b"/></layer>
                                   <layer><Inline name="d"/></layer><Inline name="a"/>)");
  std::string order;
  // A layer's own widgets come before those nested deeper, and one branch is finished before the
  // next: a, then b and c, then d. Going level by level would give abdc.
  for (const LayerRef& widget : FindWidgets(page, "Inline")) order += widget.GetName();
  EXPECT_EQ(order, "abcd");
}

}  // namespace
}  // namespace orvanta
