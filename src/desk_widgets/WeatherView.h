#pragma once

#include "desk_widgets/WeatherService.h"
#include "engine/LayerRef.h"

namespace orvanta {

// The texts and pictures of the weather widget's day and week views.
class WeatherView {
 public:
  explicit WeatherView(const LayerRef& page);

  // Under today's date. Without data, both views say that there is none.
  void Show(const WeatherCity& city, const std::optional<WeatherData>& data) const;

 private:
  struct SmallDay {
    LayerRef icon, day, temperatures;
  };

  void ShowDate() const;
  void ShowWeather(const WeatherData& data) const;
  void ShowNoData() const;

  LayerRef page_;
  LayerRef dayImageLayer_, dateTextLayer_, weatherImageLayer_, weatherTextLayer_, cityTextLayer_,
      tempTextLayer_, smallCityLayer_;
  std::array<SmallDay, kForecastDays> smallDays_;
};

}  // namespace orvanta
