/*
 * Loads small scene documents written by the tests and checks what they become: layers, drawn
 * frames, delivered messages and log lines. Files that a document refers to are written through
 * files first, then LoadScene or LoadPage reads it, and Find, Draw, Heard and TakeLog look at the
 * outcome. Failing input matters as much as good input, with the expected log text naming file and
 * line. The last test stands apart, as it converts text encodings and needs no scene.
 */
#include <filesystem>

#include "Spy.h"
#include "engine/Encoding.h"
#include "engine/Paths.h"

namespace orvanta {
namespace {

using SceneTest = Spy;

std::string InPage(const std::string& content) {
  return "<scene>\n<page name='Main'>\n" + content + "</page></scene>";
}

std::string Repeated(const std::string& text, int count) {
  std::string result;
  while (count-- > 0) result += text;
  return result;
}

TEST_F(SceneTest, ABadDocumentLeavesNoSceneAndSaysWhereAndWhy) {
  files.Write("loop.qvf", "<piece>\n\n<include src='loop.qvf'/></piece>");
  // The length is given because the header holds zero bytes, at which a plain literal would end.
  // Both sizes are big-endian: 00 00 7f 00 is 32512 pixels a side, above the limit of 4096 named
  // below.
  files.Write("huge.png", std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\0\0\x7f\0\0\0\x7f\0", 24));
  const std::pair<std::string, std::string> cases[] = {
      {"<scene>\n<page name='Main'>\n<layer na", "main.qvf:3: "},
      {"<scene/>", "main.qvf:1: the scene has no page"},
      {InPage("<Nonesuch/>"), "main.qvf:3: <Nonesuch> is no class"},
      {InPage("<layer colour='#ffffff'/>"), "main.qvf:3: <layer> has no attribute colour"},
      {InPage("<layer position='nan 0'/>"), "main.qvf:3: bad value \"nan 0\" for position"},
      {InPage("<layer size='inf'/>"), "main.qvf:3: bad value \"inf\" for size"},
      {InPage("<Inline Width='1e30'/>"), "main.qvf:3: bad value \"1e30\" for Width"},
      {InPage(Repeated("<layer>", 70) + Repeated("</layer>", 70)), "main.qvf:3: elements are nested"},
      {InPage(Repeated("<layer/>", 20001)), "main.qvf:3: the scene has more than"},
      {InPage("<include src='loop.qvf'/>"), "loop.qvf:3: cannot include \"loop.qvf\": it includes itself"},
      {InPage("<Inline InlineURL='main.qvf'/>"),
       "main.qvf:3: cannot load scene \"main.qvf\": it includes itself"},
      {InPage("<layer image='huge.png'/>"), "main.qvf:3: the scene holds an image that is too large"},
      {InPage("<animation name='a'><track layer='Gone' property='Scale'/></animation>"),
       "main.qvf:3: the page has no"},
  };
  for (const auto& [document, line] : cases) {
    EXPECT_FALSE(LoadScene(document)) << line;
    EXPECT_EQ(TakeLog(line), 1) << line;
    EXPECT_EQ(engine.GetStats().layers, 0) << line;
  }
  TakeLog("larger than 4096 pixels");
}

TEST_F(SceneTest, ASceneReachesOnlyItsThemeAndTheBundledRoot) {
  const TemporaryFolder elsewhere;
  const std::string secret = elsewhere.Write("secret.txt", "x");
  files.Write("own/file.txt", "x");
  std::filesystem::create_symlink(secret, files.path() + "/link.txt");
  const SceneRef scene = LoadScene(InPage(""));

  EXPECT_TRUE(scene.ResolvePath("own/../own/file.txt"));
  EXPECT_TRUE(scene.ResolvePath("*/shared/widgets/images/badge_bg.png"));
  // The first three name the outside file by its full path or climb up to it. The last has a plain
  // name inside the theme, so it is refused only if the link's target is what gets checked.
  for (const std::string& path : {":" + secret, "../../../../../.." + secret,
                                  "/../../../../../../.." + secret, std::string("link.txt")}) {
    EXPECT_FALSE(scene.ResolvePath(path)) << path;
  }
}

TEST_F(SceneTest, AMissingImageIsLoggedOnceAndNotDrawn) {
  LoadPage("\n<layer size='50' image='gone.png'/>");
  EXPECT_TRUE(Draw().items.empty());
  EXPECT_EQ(TakeLog("main.qvf:2: cannot use image \"gone.png\": no such file"), 1);
}

// The header of a PNG of that size, which is all that the test's media read.
std::string PngOfSize(char side) {
  // Nineteen bytes reach up to the last byte of the width. side fills that byte and, after three
  // zeros, the last byte of the height: 24 bytes in all.
  return std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\0\0\0", 19) + side + std::string("\0\0\0", 3) + side;
}

TEST_F(SceneTest, ARefreshGivesAnIconWrittenAnewANewImageAndKeepsTheOthers) {
  const std::string changing = files.Write("changing.png", PngOfSize(8));
  files.Write("same.png", PngOfSize(4));
  files.Write("art.png", PngOfSize(2));
  engine.GetPaths().SetIconResolver(
      [&](const std::string& icon) { return files.path() + "/" + icon + ".png"; });
  LoadPage(
      "<layer name='a' image='changing.icn'/><layer name='b' image='changing.icn'/>"
      "<layer name='c' image='same.icn'/><layer name='d' image='art.png'/><layer size='50' "
      "image='gone.icn'/>");
  const auto images = [&] {
    std::vector<const ImageFile*> drawn;
    for (const DrawItem& item : Draw().items) drawn.push_back(item.image);
    return drawn;
  };
  const std::vector<const ImageFile*> before = images();
  // Five layers but four images, since gone.icn resolves to a file that does not exist.
  ASSERT_EQ(before.size(), 4u);
  EXPECT_EQ(TakeLog("cannot use image \"gone.icn\": no such file"), 1);
  engine.RefreshIcons();
  // The frame has just been drawn and no file has changed, so a redraw wanted here could come only
  // from the refresh.
  EXPECT_FALSE(engine.NeedsRedraw());

  // As an upgrade writes it: a new file in the old one's place. A theme's own picture is not looked at again,
  // and an icon that is still missing is not logged again.
  std::filesystem::remove(changing);
  files.Write("changing.png", PngOfSize(16));
  files.Write("art.png", PngOfSize(32));
  EXPECT_EQ(Find("a").GetTextureWidth(), 8);
  engine.RefreshIcons();
  EXPECT_TRUE(engine.NeedsRedraw());
  EXPECT_EQ(Find("a").GetTextureWidth(), 16);
  EXPECT_EQ(Find("b").GetTextureWidth(), 16);
  EXPECT_EQ(Find("d").GetTextureWidth(), 2);
  const std::vector<const ImageFile*> after = images();
  ASSERT_EQ(after.size(), 4u);
  EXPECT_EQ(after[0], after[1]);
  EXPECT_EQ(after[2], before[2]);
  EXPECT_EQ(after[3], before[3]);
  // The new changing.png, same.png and art.png: a and b share one image, and the one they had
  // before is no longer held.
  EXPECT_EQ(engine.GetStats().textures, 3);

  files.Write("gone.png", PngOfSize(4));
  engine.RefreshIcons();
  EXPECT_EQ(images().size(), 5u);
}

TEST_F(SceneTest, ShowComesOnceAFrameAfterTheLoadAlsoInsideAnInlineLayer) {
  files.Write("inner.qvf", R"(<scene size="120 60"><page name="P">
      <layer name="inner" visible="false"><on message="ON_SHOW" handler="Spy"/></layer></page></scene>)");
  LoadScene(InPage(
      R"(<layer name="outer"><on message="ON_LOAD" handler="Spy"/><on message="ON_SHOW" handler="Spy"/></layer>
      <Inline name="frame" InlineURL="inner.qvf"/>)"));
  EXPECT_EQ(Heard(), "outer:LOAD");
  RunFrames(3);
  EXPECT_EQ(Heard(), "outer:SHOW inner:SHOW");
  EXPECT_EQ(Find("frame").GetSize(), (Vec2{120, 60}));
}

TEST_F(SceneTest, AHandlerMayDeleteItsLayerOrItsScene) {
  files.Write("inner.qvf",
              InPage("<layer name='a' size='100'><on message='ON_PRESS' handler='Kill'/></layer>"));
  const std::function<void(const LayerRef&)> deaths[] = {
      [](const LayerRef& self) { self.Delete(); },
      [](const LayerRef& self) { self.GetOwnerScene().GetInlineLayer().DeleteInline(); },
      [](const LayerRef& self) { self.GetEngine().LoadMainScene(""); },
  };
  for (const auto& die : deaths) {
    On("Kill", [&](const LayerRef& self, const MessageArgs&) {
      // Writing to this after the layer's death works only if what is attached lives until the
      // handler returns. The timer set next must die with the layer, or NextWakeTime would still
      // name a time.
      std::string& kept = self.Attach<std::string>("still here after the layer has gone");
      self.SetTimer(1, 10);
      die(self);
      kept += "!";
    });
    LoadPage("<Inline InlineURL='inner.qvf'/>");
    const LayerRef layer = Find("a");
    Swipe(kCenter, {300, 400});
    EXPECT_FALSE(layer);
    Settle();
    EXPECT_FALSE(engine.NextWakeTime());
  }
  EXPECT_EQ(engine.GetStats().layers, 0);
}

TEST_F(SceneTest, ALayerBelongsToTheSceneItWasLastAddedTo) {
  files.Write("inner.qvf", InPage("<layer name='moved' size='9'/><layer name='removed' size='9'/>"));
  const PageRef page = LoadPage("<Inline name='frame' InlineURL='inner.qvf'/>");
  const LayerRef moved = Find("moved"), removed = Find("removed");
  // moved now belongs to the outer scene and outlives the inner one. removed leaves its page but
  // not its scene, so it lives until DeleteInline takes that scene away.
  page.AddLayer(moved);
  removed.GetOwnerPage().RemoveLayer(removed);
  EXPECT_TRUE(removed);
  Find("frame").DeleteInline();
  EXPECT_TRUE(moved);
  EXPECT_FALSE(removed);
}

TEST_F(SceneTest, FailingAndEndlessCallsAreLoggedAndTheFrameGoesOn) {
  On("Throw", [](const LayerRef&, const MessageArgs&) { throw std::runtime_error("boom"); });
  // The function calls itself twice, so the work would double with each level, over a million
  // calls at 20, unless the first call that is too deep ends the whole chain. Hence exactly one
  // log line.
  LoadScene(R"(<scene><function name="again"><call function="again"/><call function="again"/></function>
      <page name="P"><call function="again"/>
        <layer><on message="ON_SHOW" handler="Throw"/></layer>
        <layer name="next"><on message="ON_SHOW" handler="Spy"/></layer></page></scene>)");
  RunFrames();
  EXPECT_EQ(TakeLog("main.qvf:1: again: calls are nested too deeply"), 1);
  EXPECT_EQ(TakeLog("executing event handler - boom"), 1);
  EXPECT_EQ(Heard(), "next:SHOW");
}

TEST_F(SceneTest, ConstraintsPlaceAndStretch) {
  LoadPage(R"(<layer size="200 100">
      <layer name="a" size="40 20"><constraint anchor="left" offset="10"/><constraint anchor="top"/></layer>
      <layer name="b" size="1 20"><constraint anchor="left" target="a" targetAnchor="right"/><constraint anchor="right"/></layer>
    </layer>)");
  // Positions count from the parent's centre, y upwards: left edge -100, plus offset 10, plus half
  // of a's width 20 gives -70, and 50 - 10 gives 40. b runs from a's right edge at -50 to 100, so
  // its width of 1 becomes 150 and its centre 25.
  EXPECT_EQ(Find("a").GetPosition(), (Vec3{-70, 40, 0}));
  EXPECT_EQ(Find("b").GetPosition().x, 25);
  EXPECT_EQ(Find("b").GetWidth(), 150);
}

TEST(EncodingTest, ConvertsWhatItCanAndMarksTheRest) {
  // The literal is split because a is a hex digit and would be read as part of the escape before
  // it.
  EXPECT_EQ(Utf8ToCp949("가a"),
            "\xB0\xA1"
            "a");
  EXPECT_EQ(Cp949ToUtf8("\xB0\xA1\xB0"), "가\uFFFD");
  // The accent is dropped where a plain letter remains; one question mark stands for a whole
  // character of four bytes as well as for a stray byte.
  EXPECT_EQ(Utf8ToCp949("caf\u00E9 \U00013000 \xFF"), "cafe ? ?");
  EXPECT_EQ(CountCharacters("\xB0\xA1"
                            "a\xB0"),
            3);
}

}  // namespace
}  // namespace orvanta
