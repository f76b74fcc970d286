/*
 * Tests how holding, tilting and flicking the device moves the room's root layer. Start writes a
 * wallpaper with a sensor and keeps its root layer; the tests then feed readings to the fake
 * device and look at position, rotation and pivot. Many also expect the engine to fall asleep,
 * since a room that never settles would keep it drawing. The flick tracker is fed by hand, one
 * sample at a time.
 */
#include "WallpaperFixture.h"
#include "wallpaper/FlickTracker.h"

namespace orvanta {
namespace {

class SensorTest : public WallpaperFixture {
 protected:
  void Start(const std::string& attributes = R"(RootLayerName="Root")") {
    WriteWallpaper(1440, R"(<layer name="Root" size="1440 800"/><WallpaperSensor )" + attributes + "/>");
    StartTheme();
    // Taken after the start because the layer belongs to the loaded page.
    root = InWallpaper("Root");
  }
  void Tilt(float roll, float pitch) {
    host().device.Tilt(roll, pitch);
    Settle();
  }
  // Holds the roll for a while at the resting pitch, so that the roll alone acts.
  void HoldTilted(float roll) {
    host().device.HoldTilted(roll, Device::kRestingPitch);
    Wait(3000);
  }

  LayerRef root;
};

TEST_F(SensorTest, ThePitchShiftsAndLeansTheRoomWhichThenRests) {
  Start();
  const struct {
    // The lean is a tenth of the shift with the sign turned: -100 gives 10. Between -38 and -26
    // the room lies level.
    float pitch, y, lean;
  } cases[] = {{0, 50, -5}, {-38, 0, 0}, {-26, 0, 0}, {-90, -100, 10}, {-170, -170, 17}, {90, 110, -11}};
  for (const auto& c : cases) {
    Tilt(0, c.pitch);
    EXPECT_NEAR(root.GetPosition().y, c.y, 0.01) << c.pitch;
    EXPECT_NEAR(root.GetRotation().x, c.lean, 0.01) << c.pitch;
    EXPECT_TRUE(engine.IsAsleep());
  }
}

TEST_F(SensorTest, TheRollTurnsItAboutTheDeskInView) {
  Start();
  // The room turns against the roll. 15 and -60 both reach 35 degrees, while 5 is too little and
  // brings it back to 0.
  const std::pair<float, float> turns[] = {{15, -35}, {5, 0}, {-60, 35}};
  for (const auto& [roll, turn] : turns) {
    HoldTilted(roll);
    EXPECT_NEAR(root.GetRotation().y, turn, 0.2) << roll;
    EXPECT_TRUE(engine.IsAsleep());
  }

  MoveScreen(1440, 4);
  // The middle of the fourth of four desks is 3.5 / 4 = 0.875 of the width.
  EXPECT_EQ(root.GetPivot(), (Vec3{0.875f, 0.5f, 0}));
  // One unit short of two screens, the root turns about its own middle.
  root.SetWidth(959);
  MoveScreen(1440, 4);
  EXPECT_EQ(root.GetPivot().x, 0.5f);
}

TEST_F(SensorTest, ANodStepsBackAndFlicksZoomWithinLimits) {
  Start();
  Tilt(0, -100);
  EXPECT_EQ(root.GetPosition().z, 0);
  Tilt(0, -30);
  EXPECT_LT(root.GetPosition().z, -300);

  const auto flickOften = [this](bool towardsUser) {
    // More flicks than needed, so that the zoom runs into its limit in either direction.
    for (int i = 0; i < 6; ++i) {
      host().device.Flick(towardsUser);
      Wait(500);
    }
    return root.GetPosition().z;
  };
  EXPECT_EQ(flickOften(true), 650);
  EXPECT_EQ(flickOften(false), -500);
}

TEST_F(SensorTest, TheOptionsAndTheWallpaperSwitchTheSensors) {
  const auto switches = [this] {
    return std::pair{home().IsAccelometerSensorEnabled(), home().IsOrientationSensorEnabled()};
  };
  profile().SetOption("common:UseAccelSensor", "FALSE");
  Start();
  EXPECT_EQ(switches(), std::pair(false, true));
  // Just the word false, in either case, switches a sensor off; "no" leaves it on.
  SetOption("common:UseAccelSensor", "no");
  SetOption("common:UseGyroSensor", "false");
  EXPECT_EQ(switches(), std::pair(true, false));
  // This pitch would shift the room to 50 if the orientation sensor were on.
  Tilt(0, 0);
  EXPECT_EQ(root.GetPosition().y, 0);

  // The wallpaper's own switch overrules the options, and a change of screen settings must not
  // undo that.
  WriteWallpaper(480, R"(<WallpaperSensor SensorEnable="false"/>)");
  Signal(AGENT_THEME_APPLIED);
  EXPECT_EQ(switches(), std::pair(false, false));
  Signal(SETTING_SCREEN_CONFIG);
  EXPECT_EQ(switches(), std::pair(false, false));
}

TEST_F(SensorTest, WithoutARootLayerNothingMoves) {
  // The layer Root exists but is not the one named, so it must stay put.
  Start(R"(RootLayerName="Missing")");
  Tilt(30, 0);
  EXPECT_EQ(root.GetPosition(), Vec3{});
  EXPECT_TRUE(engine.IsAsleep());
}

TEST_F(SensorTest, AFlickFadesAndEndsWhenTheHandBrakes) {
  FlickTracker flick;
  // The tracker remembers earlier samples, so the order of these calls matters.
  const auto update = [&](float az) { return flick.Update(0, az, engine.GetLog()); };
  EXPECT_EQ(update(-10), 0);
  EXPECT_EQ(update(-20), 0);
  EXPECT_EQ(update(-12), 60);
  EXPECT_EQ(update(8), 40);
  // The swing back to 8 lowers the step to 40, which lasts for five more samples before the flick
  // ends and unlatches.
  for (int i = 0; i < 5; ++i) EXPECT_EQ(update(-9), 40);
  EXPECT_EQ(update(-9), 0);
  EXPECT_FALSE(flick.IsLatched());
  EXPECT_EQ(TakeLog("zoom end 2 dir = 2  "), 1);
}

}  // namespace
}  // namespace orvanta
