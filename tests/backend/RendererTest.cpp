/*
 * Draws small lists off screen and judges the result by the pixels read back. A test adds items to
 * the list, Draw hands it to the renderer and copies the screen, and then single points are looked
 * up by their world position or whole pictures are measured by their green. World coordinates
 * start in the middle of the screen with y upwards, while bitmap rows count down from the top. Log
 * lines are collected, and one that a test leaves uncleared fails it in the fixture's destructor.
 */
#include <gdk-pixbuf/gdk-pixbuf.h>
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <set>

#include "backend/GlRenderer.h"
#include "backend/ImageCodec.h"
#include "backend/Owned.h"
#include "backend/Window.h"
#include "engine/Constants.h"

namespace orvanta {

// GoogleTest finds this by argument-dependent lookup, so it has to stand in the namespace of
// Pixel, not in the unnamed one below.
void PrintTo(const Pixel& pixel, std::ostream* out) {
  *out << Format("#%02x%02x%02x", pixel.r, pixel.g, pixel.b);
}

namespace {

// Pixel lists blue first, then green and red, whereas the Color of an item lists red first.
constexpr Pixel kBlack{0, 0, 0, 255}, kWhite{255, 255, 255, 255}, kRed{0, 0, 255, 255}, kBlue{255, 0, 0, 255};

Transform At(Vec3 position, Vec3 rotation = {}, float scale = 1) {
  return Transform::Compose(position, rotation, {scale, scale, 1}, {});
}

Bitmap Halves(int side, Pixel left, Pixel right) {
  Bitmap bitmap(side, side, left);
  for (int y = 0; y < side; ++y) std::fill_n(&bitmap.At(side / 2, y), side - side / 2, right);
  return bitmap;
}

Bitmap Stripes(int side, int width) {
  Bitmap bitmap(side, side);
  for (int i = 0; i < side * side; ++i) bitmap.pixels[i] = i % side / width % 2 ? kBlack : kWhite;
  return bitmap;
}

class RendererTest : public testing::Test {
 protected:
  explicit RendererTest(Vec2 size = {kScreenWidth, kScreenHeight}) : window(Window::Kind::kOffScreen, size) {
    log.SetSink([this](const std::string& line) { logged.push_back(line); });
    renderer.SetViewport(window.GetViewport());
    // mkdtemp writes a unique name over the X's in folder, so files can be stored only after this.
    EXPECT_TRUE(mkdtemp(folder.data()));
  }
  ~RendererTest() override {
    std::filesystem::remove_all(folder);
    EXPECT_EQ(logged, std::vector<std::string>());
  }

  const ImageFile* Measure(const std::string& file) {
    const ImageSize size = ReadImageSize(file).value();
    // Items keep raw pointers to their images, so each image has its own allocation, which stays
    // put while the vector grows.
    ImageFile& image = *images.emplace_back(std::make_shared<ImageFile>());
    image.file = file;
    image.width = size.width;
    image.height = size.height;
    return &image;
  }
  const ImageFile* Store(const Bitmap& bitmap, const std::string& name = "") {
    const std::string file = folder + "/" + (name.empty() ? std::to_string(images.size()) : name) + ".png";
    SavePng(bitmap, file);
    return Measure(file);
  }

  // Change the item through the returned reference before adding another, since growth of the list
  // may move the items.
  DrawItem& Fill(const Transform& world, Vec2 size, Color color = {}) {
    return list.items.emplace_back(DrawItem{.world = world, .box = Box::Around({}, size), .color = color});
  }
  DrawItem& Image(const Transform& world, Vec2 size, const ImageFile* image) {
    DrawItem& item = Fill(world, size);
    item.kind = DrawItem::Kind::kImage;
    item.image = image;
    return item;
  }
  DrawItem& Text(const Transform& world, std::u32string_view text, float size) {
    DrawItem& item = Fill(world, {size * text.size(), size * 2});
    item.kind = DrawItem::Kind::kText;
    item.font = fonts.Find("");
    item.fontSize = size;
    // An item refers to its glyphs as a range in the list that all texts share, so they must be
    // appended together, right after this.
    item.firstGlyph = list.glyphs.size();
    item.glyphCount = text.size();
    float x = item.box.min.x;
    for (const char32_t character : text) {
      list.glyphs.push_back({character, {x, 0}});
      x += fonts.Advance(item.font, character) * size;
    }
    return item;
  }

