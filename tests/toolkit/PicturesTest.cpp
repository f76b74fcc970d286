/*
 * Checks the label, image, grid and particle controls, mainly which inputs they accept and which
 * they ignore. Each test shows one control, changes it through its methods or properties, and
 * reads back the result. The grid's pieces are counted in the draw list, since its segments are
 * not layers.
 */
#include "ControlFixture.h"
#include "engine/DrawList.h"
#include "toolkit/GridPlane.h"
#include "toolkit/Image.h"
#include "toolkit/Label.h"
#include "toolkit/Particle.h"

namespace orvanta {
namespace {

using PicturesTest = ControlFixture;

TEST_F(PicturesTest, AlignmentNamesCountOnlyInUpperCase) {
  Label& label = Show<Label>("Label", "HAlign='right' VAlign='BOTTOM'");
  EXPECT_EQ(label.GetTextHAlign(), kAlignCenter);
  // An axis of 2 is neither horizontal nor vertical, so nothing changes and no alignment is
  // returned for it.
  label.SetAlign(2, "TOP");
  EXPECT_EQ(label.GetTextVAlign(), kAlignEnd);
  EXPECT_FALSE(label.GetAlign(2));
  label.SetAlign(ALIGN_HORIZONTAL, "LEFT");
  EXPECT_EQ(label.GetTextHAlign(), kAlignStart);
}

TEST_F(PicturesTest, ImageTakesAFilesSizeOnlyWhenItIsSetLater) {
  Image& image = Show<Image>("Image", "ImageBack='*/shared/widgets/images/zoomglass.png'");
  EXPECT_EQ(image.GetSize(), (Vec2{142, 142}));
  // Setting the same file again is enough to take over its size; a size from the scene is left
  // alone while loading. A file that cannot be found keeps the last known size.
  image.SetProperty("ImageBack", image.GetImage());
  EXPECT_EQ(image.GetSize(), (Vec2{200, 100}));
  image.SetImage("missing.png");
  EXPECT_EQ(image.GetImageSize(), (Vec2{200, 100}));
  TakeLog("missing.png");
}

TEST_F(PicturesTest, OnlyALinkedImageDarkensUnderTheFinger) {
  Image& image = Show<Image>("Image", "color='10 20 30'");
  for (const char* link : {"", "https://example.org/"}) {
    image.LinkURL = link;
    Down(kMiddle);
    EXPECT_EQ(image.GetColor().r, *link ? 128 : 10);
    Up();
    EXPECT_EQ(image.GetColor(), (Color{10, 20, 30}));
  }
  // The loop leaves the link set, so this press does darken the image. The drag gives no release,
  // and the colour must come back all the same.
  Down(kMiddle);
  DragAway(image);
  EXPECT_EQ(image.GetColor(), (Color{10, 20, 30}));
}

TEST_F(PicturesTest, ShapesAreRebuiltFromTheirOwnProperties) {
  GridPlane& plane = Show<GridPlane>("GridPlane", "IsClothesType='1'");
  const std::size_t pieces = Draw().items.size();
  // Segment counts below 1 are raised to 1, which leaves a single piece to draw.
  plane.SetSegmentx(0);
  plane.SetProperty("Segmenty", "-3");
  plane.SetPlaneWidth(250);
  EXPECT_EQ(plane.Segmentx, 1);
  EXPECT_EQ(plane.GetSize(), (Vec2{250, 100}));
  EXPECT_EQ(Draw().items.size(), 1u);
  EXPECT_GT(pieces, 1u);
  // A size set on the layer keeps the grid, and the plane's own numbers follow it.
  LayerRef(plane).SetSize(60, 70);
  plane.SetPlaneHeight(80);
  EXPECT_EQ(plane.GetSize(), (Vec2{60, 80}));
  EXPECT_EQ((Vec2{plane.Width, plane.Height}), (Vec2{60, 80}));
  EXPECT_EQ(Draw().items.size(), 1u);

  Particle& particle = Show<Particle>("Particle");
  // "Width" leaves the particle's 100 untouched, whereas the lower-case "height" takes effect.
  particle.SetProperty("Width", "10");
  particle.SetProperty("height", "40");
  EXPECT_EQ(particle.GetSize(), (Vec2{100, 40}));
}

}  // namespace
}  // namespace orvanta
