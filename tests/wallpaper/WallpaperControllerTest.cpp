/*
 * Tests how the wallpaper scrolls, animates and gives way to the system's one. Scrolling is
 * checked by broadcasting screen moves directly, which allows desk counts the home does not have;
 * animations and fallbacks go through real swipes and signals. Files in the theme folder are
 * written before the start or the signal that makes the home read them.
 */
#include "WallpaperFixture.h"

namespace orvanta {
namespace {

using WallpaperTest = WallpaperFixture;

TEST_F(WallpaperTest, FollowsTheDesksAtThePaceOfItsWidth) {
  const struct {
    int width, desks;
    float position, x;
  } cases[] = {
      {1440, 4, 0, 480},   {1440, 4, 720, 0}, {1440, 4, 1440, -480},  // both reach their ends together
      {1440, 3, 100, 380}, {2400, 2, 0, 240},                         // one to one, centred on the desks
      {480, 5, 700, 0},
  };
  WriteWallpaper(480, "");
  StartTheme();
  // The wallpaper travels its spare width or the span of the desks, whichever is less, centred on
  // 0. For 1440 over 4 desks, 960 is spread over 1440, so 720 gives 480 - 480 = 0. For 2400 over 2
  // desks the travel is just 480, starting at 240.
  for (const auto& c : cases) {
    WriteWallpaper(c.width, "");
    home().LoadWallpaper(true);
    MoveScreen(c.position, c.desks);
    EXPECT_NEAR(MainCopy().GetPosition().x, c.x, 0.01) << c.width << " wide at " << c.position;
  }

  // One desk has a span of 0, so there is nothing to scale by and the copy stays where it was put.
  MainCopy().SetPosition(7, 0, 0);
  MoveScreen(100, 1);
  EXPECT_EQ(MainCopy().GetPosition().x, 7);
}

TEST_F(WallpaperTest, WrapsAroundWhenItsSettingsSaySo) {
  WriteWallpaper(960, "");
  files.Write("theme/wallpaper.ini", "[wallpaper]\nperPageWallpaper=TRUE\n");
  StartTheme();
  const LayerRef second = controller().FindSubLayer("InlineAuxLayer");

  MoveScreen(1500, 5);
  // 1500 wraps to 540 on a 960 wide wallpaper, and 240 - 540 = -300. The second copy follows one
  // width to the right, at 660, and fills the gap.
  EXPECT_EQ(MainCopy().GetPosition().x, -300);
  EXPECT_EQ(second.GetPosition().x, 660);
  EXPECT_TRUE(second.IsShown() && second.GetInlineScene());
  MoveScreen(960, 5);
  EXPECT_EQ(MainCopy().GetPosition().x, 240);

  // A width of 0 leaves nothing to wrap by; the last position must stand.
  MainCopy().SetWidth(0);
  MoveScreen(100, 5);
  EXPECT_EQ(MainCopy().GetPosition().x, 240);
}

TEST_F(WallpaperTest, PlaysEachDesksAnimationsAsItIsLeftAndEntered) {
  std::string content;
  for (const char* name : {"A", "B", "C"}) {
    content += Format(R"(<layer name="%s"/><animation name="%s" stop="10" playTime="0.1">
                           <track layer="%s" property="Position"><key time="0" value="1 0"/><key time="10" value="2 0"/></track>
                         </animation>)",
                      name, name, name);
  }
  WriteWallpaper(960, content);
  // The empty name is skipped, leaving A and B to be taken in turn: leaving desk 1 plays A, desk 2
  // B, and desk 3 A again. An unknown name plays nothing.
  files.Write("theme/wallpaper.ini",
              "[onPageExit]\nanimations=A,,B\n[onPageEnter]\nanimations= A,C,missing\nisReverse=true\n");
  profile().SetOption("common:DeskCount", "4");
  StartTheme();
  // Where each layer was left: 0 untouched, 2 played forwards, 1 played backwards.
  const auto played = [this] {
    std::string ends;
    for (const char* name : {"A", "B", "C"}) {
      ends += Format("%g", InWallpaper(name).GetPosition().x);
      // Reset after reading, so that each swipe is judged by itself.
      InWallpaper(name).SetPosition({});
    }
    return ends;
  };

