#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "home/XMLDataImporter.h"

// What the web weather service is asked, and what it answers.
namespace orvanta {

enum WeatherCode {
  WEATHER_SUNNY = 1,
  WEATHER_CLOUDY,
  WEATHER_PARTLY_CLOUDY,
  WEATHER_RAINY,
  WEATHER_THUNDER_STROM
};

struct WeatherCity {
  const char* name;   // in UTF-8
  const char* value;  // as the service spells it
};

inline constexpr WeatherCity GOOGLE_WEATHER_KOREA_CITY[] = {
    {"거제", "Geoje"},       {"구미", "Gumi"},       {"군산", "Kunsan"},      {"김해", "Gimhae"},
    {"광주", "Kwangju"},     {"동해", "Donghae-si"}, {"당진", "Dangjin"},     {"마산", "Masan"},
    {"대구", "Taegu"},       {"대전", "Daejeon"},    {"목포", "Mokpo"},       {"부산", "Pusan"},
    {"부천", "Bucheon"},     {"삼척", "Samchok"},    {"상주", "Sangju"},      {"서울", "Seoul"},
    {"성남", "Seongnam-si"}, {"수원", "Suwon"},      {"순천", "Suncheon-si"}, {"안동", "Andong"},
    {"안산", "Ansan"},       {"안양", "Anyang"},     {"양산", "Yangsan"},     {"여수", "Yeosu"},
    {"오산", "Osan"},        {"용인", "Yongin"},     {"울산", "Ulsan"},       {"원주", "Wonju"},
    {"의정부", "Uijongbu"},  {"전주", "Jeonju"},     {"진주", "Chinju"},      {"진해", "jinhae-gu"},
    {"제주", "Jeju"},        {"창원", "Changwon"},   {"천안", "Cheonan"},     {"청주", "Cheongju"},
    {"춘천", "Chuncheon"},   {"충주", "Chungju"},    {"태안", "Taean"},       {"포항", "Pohang"},
    {"평택", "Pyongtaek"},
};

inline constexpr std::size_t kForecastDays = 4;

// Temperatures are the reply's own texts, and "" where it has none.
struct WeatherData {
  struct Day {
    WeatherCode weather = WEATHER_SUNNY;
    std::string highTemp, lowTemp;
  };

  std::string city;
  std::string currentTemp;
  WeatherCode currentWeather = WEATHER_SUNNY;
  std::array<Day, kForecastDays> days;  // from today
};

// The endpoint is a host, with or without a port, and is reached by http unless it names its scheme.
std::string WeatherAddress(std::string_view endpoint, const WeatherCity& city);
// Nothing for a reply that names no city.
std::optional<WeatherData> ReadWeatherData(const Logger& log, const XmlNode& reply);

// The last part of the path that is not empty.
std::string ExtractFileName(std::string_view path);
// An icon that the service is not known to have counts as sunny.
WeatherCode WeatherIconToCode(std::string_view iconPath);
// "" when the element, its child or the attribute is missing.
std::string GetChildAttrValue(const XmlNode* element, std::string_view child, const std::string& attribute);

}  // namespace orvanta
