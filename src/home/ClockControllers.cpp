/*
 * Shows the local time on a theme's clock faces. Create builds a controller whose constructor
 * looks up the face and its layers, and Start then hands the controller to the face, sets the
 * face's timer and draws once. From then on each tick goes from the face's handler to OnTimer,
 * UpdateClock and the subclass's Show. A clock without a visible second hand stretches its timer
 * to the next full minute.
 */
#include "home/ClockControllers.h"

#include "framework/Handlers.h"

namespace orvanta {
namespace {

constexpr char kAnalogTimerHandler[] = "AnalogClockController_OnTimer";
constexpr char kDigitalTimerHandler[] = "DigitalClockController_OnTimer";

// A hidden layer counts as missing. This is asked once, in the constructors: a hidden "Second"
// puts the clock on the minute timer, and a hidden "Ampm" selects the 24-hour display.
LayerRef IfVisible(const LayerRef& layer) { return layer.GetVisible() ? layer : LayerRef(); }

Texture LoadImage(const LayerRef& face, const std::string& name) {
  return face.GetOwnerScene().CreateTexture("./images/" + name + ".png");
}

template <std::size_t N>
void LoadSeries(const LayerRef& face, const std::string& prefix, std::array<Texture, N>& textures) {
  for (std::size_t i = 0; i < N; ++i) textures[i] = LoadImage(face, prefix + std::to_string(i));
}

// Takes 0 to 99, since the tens index an array of ten without a check: 7 shows images 0 and 7.
void ShowNumber(const std::array<LayerRef, 2>& digits, int number, const std::array<Texture, 10>& textures) {
  digits[0].SetTexture(textures[number / 10]);
  digits[1].SetTexture(textures[number % 10]);
}

bool HasAny(const std::array<LayerRef, 2>& digits) { return digits[0] || digits[1]; }

// A face is looked for in the layer that the call names, else anywhere in the call's page.
LayerRef FaceHolder(const Call& call) { return call.Find("layer") ? call.Layer() : call.self.GetOwnerPage(); }

}  // namespace

void ClockController::Register(Engine& engine) {
  RegisterHandler(engine, kAnalogTimerHandler, &ClockController::OnTimer);
  RegisterHandler(engine, kDigitalTimerHandler, &ClockController::OnTimer);
  Registry& registry = engine.GetRegistry();
  registry.AddFunction("AnalogClockController.Create",
                       [](Call& call) { AnalogClockController::Create(FaceHolder(call)); });
  registry.AddFunction("DigitalClockController.Create",
                       [](Call& call) { DigitalClockController::Create(FaceHolder(call)); });
}

// Runs after construction, not in the constructor, because the face needs a shared pointer to the
// controller and the first drawing calls the subclass's Show.
void ClockController::Start(const std::shared_ptr<ClockController>& controller, const char* timerHandler) {
  const LayerRef& face = controller->backLayer_;
  if (!face) return;
  // Attached as the base type, the class whose OnTimer both handler names are registered with.
  face.Attach<ClockController>(controller);
  face.SetEventHandler(ON_TIMER, timerHandler);
  face.SetPictureTimer(controller->timerID_, controller->timerInterval_);
  // The first tick comes only after the timer's interval, so the face is drawn now.
  controller->UpdateClock();
}

void ClockController::UpdateClock() {
  if (backLayer_) Show(backLayer_.GetEngine().LocalTime());
}

void ClockController::OnTimer() {
  UpdateClock();
  if (ShowsSeconds()) return;
  // A leap second must not give a period of 0.
  const int untilNextMinute = 60000 - backLayer_.GetEngine().LocalTime().tm_sec % 60 * 1000;
  // At second 20 the period becomes 40000, so the next tick falls near second 0 and sets 60000.
  // That period stays while ticks fall within second 0; one that slips into second 1 gives 59000
  // and sets the timer anew.
  if (timerInterval_ == untilNextMinute) return;
  timerInterval_ = untilNextMinute;
  backLayer_.KillTimer(timerID_);
  backLayer_.SetPictureTimer(timerID_, timerInterval_);
}

// The caller may drop the result, as the registered function does: a face that was found keeps the
// controller alive.
std::shared_ptr<AnalogClockController> AnalogClockController::Create(const LayerRef& page) {
  auto controller = std::make_shared<AnalogClockController>(page);
  Start(controller, kAnalogTimerHandler);
  return controller;
}

AnalogClockController::AnalogClockController(const LayerRef& page)
    : ClockController(page.FindLayer("AnalogClockBack"), TIMER_ID_ANALOG_CLOCK),
      hourLayer_(backLayer().FindLayer("Hour")),
      minLayer_(backLayer().FindLayer("Minute")),
      secLayer_(IfVisible(backLayer().FindLayer("Second"))) {}

void AnalogClockController::Show(const std::tm& time) {
  // The hour hand also moves with the minutes: 15:30 gives 450 + 15 = 465 degrees, a full turn and
  // 105, halfway between three and four.
  hourLayer_.SetRotation(HandRotation(time.tm_hour * 30 + time.tm_min * 0.5f));
  minLayer_.SetRotation(HandRotation(time.tm_min * 6));
  secLayer_.SetRotation(HandRotation(time.tm_sec * 6));
}

std::shared_ptr<DigitalClockController> DigitalClockController::Create(const LayerRef& page) {
  auto controller = std::make_shared<DigitalClockController>(page);
  Start(controller, kDigitalTimerHandler);
  return controller;
}

DigitalClockController::DigitalClockController(const LayerRef& page)
    : ClockController(page.FindLayer("DigitalClockBack"), TIMER_ID_DIGITAL_CLOCK),
      hour_(FindDigits("Hour")),
      minute_(FindDigits("Min")),
      month_(FindDigits("Month")),
      day_(FindDigits("Day")),
      dateLayer_(backLayer().FindLayer("Date")),
      ampmLayer_(IfVisible(backLayer().FindLayer("Ampm"))) {
  // Comes last, because the layers found above decide which images are loaded.
  LoadTextures();
}

DigitalClockController::Digits DigitalClockController::FindDigits(const std::string& name) const {
  return {backLayer().FindLayer(name + "1"), backLayer().FindLayer(name + "2")};
}

void DigitalClockController::LoadTextures() {
  // Hours and minutes share one set of digits, "time0" to "time9"; month and day share another.
  if (HasAny(hour_) || HasAny(minute_)) LoadSeries(backLayer(), "time", timeTextures_);
  if (HasAny(month_) || HasAny(day_)) LoadSeries(backLayer(), "day", dayTextures_);
  if (dateLayer_) LoadSeries(backLayer(), "date", dateTextures_);
  if (ampmLayer_) {
    amTexture_ = LoadImage(backLayer(), "time_am");
    pmTexture_ = LoadImage(backLayer(), "time_pm");
  }
}

void DigitalClockController::Show(const std::tm& time) {
  // The 12-hour clock has no 0: hour 0 gives 11 % 12 + 1 = 12, and hour 13 gives 24 % 12 + 1 = 1.
  const int hour = ampmLayer_ ? (time.tm_hour + 11) % 12 + 1 : time.tm_hour;
  ShowNumber(hour_, hour, timeTextures_);
  ShowNumber(minute_, time.tm_min, timeTextures_);
  // tm_mon counts from 0, tm_mday from 1. In the weekday images below, index 0 is Sunday.
  ShowNumber(month_, time.tm_mon + 1, dayTextures_);
  ShowNumber(day_, time.tm_mday, dayTextures_);
  dateLayer_.SetTexture(dateTextures_[time.tm_wday]);
  ampmLayer_.SetTexture(time.tm_hour < 12 ? amTexture_ : pmTexture_);
}

}  // namespace orvanta
