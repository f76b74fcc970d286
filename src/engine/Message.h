#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace orvanta {

enum MessageId : int {
  ON_ANIMATION_END = 10001,
  ON_ANIMATION_START = 10002,
  ON_CHANGE = 10003,
  ON_CLICK = 10004,
  ON_CLOSE = 10005,
  ON_COMPLETE = 10006,
  ON_CUE_POINT = 10007,
  ON_DBL_CLICK = 10008,
  ON_DDROP_START = 10009,
  ON_DDROP_MOVE = 10010,
  ON_DDROP_OVER = 10011,
  ON_DDROP_END = 10012,
  ON_DISPLAY_DIR_CHANGED = 10013,
  ON_DISPLAY_DUAL = 10014,
  ON_DISPLAY_ENTER = 10015,
  ON_DISPLAY_EXIT = 10016,
  ON_DISPLAY_LANDSCAPE = 10017,
  ON_DISPLAY_PORTRAIT = 10018,
  ON_DRAG = 10019,
  ON_DRAW = 10020,
  ON_ENTER = 10021,
  ON_FLICKER = 10022,
  ON_FLICKER_UPDATE = 10023,
  ON_FOCUS_IN = 10024,
  ON_FOCUS_OUT = 10025,
  ON_HIDE = 10026,
  ON_ITEM_ROLL_OUT = 10027,
  ON_ITEM_ROLL_OVER = 10028,
  ON_KEY_DOWN = 10029,
  ON_KEY_UP = 10030,
  ON_LOAD = 10031,
  ON_LONG_CLICK = 10032,
  ON_LONG_PRESS = 10033,
  ON_MENU_HIDE = 10034,
  ON_MENU_SHOW = 10035,
  ON_MOVE = 10036,
  ON_NODE_CLOSE = 10037,
  ON_NODE_OPEN = 10038,
  ON_OPEN = 10039,
  ON_PLAY_HEAD_CHANGE = 10040,
  ON_PRESS = 10041,
  ON_PROGRESS = 10042,
  ON_RECALC_LAYOUT = 10043,
  ON_RELEASE = 10044,
  ON_RESIZE = 10045,
  ON_REVEAL = 10046,
  ON_ROLL_OUT = 10047,
  ON_ROLL_OVER = 10048,
  ON_SCROLL = 10049,
  ON_SELECTION_CHANGE = 10050,
  ON_SHOW = 10051,
  ON_TIMER = 10052,
  ON_UNLOAD = 10053,
  ON_UPDATE = 10054,
  ON_VOLUME = 10055,
  ON_CHAR = 10058,
  ON_CHAR_COMPOSING = 10059,
  ON_CREATE = 20001,
  ON_PROPERTY_UPDATE = 20002,
  ON_FLICK = ON_FLICKER,
  ON_FLICK_UPDATE = ON_FLICKER_UPDATE,
  // Has no number: only a class record can bind it, and only the engine sends it.
  ON_CANCEL_TOUCH = -1,
};

// "ON_DBL_CLICK" and back.
std::string_view MessageName(MessageId id);
std::optional<MessageId> FindMessage(std::string_view name);

// Handler flags: the first values of an event's two marks.
inline constexpr int kRecycle = 1;    // the press also goes to the next layer beneath
inline constexpr int kStopsHere = 2;  // the parent is not notified

// How a touch ended for the receiver of ON_RELEASE.
inline constexpr int kReleaseOrdinary = 0;
inline constexpr int kReleaseCancelled = 1;

// The engine's navigation keys. Hardware keys are positive.
inline constexpr int KeyDown_up = -1;
inline constexpr int KeyDown_Down = -2;
inline constexpr int KeyDown_Left = -3;
inline constexpr int KeyDown_Right = -4;
inline constexpr int KeyDown_Ok = -5;
inline constexpr int KEY_SIDE_UP = -13;
inline constexpr int KEY_SIDE_DOWN = -14;
inline constexpr int KeyDown_Cancle = -16;

}  // namespace orvanta
