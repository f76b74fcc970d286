#include "backend/Window.h"

#include <gtest/gtest.h>

#include <ostream>
#include <utility>
#include <vector>

namespace orvanta {

void PrintTo(const DesktopRect& rect, std::ostream* out) {
  *out << rect.x << ", " << rect.y << " " << rect.width << " x " << rect.height;
}

void PrintTo(const WindowFrame& frame, std::ostream* out) {
  *out << "frame " << frame.top << " " << frame.left << " " << frame.bottom << " " << frame.right;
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

TEST(FirstFit, FitsOnceWithTheFirstFrameReportedInTime) {
  constexpr WindowFrame kBare, kFramed{.top = 29, .left = 5, .bottom = 5, .right = 5};
  const struct {
    std::vector<std::pair<WindowFrame, double>> reports;  // and when
    std::vector<std::optional<WindowFrame>> fits;
  } cases[] = {
      // Framed a little after it shows; the same frame reported again, and a new one after a change of the
      // window manager's theme, leave the window as the user has it by then.
      {{{kBare, 0}, {kBare, 16}, {kFramed, 40}, {kFramed, 60}, {{.top = 40}, 80}},
       {std::nullopt, std::nullopt, kFramed, std::nullopt, std::nullopt}},
      // No window manager, or one that never frames: what is placed stays.
      {{{kBare, 0}, {kBare, 1999}, {kBare, 2000}}, {std::nullopt, std::nullopt, std::nullopt}},
      // Framed too late.
      {{{kBare, 0}, {kBare, 2000}, {kFramed, 2010}}, {std::nullopt, std::nullopt, std::nullopt}},
  };
  for (const auto& [reports, fits] : cases) {
    FirstFit fit(2000);
    std::vector<std::optional<WindowFrame>> taken;
    for (const auto& [frame, time] : reports) taken.push_back(fit.Take(frame, time));
    EXPECT_EQ(taken, fits);
    EXPECT_FALSE(fit.IsPending());
  }
  EXPECT_EQ(FirstFit(std::nullopt).Take(kFramed, 0), std::nullopt);
}

}  // namespace
}  // namespace orvanta
