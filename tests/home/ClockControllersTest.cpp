/*
 * Sets the fixture's local time, loads a clock face and reads back what the controllers did to its
 * layers: hand angles, image names and the engine's next wake time. Waiting moves the clock on, so
 * a test can check the first display and the later updates in one run.
 */
#include "home/ClockControllers.h"
#include "home/HomeApplication.h"
#include "support/EngineFixture.h"

namespace orvanta {
namespace {

class ClockControllersTest : public EngineFixture {
 protected:
  ClockControllersTest() { RegisterHome(engine); }

  // On Tuesday 3 February 2026.
  void SetTime(int hour, int minute, int second) {
    time.SetLocalTime(
        {.tm_sec = second, .tm_min = minute, .tm_hour = hour, .tm_mday = 3, .tm_mon = 1, .tm_year = 126});
  }
  // Negated because a clockwise turn is a negative rotation about z; the hands then read as
  // positive degrees.
  float Angle(const char* hand) { return -Find(hand).GetRotation().z; }
  // The images of the layers, without folder and ending.
  std::string Images(std::initializer_list<const char*> layers) {
    std::string images;
    for (const char* layer : layers) {
      const std::string path = Find(layer).GetTexture().GetFileName();
      // Without a slash rfind gives npos, and adding 1 wraps to 0, so the name is taken from its
      // start.
      const std::size_t begin = path.rfind('/') + 1;
      images += path.substr(begin, path.rfind('.') - begin) + " ";
    }
    return images;
  }
};

TEST_F(ClockControllersTest, TheDefaultClockShowsTimeAndDateAtOnceAndKeepsGoing) {
  SetTime(23, 59, 58);
  engine.LoadMainScene("/Themes/clock.qvf");
  // 23 * 30 + 59 * 0.5 = 719.5: the hour hand counts the whole day and isn't reduced to one turn.
  EXPECT_EQ(Angle("Hour"), 719.5f);
  EXPECT_EQ(Angle("Minute"), 354);
  EXPECT_EQ(Angle("Second"), 348);
  EXPECT_EQ(Images({"Date", "Day1", "Day2"}), "date2 day0 day3 ");
  // From 23:59:58 this passes midnight to 00:00:01, so the second hand stands at 6 degrees and the
  // date moves on too.
  Wait(3100);
  EXPECT_EQ(Angle("Second"), 6);
  EXPECT_EQ(Images({"Date", "Day1", "Day2"}), "date3 day0 day4 ");
}

TEST_F(ClockControllersTest, WithoutASecondHandItWakesOnWholeMinutes) {
  SetTime(10, 20, 35);
  const PageRef page = LoadPage(R"(<layer name="AnalogClockBack">
    <layer name="Minute"/><layer name="Second" visible="false"/></layer>)");
  EXPECT_TRUE(AnalogClockController::Create(page)->initialized());
  EXPECT_FALSE(DigitalClockController::Create(page)->initialized());
  Wait(2000);
  // It is now 10:20:37, which leaves 23 s of the minute. After 24 s more it is 10:21:01: 21 * 6 =
  // 126 degrees, and 59 s to go.
  EXPECT_NEAR(engine.NextWakeTime().value() - engine.Now(), 23000, 100);
  Wait(24000);
  EXPECT_EQ(Angle("Minute"), 126);
  EXPECT_EQ(Angle("Second"), 0);
  EXPECT_NEAR(engine.NextWakeTime().value() - engine.Now(), 59000, 100);
}

TEST_F(ClockControllersTest, TheDigitalFaceCountsTwelveHoursWhileAmpmIsVisible) {
  struct Case {
    int hour, minute;
    const char* images;
  };
  for (const Case& c :
       {Case{0, 15, "time1 time2 time1 time5 time_am "}, Case{12, 0, "time1 time2 time0 time0 time_pm "},
        Case{13, 7, "time0 time1 time0 time7 time_pm "}}) {
    SetTime(c.hour, c.minute, 0);
    engine.LoadMainScene("/Themes/clock_digital.qvf");
    EXPECT_EQ(Images({"Hour1", "Hour2", "Min1", "Min2", "Ampm"}), c.images);
  }
  // The time is still 13:07 from the last case; with Ampm hidden, a newly created controller shows
  // the hour as 13.
  Find("Ampm").SetVisible(false);
  DigitalClockController::Create(engine.GetMainScene().GetCurrentPage());
  EXPECT_EQ(Images({"Hour1", "Hour2", "Month1", "Month2"}), "time1 time3 day0 day2 ");
}

}  // namespace
}  // namespace orvanta
