/*
 * Defines a counter and a calendar as rows of functions in one constant table. The functions keep
 * nothing between calls: a tap turns the old state text into a new one, the size follows from the
 * state, and show writes state and date into the page's layers. The caller therefore has to store
 * what a tap returns and pass it on.
 */
#include "host/SampleWidgets.h"

#include <algorithm>
#include <cstdlib>

namespace orvanta {
namespace {

// ---- The counter: its left third counts down, the rest up.

constexpr int kMaxCount = 999;

// The empty state of a new widget reads as 0, and a stored number out of range is brought back to
// 0 or 999.
int Count(const std::string& state) { return std::clamp(std::atoi(state.c_str()), 0, kMaxCount); }

Vec2 CounterSize(const std::string&) { return {224, 128}; }

// From "5", a tap at x = 0.2 gives "4" and one at 0.5 gives "6". The clamp makes further taps at
// either end do nothing.
std::string TapCounter(const std::string& state, Vec2 point) {
  return std::to_string(std::clamp(Count(state) + (point.x < 1.0f / 3 ? -1 : 1), 0, kMaxCount));
}

void ShowCounter(const PageRef& page, const std::string& state, const std::tm&) {
  page.FindLayer("Count").SetText(std::to_string(Count(state)));
}

// ---- The calendar: a tap unfolds the week into the month, and folds it again.

constexpr const char* kMonthState = "month";
constexpr int kDaysInWeek = 7;
// Six rows hold every month: at most 6 days before the first plus 31 make 37, and there are 42
// places.
constexpr int kWeeksInMonthView = 6;
constexpr Vec2 kDayPitch{60, 33};
constexpr Color kAmber{0xFF, 0xB4, 0x54};
constexpr Color kNight{0x12, 0x14, 0x2E};
constexpr Color kFaintText{0x76, 0x7C, 0xAD};
constexpr const char* kMonthNames[] = {"January", "February", "March",     "April",   "May",      "June",
                                       "July",    "August",   "September", "October", "November", "December"};

Vec2 CalendarSize(const std::string& state) { return {448, state == kMonthState ? 288.0f : 128.0f}; }

std::string TapCalendar(const std::string& state, Vec2) { return state == kMonthState ? "" : kMonthState; }

// Works on a copy of the date. timegm also sets the weekday and the day of the year, which the
// callers read, and reckons without clock changes that could shift the day.
std::tm DaysLater(std::tm date, int days) {
  date.tm_mday += days;
  timegm(&date);  // carries the days over into the month and the year
  return date;
}

void AddDay(const LayerRef& days, int place, const std::tm& date, const std::tm& today) {
  const LayerRef day = days.GetOwnerScene().FindBlock("Day").Duplicate();
  days.AddLayer(day);
  // The middle column is at 0. Place 9 is in the second row, third column: x = (2 - 3) * 60 = -60
  // and y = -33.
  day.SetPosition((place % kDaysInWeek - kDaysInWeek / 2) * kDayPitch.x, -(place / kDaysInWeek) * kDayPitch.y,
                  0);
  day.SetText(std::to_string(date.tm_mday));
  // The day of the year is enough, as the days shown span six weeks at most and cannot reach the
  // same day of another year.
  if (date.tm_yday == today.tm_yday) {
    day.SetFill(true);
    day.SetColor(kAmber);
    day.SetTextColor(kNight);
  }
  if (date.tm_mon != today.tm_mon) day.SetTextColor(kFaintText);
}

void ShowCalendar(const PageRef& page, const std::string& state, const std::tm& now) {
  const bool wholeMonth = state == kMonthState;
  const Vec2 size = CalendarSize(state);
  page.FindLayer("Border").SetSize(size.x, size.y);
  page.FindLayer("Panel").SetSize(size.x - 2, size.y - 2);
  page.FindLayer("Top").SetPosition(0, size.y / 2, 0);
  page.FindLayer("Month").SetText(kMonthNames[now.tm_mon] + (" " + std::to_string(now.tm_year + 1900)));
  page.FindLayer("Chevron").SetRotation(0, 0, wholeMonth ? 180 : 0);

  const std::tm first = wholeMonth ? DaysLater(now, 1 - now.tm_mday) : now;
  const LayerRef days = page.FindLayer("Days");
  // Each call adds fresh copies of the day block, so the earlier ones have to go first.
  days.DeleteLayerAll();
  for (int place = 0; place < kDaysInWeek * (wholeMonth ? kWeeksInMonthView : 1); ++place) {
    // Going back by the weekday starts the row on Sunday. If the first is a Wednesday, weekday 3,
    // place 0 is three days before it and place 3 is the first itself.
    AddDay(days, place, DaysLater(first, place - first.tm_wday), now);
  }
}

constexpr AppWidgetKind kKinds[] = {
    {"org.orvanta.widget.calendar", "Calendar", "calendar", "/host/calendar.qvf", CalendarSize, TapCalendar,
     ShowCalendar},
    {"org.orvanta.widget.counter", "Counter", "calculator", "/host/counter.qvf", CounterSize, TapCounter,
     ShowCounter},
};

}  // namespace

std::span<const AppWidgetKind> AppWidgetKinds() { return kKinds; }

const AppWidgetKind* FindAppWidgetKind(const std::string& id) {
  for (const AppWidgetKind& kind : kKinds) {
    if (kind.id == id) return &kind;
  }
  return nullptr;
}

}  // namespace orvanta