  // Starting on desk 1 does not count as entering it.
  EXPECT_EQ(played(), "000");
  for (const char* expected : {"201", "020", "200"}) {
    SwipeToNextDesk();
    EXPECT_EQ(played(), expected);
  }
}

TEST_F(WallpaperTest, LoopsRestWhileTheHostSavesPower) {
  WriteWallpaper(
      480,
      R"(<layer name="Cloud"/><animation name="drift" stop="10" playTime="0.2" loop="true" autoplay="true">
      <track layer="Cloud" property="Position"><key time="0" value="0 0"/><key time="10" value="9 0"/></track></animation>)");
  StartTheme();
  const AnimationRef drift = controller().GetWallpaperPage().FindAnimation("drift");

  Signal(AGENT_ANIMATION_PAUSE);
  // Pauses are not counted: a single resume must undo both.
  Signal(AGENT_ANIMATION_PAUSE);
  EXPECT_TRUE(engine.IsAsleep());
  Signal(AGENT_ANIMATION_RESUME);
  EXPECT_TRUE(drift.IsRunning());
  SetOption("common:UseAnimation", "false");
  EXPECT_TRUE(engine.IsAsleep());
}

TEST_F(WallpaperTest, AThemeWithoutOneScrollsTheSystemsWallpaper) {
  StartTheme();
  const LayerRef system = Find("SystemWallpaper");
  EXPECT_TRUE(system.IsShown());
  EXPECT_FALSE(controller().IsShown());
  const float before = system.GetPosition().x;
  SwipeToNextDesk();
  EXPECT_LT(system.GetPosition().x, before);

  WriteWallpaper(480, "");
  // The new file is noticed through this signal, without a restart.
  Signal(SETTING_WALLPAPER_CHANGED);
  EXPECT_TRUE(controller().IsShown());
  EXPECT_FALSE(system.IsShown());

  // A live wallpaper hides the theme's own but does not unload it, so the same scene comes back.
  const SceneRef loaded = MainCopy().GetInlineScene();
  home().Android_OnLiveWallpaperActivated();
  EXPECT_TRUE(system.IsShown() && !controller().IsShown());
  Signal(SETTING_WALLPAPER_CHANGED);
  EXPECT_TRUE(controller().IsShown());
  EXPECT_EQ(MainCopy().GetInlineScene(), loaded);
}

TEST_F(WallpaperTest, ABrokenOneGivesWayToTheDefaultAndThenToTheSystems) {
  files.Write("theme/wallpaper.qvf", "<scene");
  StartTheme();
  EXPECT_EQ(TakeLog("theme/wallpaper.qvf"), 1);
  EXPECT_EQ(MainCopy().GetInlineURL(), "/Theme/wallpaper.qvf");
  EXPECT_TRUE(controller().IsWallpaperAvailable());

  // Both the wanted file and its fallback are missing, hence two log entries and no wallpaper.
  controller().LoadWallpaper("/missing.qvf", "/missing too.qvf", true);
  EXPECT_EQ(TakeLog("no such file"), 2);
  EXPECT_FALSE(controller().IsWallpaperAvailable());
  // With no theme wallpaper to return to, ending the live one still shows the system's.
  home().Android_OnLiveWallpaperDeactivated();
  EXPECT_TRUE(Find("SystemWallpaper").IsShown());
}

TEST_F(WallpaperTest, ASceneThatIsSetByHandIsCutToWholeScreens) {
  WriteWallpaper(1000, "");
  StartTheme();
  controller().SetWallpaper(MainCopy().GetInlineURL(), "Main");
  // 1000 holds two whole screens of 480; the remaining 40 are cut off.
  EXPECT_EQ(controller().GetWallpaperSize(), (Vec2{960, 800}));
  controller().SetWallpaper("", "");
  EXPECT_FALSE(MainCopy().GetVisible());
  EXPECT_TRUE(controller().FindSubLayer("Back").GetVisible());
}

}  // namespace
}  // namespace orvanta
