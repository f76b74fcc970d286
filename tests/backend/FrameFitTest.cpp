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

TEST(FitWindow, MovesByTheLeastAndShrinksOnlyWhatCannotFit) {
  constexpr WindowFrame kFramed{.top = 29, .left = 5, .bottom = 5, .right = 5};
  constexpr DesktopRect kScreen{0, 0, 1366, 768};
  const struct {
    DesktopRect window, area, expected;
  } cases[] = {
      // Inside, whatever its size: kept.
      {{100, 129, 300, 500}, kScreen, {100, 129, 300, 500}},
      // Out over an edge or two: brought just inside.
      {{1200, 500, 300, 500}, kScreen, {1061, 263, 300, 500}},
      {{-50, 10, 300, 500}, kScreen, {5, 29, 300, 500}},
      // Too tall: shrunk, in the screen's shape. Centred across, or a few pixels off, it is centred, and else
      // it keeps its distance from the nearer side.
      {{5, 29, 460, 768}, kScreen, {5, 29, 440, 734}},
      {{458, 29, 460, 768}, {0, 0, 1376, 768}, {468, 29, 440, 734}},
      {{458, 29, 460, 768}, kScreen, {463, 29, 440, 734}},
      {{45, 29, 460, 768}, kScreen, {45, 29, 440, 734}},
      {{1000, 29, 460, 768}, kScreen, {921, 29, 440, 734}},
      // Never smaller than its least size: the area's corner.
      {{500, 300, 300, 500}, {10, 20, 100, 100}, {15, 49, 120, 200}},
  };
  for (const auto& [window, area, expected] : cases) {
    EXPECT_EQ(FitWindow(kSize, window, kFramed, area), expected) << window.x << ", " << window.y;
  }
}

TEST(FrameFit, FitsUntilTheUserMovesTheWindowAndKeepsAPlaceThatFits) {
  constexpr WindowFrame kBare, kFramed{.top = 29, .left = 5, .bottom = 5, .right = 5};
  constexpr DesktopRect kScreen{0, 0, 1366, 768}, kAbovePanel{0, 0, 1366, 720}, kChosen{40, 60, 300, 500};
  // Right of a panel on the left, and above one at the bottom too.
  constexpr DesktopRect kBesidePanel{48, 0, 1318, 768}, kBetweenPanels{48, 0, 1318, 720};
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
      // Framed at the first place with a size of the window manager's own: centred with the frame all the
      // same.
      {{{0, {{first, kBare, kScreen}}, {}}, {40, {{{458, 29, 460, 740}, kFramed, kScreen}}, framed}}, true},
      // A window manager's rule puts the frame's corner at 40, 0: only the height is fitted.
      {{{0, {{first, kBare, kScreen}}, {}},
        {40, {{{45, 29, 460, 768}, kFramed, kScreen}}, {{45, 29, 440, 734}}},
        {60, {{{45, 29, 440, 734}, kFramed, kScreen}}, {}},
        {9000, {{{45, 29, 440, 734}, kFramed, kAbovePanel}}, {{45, 29, 411, 686}}}},
       true},
      // The user moves the window at once, which is taken for the window manager's placing; where it fits,
      // it is kept when the work area changes, and where it does not, moved by the least.
      {{{0, {{first, kBare, kScreen}}, {}},
        {40, {{kFramedThere, kFramed, kScreen}}, framed},
        {60, {{framed, kFramed, kScreen}}, {}},
        {500, {{{100, 29, 440, 734}, kFramed, kScreen}}, {}},
        {9000, {{{100, 29, 440, 734}, kFramed, kBesidePanel}}, {}},
        {9500, {{{100, 29, 440, 734}, kFramed, kScreen}}, {}}},
       true},
      {{{0, {{first, kBare, kScreen}}, {}},
        {40, {{kFramedThere, kFramed, kScreen}}, framed},
        {60, {{framed, kFramed, kScreen}}, {}},
        {500, {{{10, 29, 440, 734}, kFramed, kScreen}}, {}},
        {9000, {{{10, 29, 440, 734}, kFramed, kBesidePanel}}, {{53, 29, 440, 734}}},
        {9020, {{{53, 29, 440, 734}, kFramed, kBesidePanel}}, {}},
        {12000, {{{53, 29, 440, 734}, kFramed, kBetweenPanels}}, {{53, 29, 411, 686}}}},
       true},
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
