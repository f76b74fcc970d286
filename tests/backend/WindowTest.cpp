#include "backend/Window.h"

#include <gtest/gtest.h>

#include <ostream>

namespace orvanta {

void PrintTo(const DesktopRect& rect, std::ostream* out) {
  *out << rect.x << ", " << rect.y << " " << rect.width << " x " << rect.height;
}

namespace {

TEST(PlaceWindow, FitsTheUsableAreaWithItsFrameInTheScreensShape) {
  const struct {
    DesktopRect area;
    WindowFrame frame;
    DesktopRect expected;
  } cases[] = {
      // A laptop's screen, bare and under a panel with a title bar; the frame keeps its place beside the
      // window.
      {{0, 0, 1366, 768}, {}, {453, 0, 460, 768}},
      {{0, 27, 1366, 741}, {.top = 30, .left = 4, .bottom = 4, .right = 4}, {471, 57, 424, 707}},
      // Room enough: never larger than the screen's own size.
      {{1920, 0, 1920, 1080}, {.top = 30}, {2640, 155, 480, 800}},
      // Narrow: the width decides.
      {{0, 0, 300, 1000}, {}, {0, 250, 300, 500}},
  };
  for (const auto& [area, frame, expected] : cases) {
    EXPECT_EQ(PlaceWindow({kScreenWidth, kScreenHeight}, area, frame), expected);
  }
}

}  // namespace
}  // namespace orvanta