  // Draws the list and begins a new one.
  void Draw() {
    renderer.Draw(std::exchange(list, {}));
    screen = renderer.ReadScreen();
  }
  Pixel Seen(Vec3 world) const {
    // The point must be one that Project can map. The factor turns screen units into pixels: 960 /
    // 480 = 2 in the large window.
    const Vec2 pixel = WorldToScreen(*Project(world)) * (screen.width / kScreenWidth);
    return screen.At(static_cast<int>(pixel.x), static_cast<int>(pixel.y));
  }
  int CountGrey() const {
    return std::count_if(screen.pixels.begin(), screen.pixels.end(),
                         [](Pixel p) { return p.g > 0 && p.g < 255; });
  }
  // How many pixels' worth of green there is.
  double Ink() const {
    double ink = 0;
    for (const Pixel pixel : screen.pixels) ink += pixel.g / 255.;
    return ink;
  }

  std::string folder = testing::TempDir() + "orvanta-XXXXXX";
  std::vector<std::string> logged;
  Logger log;
  Fonts fonts;
  Window window;
  // Declared after the fonts, the log and the window, so that it is made after them and destroyed
  // before them.
  GlRenderer renderer{fonts, log};
  std::vector<std::shared_ptr<ImageFile>> images;
  DrawList list;
  Bitmap screen;
};

TEST_F(RendererTest, BlendsBackToFrontAndClearsWhatNothingCovers) {
  Fill(At({}), {480, 800}, {255, 0, 0});
  Fill(At({0, 300}), {480, 200}, {0, 0, 255});
  Fill(At({0, 200}), {100, 100}).opacity = 0.2f;
  Draw();
  EXPECT_EQ(screen.At(0, 199), kBlue);
  EXPECT_EQ(screen.At(0, 200), kRed);
  // A fifth of white over red adds 0.2 * 255 = 51 to blue and green.
  EXPECT_EQ(Seen({0, 180}), (Pixel{51, 51, 255, 255}));
  EXPECT_EQ(Seen({0, 220}), (Pixel{255, 51, 51, 255}));

  // Shifted up by one, the item leaves the bottom row free, which must then be black and not show
  // the previous picture.
  Fill(At({0, 1}), {480, 800});
  Draw();
  EXPECT_EQ(screen.At(0, 799), kBlack);
}

TEST_F(RendererTest, SmoothEdgesKeepAShapesArea) {
  // Rounding removes what a square of 60 by 60 has outside its circle: (4 - pi) * 900, about 773
  // pixels.
  const float corners = (4 - std::acos(-1.f)) * 30 * 30;
  for (const float angle : {0.f, 17.f, 45.f}) {
    for (const float radius : {0.f, 30.f}) {
      SCOPED_TRACE(Format("angle %g, radius %g", angle, radius));
      DrawItem& shape = Fill(At({}, {0, 0, angle}), {300, 200});
      shape.radius = {radius, radius};
      shape.opacity = 0.6f;  // a pixel that is drawn twice then shows
      Draw();
      EXPECT_NEAR(Ink() / 0.6, 300 * 200 - (radius > 0 ? corners : 0), 30);
      // 0.6 * 255 = 153, so full and empty pixels give 0 here. One that is drawn twice has 0.84 *
      // 255 = 214 and is counted.
      const auto edge =
          std::count_if(screen.pixels.begin(), screen.pixels.end(), [](Pixel p) { return p.g % 153; });
      EXPECT_EQ(edge > 100, angle != 0 || radius != 0) << edge;
    }
  }
}

TEST_F(RendererTest, AnOutlineIsHollowAndClipped) {
  list.clips.push_back({At({}), {{-200, -200}, {0, 200}}});
  DrawItem& frame = Fill(At({}), {100, 100});
  frame.kind = DrawItem::Kind::kOutline;
  frame.thickness = 3;
  frame.clip = 0;
  Draw();
  // The clip ends at x = 0 and leaves half of the ring: (10000 - 8836) / 2 = 582.
  EXPECT_NEAR(Ink(), (100 * 100 - 94 * 94) / 2, 2);
  EXPECT_EQ(Seen({-48, 0}), kWhite);
}

TEST_F(RendererTest, TexturesAreTrueInPerspectiveEvenPastTheCamera) {
  const Transform turned = At({}, {0, 60, 0});
  Image(turned, {400, 400}, Store(Halves(400, kRed, kBlue)));
  Draw();
  EXPECT_EQ(Seen(turned.Apply(Vec2{-5, 100})), kRed);
  EXPECT_EQ(Seen(turned.Apply(Vec2{5, 100})), kBlue);
  EXPECT_EQ(Seen(turned.Apply(Vec2{190, 210})), kBlack);

  // Turned about x, the item is a floor 200 units below the middle. What lies behind the camera
  // must not be projected, or it would show up above the horizon.
  Fill(At({0, -200}, {-90, 0, 0}), {4000, 4000});
  Draw();
  EXPECT_EQ(screen.At(5, 795), kWhite);
  EXPECT_EQ(screen.At(240, 400), kBlack);
}

TEST_F(RendererTest, TheFacesOfATurningCubeLeaveNoSeam) {
  // The turns are 90 degrees apart and each face is first moved out by half its side, so the two
  // share an edge. If both faded out there, black would show through.
  for (const float turn : {33.f, -57.f}) Fill(At({}, {0, turn, 0}) * At({0, 0, 100}), {200, 200});
  Draw();
  for (float x = -100; x < 100; ++x) ASSERT_EQ(Seen({x, 0}), kWhite) << x;
}

TEST_F(RendererTest, ClipsNestAndFollowAnyTransform) {
  const Transform turned = At({}, {20, 40, 30});
  // The last 0 makes the first clip the parent of the second, so an item under clip 1 is cut by
  // both.
  list.clips = {{At({}), {{-240, -400}, {240, 20}}}, {turned, Box::Around({}, {300, 300}), {80, 80}, 0}};
  Fill(At({}), {480, 800}).clip = 1;
  Draw();
  EXPECT_EQ(Seen(turned.Apply(Vec2{-145, 0})), kWhite);
  EXPECT_EQ(Seen(turned.Apply(Vec2{-155, 0})), kBlack);
  // The corner's circle has its centre at (-70, -70) and a radius of 80. This point is 99 away, so
  // it is cut although it lies within the box.
  EXPECT_EQ(Seen(turned.Apply(Vec2{-140, -140})), kBlack);
  EXPECT_EQ(Seen({0, 18}), kWhite);
  EXPECT_EQ(Seen({0, 22}), kBlack);
}

TEST_F(RendererTest, UnscaledImagesStaySharpAndHugeOnesAreAveraged) {
  // The upper edge falls at 35.8, between two rows, so the image has to move to whole pixels or
  // its edge rows turn grey.
  Image(At({0.5f, 0.3f}), {71, 71}, Store(Stripes(71, 1)));
  Draw();
  EXPECT_EQ(CountGrey(), 0);
  EXPECT_EQ(Ink(), 36 * 71);

  // Each pixel covers 20 columns, which are five pairs of white and black stripes, so the mean is
  // near 128. Picking single columns would give 0 or 255.
  Image(At({}), {50, 50}, Store(Stripes(1000, 2)));
  Draw();
  for (float x = -24; x < 24; ++x) EXPECT_NEAR(Seen({x, 0}).g, 128, 8);
}

TEST_F(RendererTest, ImagesTileMirrorAndFlip) {
  const ImageFile* image = Store(Halves(40, kRed, kBlue));
  Image(At({0, 100}), {80, 40}, image).uvBottomRight = {2, 1};
  DrawItem& mirrored = Image(At({}), {80, 40}, image);
  mirrored.uvBottomRight = {2, 1};
  mirrored.textureState = QV_MIRROR;
  DrawItem& flipped = Image(At({0, -100}), {40, 40}, image);
  std::swap(flipped.uvTopLeft.x, flipped.uvBottomRight.x);
  Draw();
  // x = 10 is 10 pixels into the second tile, in its red half. Mirrored, that tile is read from
  // the other end, at pixel 30, which is blue.
  EXPECT_EQ(Seen({10, 100}), kRed);
  EXPECT_EQ(Seen({10, 0}), kBlue);
  EXPECT_EQ(Seen({10, -100}), kRed);
}

TEST_F(RendererTest, ACutOffImageLogsOneLineAndAHiddenOneIsNotDecoded) {
  const ImageFile* image = Store(Stripes(300, 7));
  std::filesystem::resize_file(image->file, std::filesystem::file_size(image->file) / 2);
  Image(At({}), {300, 300}, image);
  Fill(At({}), {400, 400});
  Draw();
  EXPECT_EQ(logged.size(), 0u);

  for (const float side : {100, 300}) {
    Image(At({}), {side, side}, image);
    Draw();
  }
  EXPECT_EQ(Ink(), 0);
  ASSERT_EQ(logged.size(), 1u);
  EXPECT_TRUE(logged[0].starts_with("Error: cannot decode the image " + image->file)) << logged[0];
  logged.clear();
}

TEST_F(RendererTest, AFileIsCheckedToItsEndBeforeItIsShown) {
  const std::string good = Store(Stripes(64, 4))->file, cut = Store(Stripes(64, 4))->file;
  // A PNG ends with a chunk of 12 bytes, so a cut of 20 also takes the end of the chunk before it,
  // while nearly all the pixels are still there.
  std::filesystem::resize_file(cut, std::filesystem::file_size(cut) - 20);
  std::ofstream(folder + "/cut.svg")
      << R"(<svg xmlns="http://www.w3.org/2000/svg" width="4" height="4"><rect)";
  std::ofstream(folder + "/text.png") << "not a picture";
  const std::pair<std::string, std::string> cases[] = {
      {good, ""},
      {cut, "Fatal error in PNG image file"},
      {folder + "/cut.svg", "it is not an image"},
      {folder + "/text.png", "it is not an image"},
  };
  for (const auto& [file, fault] : cases) {
    EXPECT_EQ(FindImageFault(file).empty(), fault.empty()) << file;
    EXPECT_NE(FindImageFault(file).find(fault), std::string::npos) << file << ": " << FindImageFault(file);
  }
}

TEST_F(RendererTest, AJpegIsDecodedUnlessItIsCutOff) {
  const std::string file = folder + "/photo.jpg";
  const Owned<GdkPixbuf, g_object_unref> picture(
      gdk_pixbuf_new_from_file(Store(Stripes(320, 16))->file.c_str(), nullptr));
  ASSERT_TRUE(gdk_pixbuf_save(picture.get(), file.c_str(), "jpeg", nullptr, nullptr));
  EXPECT_NEAR(DecodeImage(file, {160, 160}).At(4, 150).g, 255, 8);
  std::filesystem::resize_file(file, std::filesystem::file_size(file) - 100);
  EXPECT_THROW(DecodeImage(file, {160, 160}), std::runtime_error);
}

TEST_F(RendererTest, SvgIsDrawnAtTheSizeThatItIsShownIn) {
  std::ofstream(folder + "/half.svg") << R"(<svg xmlns="http://www.w3.org/2000/svg" width="4" height="4">)"
                                      << R"(<rect width="2" height="4" fill="white" opacity="0.2"/></svg>)";
  Image(At({}), {200, 200}, Measure(folder + "/half.svg"));
  Draw();
  // 0.2 * 255 = 51, where opacity applied twice would give 10. A picture of 4 pixels enlarged 50
  // times would blur the step to black at x = 0.
  EXPECT_EQ(Seen({-1, 0}), (Pixel{51, 51, 51, 255}));
  EXPECT_EQ(Seen({0, 0}), kBlack);
}

TEST_F(RendererTest, TextMovesByWholePixelsAndHasHangul) {
  Text(At({}), U"Desk 한글", 20);
  Draw();
  const Bitmap before = screen;
  Text(At({0.3f, -0.2f}), U"Desk 한글", 20);
  Draw();
  EXPECT_GT(Ink(), 100);
  EXPECT_TRUE(screen.pixels == before.pixels);

  // A face without Hangul would give both the same empty box.
  const FontId font = fonts.Find("Melvik");
  EXPECT_NE(fonts.Rasterise(font, U'한', {20}).bitmap.pixels,
            fonts.Rasterise(font, U'글', {20}).bitmap.pixels);
  EXPECT_EQ(font, fonts.Find("Roboto"));
  EXPECT_GT(fonts.Advance(fonts.Find("Melvik:bold"), U'e'), fonts.Advance(font, U'e'));
}

TEST_F(RendererTest, TwoFullDesksAreAFewDrawCalls) {
  Image(At({}), {960, 800}, Store(Bitmap(960, 800, kBlue)));
  for (int i = 0; i < 32; ++i) {
    const Vec3 cell{i % 8 * 120 - 433.3f, i / 8 * 170 - 250.f};
    Image(At(cell, {}, i % 2 ? 1 : 0.9f), {72, 72}, Store(Bitmap(72, 72, kRed)));
    Text(At(cell - Vec3{0, 56}), U"Label", 16);
  }
  Draw();
  // One call per item would make 65: the background, 32 icons from separate files, and 32 labels
  // that alternate with them in the list.
  EXPECT_EQ(renderer.GetDrawCalls(), 3);
}

TEST_F(RendererTest, AtlasRoomIsReusedWithoutOverlap) {
  Atlas atlas;
  const auto keeper = atlas.Add(Bitmap(10, 10));
  const int areaAtFirst = atlas.SharedArea();
  for (const int side : {72, 30, 200, 100}) {
    std::vector<std::unique_ptr<Sprite>> sprites;
    while (atlas.SharedArea() < 600'000) {
      auto sprite = atlas.Add(Bitmap(side, side));
      ASSERT_EQ(sprite->texture, keeper->texture) << side;
      for (const auto& other : sprites) ASSERT_FALSE(sprite->uv.Overlaps(other->uv));
      sprites.push_back(std::move(sprite));
      // The new sprite is added while the old one still holds its room. The assignment then frees
      // that room, which leaves gaps among the sprites for later ones to fill.
      if (sprites.size() % 7 == 0) sprites[sprites.size() / 2] = atlas.Add(Bitmap(side / 2, side));
    }
  }
  EXPECT_EQ(atlas.SharedArea(), areaAtFirst);
}

TEST(Strike, AZoomAnimationNeedsFewSizes) {
  std::set<int> sizes;
  for (float zoom = 0.503f; zoom < 2; zoom += 0.01f) {
    const Strike strike = Strike::For(0, 16, {zoom, zoom}, true);
    // A strike may be up to 3 percent smaller than wanted, which lets about 150 zooms share seven
    // sizes.
    EXPECT_GE(strike.Size(), 16 * zoom * 0.97f);
    sizes.insert(strike.steps);
  }
  EXPECT_LE(sizes.size(), 7u);
  EXPECT_TRUE(Strike::For(0, 20, {0.8f, 0.8f}, true).exact);
}

class LargeWindowTest : public RendererTest {
 protected:
  LargeWindowTest() : RendererTest({1100, 1600}) {}
};

TEST_F(LargeWindowTest, UsesTheDenseTwinOfAnImageAndRasterisesTextAnew) {
  Store(Bitmap(80, 80, kBlue), "icon@2x");
  // The item names the red file, so blue in the corner shows that its @2x neighbour was taken. The
  // other image has none and stays red.
  Image(At({-220, 380}), {40, 40}, Store(Bitmap(40, 40, kRed), "icon"));
  Image(At({220, -380}), {40, 40}, Store(Bitmap(40, 40, kRed), "single"));
  Text(At({}), U"H", 100);
  Draw();
  ASSERT_EQ(screen.width, 960);
  EXPECT_EQ(screen.At(0, 0), kBlue);
  EXPECT_EQ(screen.At(959, 1599), kRed);
  // Stretching would smear every edge of the letter over two pixels.
  EXPECT_LT(CountGrey(), 700);
  EXPECT_GT(Ink(), 5000);
}

}  // namespace
}  // namespace orvanta
