/*
 * Checks the battery, task and weather widgets as they appear on a started home. The device, the
 * running apps or a service's reply are changed from the host's side, and the texts and images of
 * named layers are read back. WeatherTest starts with a request that has already failed, so each
 * of its tests supplies its own answers. The last test needs no home and checks only how the
 * service's address is built.
 */
#include <gmock/gmock.h>

#include "desk_widgets/WeatherService.h"
#include "engine/Encoding.h"
#include "support/HomeFixture.h"

namespace orvanta {
namespace {

using testing::ElementsAre;
using testing::EndsWith;

class DeskWidgetsTest : public HomeFixture {
 protected:
  void StartWith(const std::string& widget) {
    // The widget is stored before the home starts, so it is built together with the desk.
    PutOnDesk(1, 1, 1, ITEM_EXT_WIDGET, "com.orvanta." + widget);
    StartHome();
  }
  // Layers hold their text in CP949, while the expected strings here are UTF-8.
  std::string TextOf(const std::string& name) { return Cp949ToUtf8(Find(name).GetText()); }
  std::string ImageOf(const std::string& name) { return Find(name).GetTexture().GetFileName(); }
};

TEST_F(DeskWidgetsTest, TheGaugeFollowsTheBatteryAndStandsStillWhileCharging) {
  StartHome();
  // The level is set before the gauge exists, so the gauge has to ask for it.
  host().device.SetBattery(0, 55);
  host().additions.AddWidget("com.orvanta.battery");
  Settle();
  EXPECT_EQ(TextOf("capacity"), "55%") << "a new gauge does not wait for a change";
  EXPECT_THAT(TextOf("timespent"), testing::MatchesRegex("[0-9]+h"));

  const struct {
    int plug, level, image;
    // Each image covers ten per cent with the upper end included: 81 gives 8, 80 gives 7, 11 gives
    // 1 and 10 gives 0. A level of 100 stays at 8. The order of the steps matters: while charging,
    // 30 and 31 keep the 7 that was left by 80. Plug 4 does not count as charging.
    bool charging;
  } steps[] = {{0, 100, 8, false}, {0, 81, 8, false}, {0, 80, 7, false}, {1, 30, 7, true},
               {2, 31, 7, true},   {4, 11, 1, false}, {0, 10, 0, false}, {0, 0, 0, false}};
  for (const auto& [plug, level, image, charging] : steps) {
    host().device.SetBattery(plug, level);
    EXPECT_EQ(TextOf("capacity"), Format("%d%%", level));
    EXPECT_THAT(ImageOf("batterybg"), EndsWith(Format("battery%d.png", image))) << level;
    EXPECT_EQ(Find("charge").IsShown(), charging) << level;
  }
}

TEST_F(DeskWidgetsTest, TasksAreCountedAtTheStartOnResumingAndByTheTimer) {
  // Coming back with the home key is what makes the widget count again.
  const auto runAndReturn = [&](const char* app) {
    host().Android_ExecuteApp(app, 0, 0, 0, 0);
    Settle();
    PressKey(KEY_HOME);
    Settle();
  };
  StartWith("task");
  runAndReturn(APP_ID_PHONE);
  runAndReturn(APP_ID_MESSAGE);
  EXPECT_EQ(TextOf("count"), "2");

  // The app ends without a signal to the home, so only the widget's own timer can notice it.
  host().apps.End(APP_ID_PHONE);
  Wait(10000);
  EXPECT_EQ(TextOf("count"), "1");

  // The theme builds the widget anew. An equal number of handlers shows that the old one took its
  // subscriptions with it.
  const int subscriptions = home().events.CountHandlers();
  Signal(AGENT_THEME_APPLIED);
  EXPECT_EQ(TextOf("count"), "1");
  EXPECT_EQ(home().events.CountHandlers(), subscriptions);

  Tap(CenterOf(Find("close")));
  ASSERT_TRUE(prompts().Choose("Messages"));
  EXPECT_EQ(TextOf("count"), "0");
}

// The host refuses this endpoint at once, so the test can give the answer itself.
class WeatherTest : public DeskWidgetsTest {
 protected:
  WeatherTest() {
    // The endpoint has to be stored before the widget starts, because the widget sends its first
    // request at once. The refusal is logged exactly once, and taking it here leaves the log to
    // the test.
    profile().SetOption("weather:Endpoint", "none://service");
    StartWith("weather");
    EXPECT_EQ(TakeLog("Error: Invalid weather data."), 1);
  }
  void Answer(const std::string& conditions) {
    const std::string reply =
        "<xml_api_reply><weather><forecast_information><postal_code data='Geoje'/>"
        "</forecast_information>" +
        conditions + "</weather></xml_api_reply>";
    home().Android_OnResponseHttpService(1, reply, true);
  }
  // Both values go unescaped into attributes in single quotes, so they must not contain one.
  void AnswerCurrent(const std::string& temperature, const std::string& icon) {
    Answer("<current_conditions><temp_c data='" + temperature + "'/><icon data='" + icon +
           "'/></current_conditions>");
  }
};

// Only the last part of the icon's path counts, with slashes at its end ignored, and an unknown
// name falls back to sunny. Temperatures lose their fraction, so 21.9 shows as 21. Empty text,
// text that is no number and a number as large as 1e300 show as two dashes.
TEST_F(WeatherTest, ConditionsAndTemperatures) {
  const struct {
    const char *icon, *temperature, *text, *image, *shown;
    bool sun = false;
  } cases[] = {{"/a/b/mostly_cloudy.gif", "-7", "Cloudy", "cloudy.png", "-7℃"},
               {"partly_cloudy.gif//", "21.9", "Partly Cloudy", "cloudy.png", "21℃", true},
               {"/snow.gif", "", "Rainy", "rainy.png", "--"},
               {"/flurries.gif", "%s%n", "T-Storm", "thunder.png", "--"},
               {"/rain.gif/unknown.gif", "1e300", "Sunny", "sunny.png", "--"}};
  for (const auto& [icon, temperature, text, image, shown, sun] : cases) {
    SCOPED_TRACE(icon);
    AnswerCurrent(temperature, icon);
    EXPECT_EQ(TextOf("weather_text"), text);
    EXPECT_THAT(ImageOf("WeatherImage"), EndsWith(image));
    EXPECT_EQ(Find("WeatherImage").FindLayer("Sun").IsShown(), sun);
    EXPECT_EQ(TextOf("Temperatures"), shown);
  }
}

TEST_F(WeatherTest, TheWeekBeginsTodayAndBearsMissingDays) {
  // tm_mon counts from 0, so 4 is May, and the day is a Saturday. The images number the days from
  // Monday as 1, so the week runs 6, 7, 1, 2.
  time.SetLocalTime({.tm_mday = 7, .tm_mon = 4, .tm_year = 111});
  Answer(
      "<forecast_conditions><low data='12'/><high data='20'/></forecast_conditions>"
      "<forecast_conditions><low data='-3'/></forecast_conditions>");
  // The second day has no high value and the last two days have no forecast at all. That logs a
  // single failed assertion, and the gaps show as dashes.
  EXPECT_EQ(TakeLog("Assertion failed"), 1);
  EXPECT_EQ(TextOf("Date"), "5.07.2011");
  EXPECT_THAT(ImageOf("day_image"), EndsWith("6_s.png"));
  // The tap turns to the week, whose images and temperatures are read next.
  Tap(CenterOf(Find("weather_input")));
  const auto week = [](const std::string& name, const auto& read) {
    return std::vector{read(name + "1"), read(name + "2"), read(name + "3"), read(name + "4")};
  };
  EXPECT_THAT(
      week("s_day", [&](const std::string& name) { return ImageOf(name); }),
      ElementsAre(EndsWith("6_s.png"), EndsWith("7_s.png"), EndsWith("1_m.png"), EndsWith("2_t.png")));
  EXPECT_THAT(week("s_temp_low_", [&](const std::string& name) { return TextOf(name); }),
              ElementsAre("12/20", "-3/--", "--/--", "--/--"));
}

TEST_F(WeatherTest, TapsTurnTheViewOnlyOnceThereIsWeather) {
  // Taps once and tells whether the week is shown. On the way it checks that exactly one of the
  // two views is visible and that the update button goes with the day.
  const auto tapShowsWeek = [&] {
    Tap(CenterOf(Find("weather_input")));
    EXPECT_NE(Find("Mode1").IsShown(), Find("Mode2").IsShown());
    EXPECT_EQ(Find("UpdateWeather").IsShown(), Find("Mode1").IsShown());
    return Find("Mode2").IsShown();
  };
  EXPECT_FALSE(tapShowsWeek());
  AnswerCurrent("5", "");
  EXPECT_TRUE(tapShowsWeek());
  EXPECT_FALSE(tapShowsWeek());
  EXPECT_TRUE(tapShowsWeek());
  // The week is on view here. The answer resets the state but not the view, so the next tap turns
  // to the week again and only the one after it to the day.
  AnswerCurrent("6", "");
  EXPECT_TRUE(tapShowsWeek()) << "an answer returns to the day state without turning the view";
  EXPECT_FALSE(tapShowsWeek());
}

TEST_F(WeatherTest, WhatIsNotMeantForItChangesNothing) {
  AnswerCurrent("5", "");
  // Drops the requests made so far, so that the check below sees only those caused by the calls in
  // between.
  TakeRequests();
  // A foreign dialog number and choices out of range must not lead to a new request, and neither
  // must an empty service reply or a change of the widget settings.
  home().Android_OnDialogSelected(999, 3);
  home().Android_OnDialogSelected(1000, -1);
  home().Android_OnDialogSelected(1000, 41);
  home().Android_OnDaxtrelService(1, 0, "weather", "");
  Signal(SETTING_WIDGETS_CHANGED);
  EXPECT_THAT(TakeRequests("Android_RequestHttpService"), testing::IsEmpty());
  EXPECT_EQ(TextOf("Temperatures"), "5℃");
}

TEST(WeatherService, TheEndpointIsAHostOrAnAddress) {
  const WeatherCity& seoul = GOOGLE_WEATHER_KOREA_CITY[15];
  // A bare host gets a scheme in front. An address that has one keeps it, and its final slash is
  // not doubled.
  EXPECT_EQ(WeatherAddress("localhost:81", seoul), "http://localhost:81/ig/api?weather=Seoul");
  EXPECT_EQ(WeatherAddress("https://localhost/", seoul), "https://localhost/ig/api?weather=Seoul");
}

}  // namespace
}  // namespace orvanta
