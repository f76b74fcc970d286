#include "desk_widgets/WeatherWidget.h"

#include <utility>

#include "engine/Encoding.h"
#include "home/HomeWidget.h"

namespace orvanta {
namespace {

constexpr char kEndpointOption[] = "weather:Endpoint";
constexpr std::size_t kCityCount = std::size(GOOGLE_WEATHER_KOREA_CITY);
// A reply is one or two kilobytes. Reading or logging a far larger one would hold up the frame.
constexpr std::size_t kLargestReply = 32 << 10;
constexpr std::size_t kLargestLoggedReply = 4 << 10;

void ShowPressed(const LayerRef& button) { button.SetTextureFileName("./images/weather_update_press.png"); }
void ShowReleased(const LayerRef& button) { button.SetTextureFileName("./images/weather_update_normal.png"); }

void OfferCities(const LayerRef& button) {
  std::vector<std::string> names;
  for (const WeatherCity& city : GOOGLE_WEATHER_KOREA_CITY) names.push_back(Utf8ToCp949(city.name));
  HostOf(button).Android_ShowCommonDialog(WeatherWidget::POPUP_ID, Utf8ToCp949("도시 선택 목록"), names);
}

}  // namespace

void WeatherWidget::RegisterHandlers(Engine& engine) {
  RegisterHandler(engine, "weather_input_OnClick", &WeatherWidget::OnInputClick);
  RegisterHandler(engine, "CitySelect_OnClick", OfferCities);
  RegisterHandler(engine, "UpdateWeather_OnPress", ShowPressed);
  RegisterHandler(engine, "UpdateWeather_OnRelease", ShowReleased);
  RegisterHandler(engine, "UpdateWeather_OnLongPress", ShowReleased);
  RegisterHandler(engine, "UpdateWeather_OnClick", &WeatherWidget::OnUpdateClick);
}

void WeatherWidget::Initialize(const LayerRef& page) {
  const auto widget = std::make_shared<WeatherWidget>(page);
  widget->BindLayers(widget);
  widget->UpdateWeatherLayers();
  widget->RequestWeatherData();
  widget->Subscribe();
}

WeatherWidget::WeatherWidget(const LayerRef& page)
    : page_(page),
      dayWeatherLayer_(page.FindLayer("Mode1")),
      weekWeatherLayer_(page.FindLayer("Mode2")),
      inputLayer_(page.FindLayer("weather_input")),
      updateLayer_(page.FindLayer("UpdateWeather")),
      view_(page) {}

void WeatherWidget::BindLayers(const std::shared_ptr<WeatherWidget>& self) const {
  for (const LayerRef& layer : {inputLayer_, updateLayer_}) {
    if (layer) layer.Attach<WeatherWidget>(self);
  }
  page_.FindLayer("CitySelect").SetEventHandler(ON_CLICK, "CitySelect_OnClick");
  inputLayer_.SetEventHandler(ON_CLICK, "weather_input_OnClick");
  updateLayer_.SetEventHandler(ON_PRESS, "UpdateWeather_OnPress", kRecycle);
  updateLayer_.SetEventHandler(ON_RELEASE, "UpdateWeather_OnRelease", kRecycle);
  updateLayer_.SetEventHandler(ON_CLICK, "UpdateWeather_OnClick", kRecycle);
  updateLayer_.SetEventHandler(ON_LONG_PRESS, "UpdateWeather_OnLongPress", kStopsHere);
}

// A push message means nothing to the widget, so it does not listen for one.
void WeatherWidget::Subscribe() const {
  HomeApplicationEvents& events = EventsOf(page_);
  events.OnResponseHttpService.RegisterEventHandler(inputLayer_, &WeatherWidget::HandleResponseHttpService);
  events.OnDialogSelected.RegisterEventHandler(inputLayer_, &WeatherWidget::HandleDialogSelected);
  events.OnSettingChanged.RegisterEventHandler(inputLayer_, &WeatherWidget::HandleSettingChanged);
}

void WeatherWidget::SelectCity(std::size_t index) {
  selectWeatherIndex_ = index;
  RequestWeatherData();
}

// The views keep what they show until the answer comes.
void WeatherWidget::RequestWeatherData() {
  endpoint_ = GetOption(page_, kEndpointOption);
  if (endpoint_.empty()) {
    requestID_.reset();
    weatherData_.reset();
    return UpdateWeatherLayers();
  }
  const WeatherCity& city = GOOGLE_WEATHER_KOREA_CITY[selectWeatherIndex_];
  requestID_ = HostOf(page_).Android_RequestHttpService(WeatherAddress(endpoint_, city));
}

// Badly nested markup throws, which leaves everything as it was.
void WeatherWidget::FillWeatherDataFromXml(const std::string& text) {
  if (text.size() > kLargestReply) return;
  const Logger& log = page_.GetEngine().GetLog();
  const XmlNode reply = XMLDataImporter::ParseXML(text);
  if (text.size() <= kLargestLoggedReply) XMLDataImporter::PrintTable(log, reply);
  if (std::optional<WeatherData> data = ReadWeatherData(log, reply)) {
    weatherData_ = std::move(data);
    weatherDataIndex_ = selectWeatherIndex_;
  }
}

void WeatherWidget::UpdateWeatherLayers() {
  state_ = weatherData_ ? STATE_DAY_WEATHER : STATE_WEATHER_FAIL;
  view_.Show(GOOGLE_WEATHER_KOREA_CITY[selectWeatherIndex_], weatherData_);
}

void WeatherWidget::HandleResponseHttpService(int requestID, const std::string& result) {
  if (requestID != requestID_) return;
  FillWeatherDataFromXml(result);
  // The last weather can stand in for a missing answer only if it is that city's.
  if (weatherDataIndex_ != selectWeatherIndex_) weatherData_.reset();
  if (!weatherData_) page_.Log("Error: Invalid weather data.");
  UpdateWeatherLayers();
}

void WeatherWidget::HandleDialogSelected(int dialogID, int index) {
  if (dialogID == POPUP_ID && index >= 0 && std::cmp_less(index, kCityCount)) SelectCity(index);
}

void WeatherWidget::HandleSettingChanged() {
  if (GetOption(page_, kEndpointOption) != endpoint_) RequestWeatherData();
}

void WeatherWidget::OnInputClick() {
  const bool showWeek = state_ == STATE_DAY_WEATHER;
  dayWeatherLayer_.SetVisible(!showWeek);
  updateLayer_.SetVisible(!showWeek);
  weekWeatherLayer_.SetVisible(showWeek);
  if (state_ != STATE_WEATHER_FAIL) state_ = showWeek ? STATE_WEEK_WEATHER : STATE_DAY_WEATHER;
}

void WeatherWidget::OnUpdateClick() { SelectCity((selectWeatherIndex_ + 1) % kCityCount); }

}  // namespace orvanta
