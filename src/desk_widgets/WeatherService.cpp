#include "desk_widgets/WeatherService.h"

#include "home/Util.h"

namespace orvanta {
namespace {

using XMLDataImporter::FindElement;
using XMLDataImporter::FindElements;

constexpr std::pair<std::string_view, WeatherCode> GOOGLE_WEATHER_ICONS[] = {
    {"chance_of_rain.gif", WEATHER_RAINY},
    {"sunny.gif", WEATHER_SUNNY},
    {"mostly_sunny.gif", WEATHER_SUNNY},
    {"partly_cloudy.gif", WEATHER_PARTLY_CLOUDY},
    {"mostly_cloudy.gif", WEATHER_CLOUDY},
    {"chance_of_storm.gif", WEATHER_RAINY},
    {"rain.gif", WEATHER_RAINY},
    {"chance_of_snow.gif", WEATHER_RAINY},
    {"cloudy.gif", WEATHER_CLOUDY},
    {"mist.gif", WEATHER_SUNNY},
    {"storm.gif", WEATHER_THUNDER_STROM},
    {"thunderstorm.gif", WEATHER_THUNDER_STROM},
    {"chance_of_tstorm.gif", WEATHER_THUNDER_STROM},
    {"sleet.gif", WEATHER_RAINY},
    {"snow.gif", WEATHER_RAINY},
    {"icy.gif", WEATHER_RAINY},
    {"dust.gif", WEATHER_CLOUDY},
    {"fog.gif", WEATHER_CLOUDY},
    {"smoke.gif", WEATHER_CLOUDY},
    {"haze.gif", WEATHER_SUNNY},
    {"flurries.gif", WEATHER_THUNDER_STROM},
};

std::string DataOf(const XmlNode* element, std::string_view child) {
  return GetChildAttrValue(element, child, "data");
}

}  // namespace

std::string WeatherAddress(std::string_view endpoint, const WeatherCity& city) {
  while (endpoint.ends_with('/')) endpoint.remove_suffix(1);
  const std::string scheme = endpoint.find("://") == std::string_view::npos ? "http://" : "";
  return scheme + std::string(endpoint) + "/ig/api?weather=" + city.value;
}

std::optional<WeatherData> ReadWeatherData(const Logger& log, const XmlNode& reply) {
  const XmlNode* postalCode = FindElement(reply, "xml_api_reply/weather/forecast_information/postal_code");
  if (!postalCode) return std::nullopt;

  const XmlNode* current = FindElement(reply, "xml_api_reply/weather/current_conditions");
  WeatherData data{.city = postalCode->Attribute("data"),
                   .currentTemp = DataOf(current, "temp_c"),
                   .currentWeather = WeatherIconToCode(DataOf(current, "icon"))};

  std::vector<const XmlNode*> forecasts = FindElements(reply, "xml_api_reply/weather/forecast_conditions");
  Util::Assert(log, forecasts.size() == kForecastDays);
  forecasts.resize(kForecastDays);
  for (std::size_t i = 0; i < kForecastDays; ++i) {
    const XmlNode* day = forecasts[i];
    data.days[i] = {WeatherIconToCode(DataOf(day, "icon")), DataOf(day, "high"), DataOf(day, "low")};
  }
  return data;
}

std::string ExtractFileName(std::string_view path) {
  const std::vector<std::string> parts = Util::SplitString(path, "/");
  return parts.empty() ? "" : parts.back();
}

WeatherCode WeatherIconToCode(std::string_view iconPath) {
  const std::string fileName = ExtractFileName(iconPath);
  for (const auto& [icon, code] : GOOGLE_WEATHER_ICONS) {
    if (icon == fileName) return code;
  }
  return WEATHER_SUNNY;
}

std::string GetChildAttrValue(const XmlNode* element, std::string_view child, const std::string& attribute) {
  const XmlNode* found = element ? FindElement(*element, child) : nullptr;
  return found ? found->Attribute(attribute) : "";
}

}  // namespace orvanta
