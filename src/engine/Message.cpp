/*
 * Translates between message numbers and their names through one constant table, which both
 * lookups scan from the top. Because the first match wins, the order of the rows decides the
 * answer wherever two names share a number. Nothing here changes at run time, and the views handed
 * out refer to string literals, so they stay valid for the whole run.
 */
#include "engine/Message.h"

#include <utility>

namespace orvanta {
namespace {

// ON_FLICK and ON_FLICK_UPDATE equal ON_FLICKER and ON_FLICKER_UPDATE, so their rows must stay
// below those two: 10022 then reads back as "ON_FLICKER", while both spellings are found by name.
// A message without a row here has no name and cannot be found.
constexpr std::pair<MessageId, std::string_view> kMessages[] = {
    {ON_ANIMATION_END, "ON_ANIMATION_END"},
    {ON_ANIMATION_START, "ON_ANIMATION_START"},
    {ON_CHANGE, "ON_CHANGE"},
    {ON_CLICK, "ON_CLICK"},
    {ON_CLOSE, "ON_CLOSE"},
    {ON_COMPLETE, "ON_COMPLETE"},
    {ON_CUE_POINT, "ON_CUE_POINT"},
    {ON_DBL_CLICK, "ON_DBL_CLICK"},
    {ON_DDROP_START, "ON_DDROP_START"},
    {ON_DDROP_MOVE, "ON_DDROP_MOVE"},
    {ON_DDROP_OVER, "ON_DDROP_OVER"},
    {ON_DDROP_END, "ON_DDROP_END"},
    {ON_DISPLAY_DIR_CHANGED, "ON_DISPLAY_DIR_CHANGED"},
    {ON_DISPLAY_DUAL, "ON_DISPLAY_DUAL"},
    {ON_DISPLAY_ENTER, "ON_DISPLAY_ENTER"},
    {ON_DISPLAY_EXIT, "ON_DISPLAY_EXIT"},
    {ON_DISPLAY_LANDSCAPE, "ON_DISPLAY_LANDSCAPE"},
    {ON_DISPLAY_PORTRAIT, "ON_DISPLAY_PORTRAIT"},
    {ON_DRAG, "ON_DRAG"},
    {ON_DRAW, "ON_DRAW"},
    {ON_ENTER, "ON_ENTER"},
    {ON_FLICKER, "ON_FLICKER"},
    {ON_FLICKER_UPDATE, "ON_FLICKER_UPDATE"},
    {ON_FOCUS_IN, "ON_FOCUS_IN"},
    {ON_FOCUS_OUT, "ON_FOCUS_OUT"},
    {ON_HIDE, "ON_HIDE"},
    {ON_ITEM_ROLL_OUT, "ON_ITEM_ROLL_OUT"},
    {ON_ITEM_ROLL_OVER, "ON_ITEM_ROLL_OVER"},
    {ON_KEY_DOWN, "ON_KEY_DOWN"},
    {ON_KEY_UP, "ON_KEY_UP"},
    {ON_LOAD, "ON_LOAD"},
    {ON_LONG_CLICK, "ON_LONG_CLICK"},
    {ON_LONG_PRESS, "ON_LONG_PRESS"},
    {ON_MENU_HIDE, "ON_MENU_HIDE"},
    {ON_MENU_SHOW, "ON_MENU_SHOW"},
    {ON_MOVE, "ON_MOVE"},
    {ON_NODE_CLOSE, "ON_NODE_CLOSE"},
    {ON_NODE_OPEN, "ON_NODE_OPEN"},
    {ON_OPEN, "ON_OPEN"},
    {ON_PLAY_HEAD_CHANGE, "ON_PLAY_HEAD_CHANGE"},
    {ON_PRESS, "ON_PRESS"},
    {ON_PROGRESS, "ON_PROGRESS"},
    {ON_RECALC_LAYOUT, "ON_RECALC_LAYOUT"},
    {ON_RELEASE, "ON_RELEASE"},
    {ON_RESIZE, "ON_RESIZE"},
    {ON_REVEAL, "ON_REVEAL"},
    {ON_ROLL_OUT, "ON_ROLL_OUT"},
    {ON_ROLL_OVER, "ON_ROLL_OVER"},
    {ON_SCROLL, "ON_SCROLL"},
    {ON_SELECTION_CHANGE, "ON_SELECTION_CHANGE"},
    {ON_SHOW, "ON_SHOW"},
    {ON_TIMER, "ON_TIMER"},
    {ON_UNLOAD, "ON_UNLOAD"},
    {ON_UPDATE, "ON_UPDATE"},
    {ON_VOLUME, "ON_VOLUME"},
    {ON_CHAR, "ON_CHAR"},
    {ON_CHAR_COMPOSING, "ON_CHAR_COMPOSING"},
    {ON_CREATE, "ON_CREATE"},
    {ON_PROPERTY_UPDATE, "ON_PROPERTY_UPDATE"},
    {ON_FLICK, "ON_FLICK"},
    {ON_FLICK_UPDATE, "ON_FLICK_UPDATE"},
    {ON_CANCEL_TOUCH, "ON_CANCEL_TOUCH"},
};

}  // namespace

// Gives "" for a number that has no row, such as 10056, which lies in a gap of the enum.
std::string_view MessageName(MessageId id) {
  for (const auto& [known, name] : kMessages) {
    if (known == id) return name;
  }
  return "";
}

// The match is exact, case included. Test the optional and not the number, since ON_CANCEL_TOUCH
// is found as -1.
std::optional<MessageId> FindMessage(std::string_view name) {
  for (const auto& [id, known] : kMessages) {
    if (known == name) return id;
  }
  return std::nullopt;
}

}  // namespace orvanta
