#include "toolkit/Clock.h"

#include "framework/ClassRecord.h"
#include "home/ClockControllers.h"

namespace orvanta {

ClassRecord Clock::Record() {
  return Describe<Clock>("Clock")
      .Size(&Clock::Width, &Clock::Height)
      .Property("State", &Clock::State, &Clock::UpdateClock)
      .Property("TimeTextCaption", &Clock::TimeTextCaption, &Clock::UpdateClock)
      .Property("TimeTextColor", &Clock::TimeTextColor, &Clock::UpdateClock)
      .Property("TimeDescriptionCaption", &Clock::TimeDescriptionCaption, &Clock::UpdateClock)
      .Property("TimeDescriptionTextColor", &Clock::TimeDescriptionTextColor, &Clock::UpdateClock)
      .Property("Hour", &Clock::Hour, &Clock::UpdateClock)
      .Property("Min", &Clock::Min, &Clock::UpdateClock)
      .Property("Second", &Clock::Second, &Clock::UpdateClock)
      .Property("AnalogBackground", &Clock::AnalogBackground, &Clock::UpdateClock)
      .Property("DigitalBackground", &Clock::DigitalBackground, &Clock::UpdateClock)
      .On(ON_TIMER, &Clock::UpdateTime)
      .Ignores({ON_RECALC_LAYOUT})
      .Ignores(kClickMessages)
      .Ignores(kTouchMessages)
      .Ignores(kDragDropMessages)
      .Ignores(kLifeMessages)
      .Ignores(kFocusMessages)
      .Unhandled({ON_UPDATE});
}

void Clock::OnCreate() {
  SetSize(Width, Height);
  SetupClock();
}

void Clock::SetupClock() {
  UpdateClock();
  UpdateTime();
  SetPictureTimer(TIMER_ID_TIME, 1000);
}

void Clock::UpdateClock() {
  FindSubLayer("AnalogBackground").SetVisible(!IsDigital());
  FindSubLayer("DigitalBackground").SetVisible(IsDigital());
  if (IsDigital()) {
    ShowLine("TimeText", TimeTextCaption, TimeTextColor);
    ShowLine("TimeDescription", TimeDescriptionCaption, TimeDescriptionTextColor);
  } else {
    ShowHand("Hour", Hour);
    ShowHand("Min", Min);
    ShowHand("Second", Second);
  }
}

void Clock::ShowHand(const char* name, const std::string& image) {
  const LayerRef hand = FindSubLayer(name);
  if (!hand) return;
  if (const Texture texture = GetOwnerScene().CreateTexture(image)) hand.SetTexture(texture);
}

void Clock::ShowLine(const char* name, const std::string& caption, Color color) {
  const LayerRef line = FindSubLayer(name);
  line.SetTextColor(color);
  line.SetText(caption);
}

void Clock::UpdateTimeDigital() {
  const std::tm time = GetEngine().LocalTime();
  FindSubLayer("TimeText").SetText(Format("%2d : %2d : %2d", time.tm_hour, time.tm_min, time.tm_sec));
}

void Clock::UpdateTimeAnalog() {
  const std::tm time = GetEngine().LocalTime();
  FindSubLayer("Hour").SetRotation(HandRotation(time.tm_hour * 30 + time.tm_min / 2));
  FindSubLayer("Min").SetRotation(HandRotation(time.tm_min * 6));
  FindSubLayer("Second").SetRotation(HandRotation(time.tm_sec * 6));
}

}  // namespace orvanta
