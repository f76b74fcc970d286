#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace orvanta {

inline constexpr char ACTION_EVENT_CLICK[] = "click";
inline constexpr char ACTION_EVENT_UP[] = "drag_up";
inline constexpr char ACTION_EVENT_DOWN[] = "drag_down";
inline constexpr char ACTION_EVENT_LEFT[] = "drag_left";
inline constexpr char ACTION_EVENT_RIGHT[] = "drag_right";
inline constexpr char ACTION_EVENT_RUB[] = "rub";
inline constexpr char ACTION_EVENT_SMS[] = "sms";
inline constexpr char ACTION_EVENT_SCREEN_MOVE[] = "screen_move";
inline constexpr char ACTION_EVENT_SCREEN_MOVE_START[] = "screen_move_start";
inline constexpr char ACTION_EVENT_SCREEN_MOVE_END[] = "screen_move_end";
inline constexpr char ACTION_EVENT_PAGE_SHOW[] = "show";
inline constexpr char ACTION_EVENT_PAGE_HIDE[] = "hide";
inline constexpr char ACTION_EVENT_PAGE_LOAD[] = "load";
// Rules may name these two, but nothing raises them.
inline constexpr char ACTION_EVENT_IDLE[] = "idle";
inline constexpr char ACTION_EVENT_TICKLE[] = "tickle";

// What an ActionController does on one event. A field that is absent is "".
struct ActionRule {
  std::string layer, event;
  std::string animation, sound;
  // The animation that follows `animation`, and the one that it stops ("all" for every other).
  std::string init, stop;
  // The event's argument must be this.
  std::string arg1;

  bool operator==(const ActionRule&) const = default;
  bool Matches(std::string_view targetName, std::string_view eventName, std::string_view argument) const {
    return layer == targetName && event == eventName && (arg1.empty() || arg1 == argument);
  }
};

// Rules are separated by "|" and fields by ",". Empty ones vanish, so an absent field is written "-". Nothing
// is trimmed.
std::vector<ActionRule> ParseActions(std::string_view text);

}  // namespace orvanta
