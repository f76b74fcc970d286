#include "desk_widgets/WeatherView.h"

#include <cmath>

#include "engine/Encoding.h"
#include "engine/Engine.h"
#include "home/Util.h"

namespace orvanta {
namespace {

// By weather code, from 1.
constexpr const char* WEATHER_TEXT[] = {"Sunny", "Cloudy", "Partly Cloudy", "Rainy", "T-Storm"};
constexpr const char* WEATHER_ICON[] = {"images/sunny.png", "images/cloudy.png", "images/cloudy.png",
                                        "images/rainy.png", "images/thunder.png"};
// From Sunday.
constexpr const char* DAY_OF_WEEK_IMAGES[] = {
    "images/day_m_7_s.png", "images/day_m_1_m.png", "images/day_m_2_t.png", "images/day_m_3_w.png",
    "images/day_m_4_t.png", "images/day_m_5_f.png", "images/day_m_6_s.png"};

constexpr char kNoDataText[] = "No data";
constexpr char kNoDataIcon[] = "images/no_data.png";
constexpr char kNoTemperature[] = "--";
constexpr float kSmallTemperatureSize = 30;

bool IsTemperature(const std::string& text) { return std::abs(Util::ToNumber(text, NAN)) < Util::MAX_NUMBER; }

std::string CurrentTemperatureText(const std::string& text) {
  if (!IsTemperature(text)) return kNoTemperature;
  return Utf8ToCp949(Format("%d℃", static_cast<int>(Util::ToNumber(text))));
}

std::string RangeText(const WeatherData::Day& day) {
  const auto shown = [](const std::string& text) { return IsTemperature(text) ? text : kNoTemperature; };
  return shown(day.lowTemp) + "/" + shown(day.highTemp);
}

// Cloudy and partly cloudy share an image; a scene tells them apart by a layer "Sun" in the icon.
void ShowIcon(const LayerRef& icon, std::optional<WeatherCode> code) {
  icon.SetTextureFileName(code ? WEATHER_ICON[*code - 1] : kNoDataIcon);
  icon.FindLayer("Sun").SetVisible(code == WEATHER_PARTLY_CLOUDY);
}

}  // namespace

WeatherView::WeatherView(const LayerRef& page)
    : page_(page),
      dayImageLayer_(page.FindLayer("day_image")),
      dateTextLayer_(page.FindLayer("Date")),
      weatherImageLayer_(page.FindLayer("WeatherImage")),
      weatherTextLayer_(page.FindLayer("weather_text")),
      cityTextLayer_(page.FindLayer("City")),
      tempTextLayer_(page.FindLayer("Temperatures")),
      smallCityLayer_(page.FindLayer("sCityName")) {
  int number = 0;
  for (SmallDay& small : smallDays_) {
    const std::string suffix = std::to_string(++number);
    small = {page.FindLayer("s_WeatherImage" + suffix), page.FindLayer("s_day" + suffix),
             page.FindLayer("s_temp_low_" + suffix)};
    small.temperatures.SetFontName("Melvik");
    small.temperatures.SetFontSize(kSmallTemperatureSize);
    small.temperatures.SetFill(false);
  }
}

void WeatherView::Show(const WeatherCity& city, const std::optional<WeatherData>& data) const {
  ShowDate();
  cityTextLayer_.SetText(Utf8ToCp949(city.name));
  smallCityLayer_.SetText(Utf8ToCp949(city.name));
  data ? ShowWeather(*data) : ShowNoData();
}

void WeatherView::ShowDate() const {
  const std::tm today = page_.GetEngine().LocalTime();
  dateTextLayer_.SetText(Format("%d.%02d.%02d", today.tm_mon + 1, today.tm_mday, today.tm_year + 1900));
  dayImageLayer_.SetTextureFileName(DAY_OF_WEEK_IMAGES[today.tm_wday]);
  for (std::size_t i = 0; i < kForecastDays; ++i)
    smallDays_[i].day.SetTextureFileName(
        DAY_OF_WEEK_IMAGES[(today.tm_wday + i) % std::size(DAY_OF_WEEK_IMAGES)]);
}

void WeatherView::ShowWeather(const WeatherData& data) const {
  weatherTextLayer_.SetText(WEATHER_TEXT[data.currentWeather - 1]);
  tempTextLayer_.SetText(CurrentTemperatureText(data.currentTemp));
  ShowIcon(weatherImageLayer_, data.currentWeather);
  for (std::size_t i = 0; i < kForecastDays; ++i) {
    ShowIcon(smallDays_[i].icon, data.days[i].weather);
    smallDays_[i].temperatures.SetText(RangeText(data.days[i]));
  }
}

void WeatherView::ShowNoData() const {
  weatherTextLayer_.SetText(kNoDataText);
  tempTextLayer_.SetText(kNoTemperature);
  ShowIcon(weatherImageLayer_, std::nullopt);
  for (const SmallDay& small : smallDays_) {
    ShowIcon(small.icon, std::nullopt);
    small.temperatures.SetText(kNoTemperature);
  }
}

}  // namespace orvanta
