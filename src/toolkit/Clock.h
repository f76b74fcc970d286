#pragma once

#include <string>

#include "framework/Widget.h"

namespace orvanta {

// The local time as an analog face or as text. It drives whichever of its sub layers the scene gives it.
class Clock : public Widget {
 public:
  static constexpr int TIMER_ID_TIME = 1000;

  static ClassRecord Record();

  // "Digital", or anything else for the analog face.
  std::string State = "Analog";
  float Width = 219;
  float Height = 219;
  std::string TimeTextCaption = "00 : 00 : 00";
  Color TimeTextColor{0, 0, 0};
  std::string TimeDescriptionCaption = "hour.   min.   sec.";
  Color TimeDescriptionTextColor{0, 0, 0};
  std::string Hour = "*/shared/widgets/android/images/clock/hour.png";
  std::string Min = "*/shared/widgets/android/images/clock/min.png";
  std::string Second = "*/shared/widgets/android/images/clock/sec.png";
  // Only listed: the backgrounds show the images that the scene gives their layers.
  std::string AnalogBackground = "*/shared/widgets/android/images/clock/clockbg.png";
  std::string DigitalBackground = "*/shared/widgets/android/images/clock/digiclock.png";

  void OnCreate() override;

  void SetupClock();
  // Applies the face; the time follows at the next tick.
  void UpdateClock();
  void UpdateTime() { IsDigital() ? UpdateTimeDigital() : UpdateTimeAnalog(); }
  void UpdateTimeAnalog();
  void UpdateTimeDigital();

 private:
  bool IsDigital() const { return State == "Digital"; }
  void ShowHand(const char* name, const std::string& image);
  void ShowLine(const char* name, const std::string& caption, Color color);
};

}  // namespace orvanta
