#pragma once

#include "desk_widgets/WeatherView.h"

namespace orvanta {

// Fetches the weather of one city through the host. A tap turns between day and week, the refresh button
// steps to the next city, and the host's list dialog picks one. The layers that it listens to own it
// together.
class WeatherWidget {
 public:
  static constexpr int POPUP_ID = 1000;

  static void RegisterHandlers(Engine& engine);
  static void Initialize(const LayerRef& page);
  explicit WeatherWidget(const LayerRef& page);

 private:
  enum State { STATE_DAY_WEATHER = 0, STATE_WEEK_WEATHER = 1, STATE_WEATHER_FAIL = 3 };

  void BindLayers(const std::shared_ptr<WeatherWidget>& self) const;
  void Subscribe() const;

  void SelectCity(std::size_t index);
  void RequestWeatherData();
  void FillWeatherDataFromXml(const std::string& text);
  void UpdateWeatherLayers();

  void HandleResponseHttpService(int requestID, const std::string& result);
  void HandleDialogSelected(int dialogID, int index);
  void HandleSettingChanged();
  void OnInputClick();
  void OnUpdateClick();

  LayerRef page_;
  LayerRef dayWeatherLayer_, weekWeatherLayer_, inputLayer_, updateLayer_;
  WeatherView view_;
  State state_ = STATE_WEATHER_FAIL;
  // Rows of the city table, from 0: the one asked for last, and the one that weatherData_ is of.
  std::size_t selectWeatherIndex_ = 0, weatherDataIndex_ = 0;
  std::optional<WeatherData> weatherData_;
  // Of the latest request; older ones are not waited for.
  std::string endpoint_;
  std::optional<int> requestID_;
};

}  // namespace orvanta
