#include "backend/FrameFit.h"

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

namespace orvanta {

void PrintTo(const DesktopRect& rect, std::ostream* out) {
  *out << rect.x << ", " << rect.y << " " << rect.width << " x " << rect.height;
}

void PrintTo(const WindowFrame& frame, std::ostream* out) {
  *out << "frame " << frame.top << " " << frame.left << " " << frame.bottom << " " << frame.right;
}

namespace {

constexpr Vec2 kSize{kScreenWidth, kScreenHeight};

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
    EXPECT_EQ(PlaceWindow(kSize, area, frame), expected);
  }
}

TEST(FrameFit, FitsWhileTheWindowStandsWhereTheHomePutIt) {
  constexpr WindowFrame kBare, kFramed{.top = 29, .left = 5, .bottom = 5, .right = 5};
  constexpr DesktopRect kScreen{0, 0, 1366, 768}, kAbovePanel{0, 0, 1366, 720}, kChosen{40, 60, 300, 500};
  const DesktopRect first = PlaceWindow(kSize, kScreen, kBare), framed = PlaceWindow(kSize, kScreen, kFramed),
                    abovePanel = PlaceWindow(kSize, kAbovePanel, kFramed);
  // Where the window manager puts the window as it frames it, the frame's corner where the window's was.
  constexpr DesktopRect kFramedThere{458, 29, 460, 768};
  struct Step {
    double time;
    std::optional<FrameFit::Sight> seen;  // nothing when the window manager takes the window into a frame
    std::optional<DesktopRect> fit;
  };
  const struct {
    std::vector<Step> steps;
    bool held;
  } cases[] = {
      // Framed as it shows, and later a panel comes: each time, the window is fitted again.
      {{{0, {{first, kBare, kScreen}}, {}},
        {40, {{kFramedThere, kFramed, kScreen}}, framed},
        {60, {{framed, kFramed, kScreen}}, {}},
        {9000, {{framed, kFramed, kAbovePanel}}, abovePanel},
        {9020, {{abovePanel, kFramed, kAbovePanel}}, {}}},
       true},
      // The frame told before the work area: fitted to the whole screen, then above the panel.
      {{{0, {{first, kBare, kScreen}}, {}},
        {700, {{kFramedThere, kFramed, kScreen}}, framed},
        {712, {{kFramedThere, kFramed, kAbovePanel}}, abovePanel},
        {730, {{abovePanel, kFramed, kAbovePanel}}, {}}},
       true},
      // A window manager that starts late takes the window, moves it and tells the frame afterwards.
      {{{0, {{first, kBare, kScreen}}, {}},
        {3000, {}, {}},
        {3005, {{kFramedThere, kBare, kScreen}}, {}},
        {3010, {{kFramedThere, kFramed, kScreen}}, framed}},
       true},
      // The window manager gives another size than the one asked for, or answers late; a window manager that
      // places the window's own corner where the frame's was asked to go.
      {{{0, {{first, kBare, kScreen}}, {}},
        {40, {{kFramedThere, kFramed, kScreen}}, framed},
        {90, {{{framed.x, framed.y, framed.width, 700}, kFramed, kScreen}}, {}},
        {5000, {{framed, kFramed, kScreen}}, {}},
        {6000, {{{framed.x - 5, framed.y - 29, framed.width, framed.height}, kFramed, kScreen}}, {}},
        {9000, {{framed, kFramed, kAbovePanel}}, abovePanel}},
       true},
      // Moved by the user, a while after it was framed: a new work area or frame leaves it there.
      {{{0, {{first, kBare, kScreen}}, {}},
        {40, {{kFramedThere, kFramed, kScreen}}, framed},
        {60, {{framed, kFramed, kScreen}}, {}},
        {5000, {{kChosen, kFramed, kScreen}}, {}},
        {9000, {{kChosen, kFramed, kAbovePanel}}, {}},
        {9500, {}, {}},
        {9510, {{kChosen, {.top = 40}, kAbovePanel}}, {}}},
       false},
      // Resized by the user with no window manager at all.
      {{{0, {{first, kBare, kScreen}}, {}}, {4000, {{kChosen, kBare, kScreen}}, {}}}, false},
  };
  for (const auto& [steps, held] : cases) {
    FrameFit fit(kSize, first, 0);
    std::vector<std::optional<DesktopRect>> fits, expected;
    for (const Step& step : steps) {
      if (step.seen) {
        fits.push_back(fit.Take(*step.seen, step.time));
      } else {
        fit.Reframe(step.time);
        fits.emplace_back();
      }
      expected.push_back(step.fit);
    }
    EXPECT_EQ(fits, expected);
    EXPECT_EQ(fit.IsHeld(), held);
  }
}

}  // namespace
}  // namespace orvanta
