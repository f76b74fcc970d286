/*
 * Sets right the faces of a clock scene that is already loaded into a layer: the analog face gets
 * a timer and a handler that turns its hands, the digital one a tick at once. The handler is set
 * by name, and RegisterClockRepairs ties that name to TurnHands.
 */
#include "desk/ClockRepairs.h"

#include "framework/Handlers.h"
#include "home/ClockControllers.h"
#include "home/HomeAppConst.h"

namespace orvanta {
namespace {

constexpr int TIMER_ID_ANALOG_CLOCK = 5501;
constexpr int TIMER_INTERVAL_ANALOG_CLOCK = 1000;
constexpr int kDigitalClockTimer = 2000;
constexpr char kAnalogTimerHandler[] = "__AnalogClock_OnTimer";

void TurnHands(const LayerRef& face) {
  const std::tm now = face.GetEngine().LocalTime();
  // The hour hand creeps on by a degree every two minutes: 15:20 gives 450 + 10 = 460, past a full
  // turn, as tm_hour runs to 23.
  const int wholeHourDegrees = now.tm_hour * 30 + now.tm_min / 2;
  face.FindLayer("Hour").SetRotation(HandRotation(wholeHourDegrees));
  face.FindLayer("Min").SetRotation(HandRotation(now.tm_min * 6));
  face.FindLayer("Sec").SetRotation(HandRotation(now.tm_sec * 6));
}

}  // namespace

void RegisterClockRepairs(Engine& engine) { RegisterHandler(engine, kAnalogTimerHandler, TurnHands); }

void FixExtWidgetBug(const LayerRef& item, const std::string& widgetID) {
  if (widgetID != WIDGET_ID_CLOCK) return;
  FixClockBug(item);
  ForceUpdateDigitalClock(item);
}

void FixClockBug(const LayerRef& clockLayer) {
  const LayerRef face = clockLayer.GetInlineCurrentPage().FindLayer("AnalogBackground");
  face.SetPictureTimer(TIMER_ID_ANALOG_CLOCK, TIMER_INTERVAL_ANALOG_CLOCK);
  // The timer is set in any case, but a scene without a timer handler of its own is not given this
  // one.
  if (!face.GetEventHandler(ON_TIMER).empty()) face.SetEventHandler(ON_TIMER, kAnalogTimerHandler);
}

void ForceUpdateDigitalClock(const LayerRef& clockLayer) {
  const LayerRef face = clockLayer.GetInlineCurrentPage().FindLayer("ClockBackground");
  SendEvent(face, ON_TIMER, kDigitalClockTimer);
}

}  // namespace orvanta
