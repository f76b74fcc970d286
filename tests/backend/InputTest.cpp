/*
 * Feeds hand-made SDL events through an InputTranslator and compares the calls that come back,
 * written out as one string. The fixture is itself the listener: a callback appends a word and its
 * numbers, and Hear returns the text and empties it. The translator lives as long as the fixture,
 * so a button or composition left open by one Hear still counts in the next.
 */
#include <SDL_events.h>
#include <gtest/gtest.h>

#include <cstring>

#include "backend/InputTranslator.h"
#include "engine/Log.h"

namespace orvanta {
namespace {

SDL_Event Button(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT) {
  return {.button = {.type = type, .button = button, .x = x, .y = y}};
}
SDL_Event Motion(int x, int y) { return {.motion = {.type = SDL_MOUSEMOTION, .x = x, .y = y}}; }
SDL_Event Touch(Uint32 type, int finger, float x, float y) {
  return {.tfinger = {.type = type, .fingerId = finger, .x = x, .y = y}};
}
SDL_Event Stroke(SDL_Keycode key, Uint16 modifiers = 0, Uint8 repeat = 0) {
  return {.key = {.type = SDL_KEYDOWN, .repeat = repeat, .keysym = {.sym = key, .mod = modifiers}}};
}
SDL_Event Composing(const char* text) {
  SDL_Event event{.edit = {.type = SDL_TEXTEDITING}};
  // SDL keeps this text in a fixed array of 32 bytes, so the text and its terminator must fit in
  // that.
  std::strcpy(event.edit.text, text);
  return event;
}

class InputTest : public testing::Test, InputListener {
 protected:
  // In a window that shows the screen at half its size, with bars of 80 pixels at the sides.
  std::string Hear(std::initializer_list<SDL_Event> events) {
    // The screen takes 240 by 400 pixels in the middle of the window, so x becomes (x - 80) * 2
    // and y becomes y * 2: the mouse at (100, 50) is heard as (40, 100).
    for (const SDL_Event& event : events) input_.Translate(event, {{400, 400}});
    return std::exchange(heard_, "");
  }

 private:
  void OnPress(Vec2 point) override { heard_ += Format("press %g %g; ", point.x, point.y); }
  void OnMove(Vec2 point) override { heard_ += Format("move %g %g; ", point.x, point.y); }
  void OnRelease() override { heard_ += "release; "; }
  void OnTouchLost() override { heard_ += "lost; "; }
  void OnPinch(const Pinch& pinch) override {
    constexpr const char* kPhases[] = {"begin", "pinch", "end"};
    heard_ += Format("%s %g %g; ", kPhases[static_cast<int>(pinch.phase)], pinch.first.x, pinch.second.x);
  }
  void OnKey(PhoneKey key, bool) override {
    heard_ += key == PhoneKey::kBack ? "back; " : key == PhoneKey::kMenu ? "menu; " : "other; ";
  }
  void OnType(const std::string& text) override { heard_ += "type " + text + "; "; }
  void OnCompose(const std::string& text) override { heard_ += "compose " + text + "; "; }
  void OnTilt(float roll, float pitch) override { heard_ += Format("tilt %g %g; ", roll, pitch); }
  void OnFlick(bool towardsUser) override { heard_ += towardsUser ? "flick in; " : "flick out; "; }
  void OnExpose() override {}
  void OnClose() override {}

  std::string heard_;
  InputTranslator input_{*this};
};

TEST_F(InputTest, TheMouseIsAFingerWhileItsButtonIsDownOnTheScreen) {
  // x = 40 lies in the left bar, so this press and its release are dropped, as is motion with no
  // button down.
  EXPECT_EQ(Hear({Motion(90, 9), Button(SDL_MOUSEBUTTONDOWN, 40, 9), Button(SDL_MOUSEBUTTONUP, 40, 9)}), "");
  // A drag that began on the screen goes on into the bar, hence -20. Losing the focus ends the
  // touch, so the later button release adds nothing.
  EXPECT_EQ(Hear({Button(SDL_MOUSEBUTTONDOWN, 100, 50),
                  Motion(70, 60),
                  {.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_FOCUS_LOST}},
                  Button(SDL_MOUSEBUTTONUP, 70, 60)}),
            "press 40 100; move -20 120; lost; ");
}

TEST_F(InputTest, TwoFingersOrCtrlDragPinch) {
  EXPECT_EQ(Hear({Touch(SDL_FINGERDOWN, 1, 0.25f, 0.5f), Touch(SDL_FINGERDOWN, 2, 0.75f, 0.5f),
                  Touch(SDL_FINGERMOTION, 2, 0.5f, 0.5f), Touch(SDL_FINGERUP, 2, 0.5f, 0.5f),
                  Touch(SDL_FINGERUP, 1, 0.25f, 0.5f)}),
            "press 40 400; begin 40 440; pinch 40 240; end 40 240; release; ");
  // Mouse events carry no modifiers, so Ctrl is set in SDL's global state, which outlives the test
  // and must be reset after it.
  SDL_SetModState(KMOD_LCTRL);
  // The second finger mirrors the first across the screen's width of 480: 480 - 40 = 440, then 480
  // - 140 = 340.
  EXPECT_EQ(Hear({Button(SDL_MOUSEBUTTONDOWN, 100, 50), Motion(150, 60), Button(SDL_MOUSEBUTTONUP, 150, 60)}),
            "begin 40 440; pinch 140 340; end 140 340; ");
  SDL_SetModState(KMOD_NONE);
}

TEST_F(InputTest, KeysTiltAndComposition) {
  // The repeated Escape and the Page Up without Alt are silent. Tilts add up, so Alt+Up keeps the
  // -5 of Alt+Left.
  EXPECT_EQ(Hear({Stroke(SDLK_ESCAPE), Stroke(SDLK_ESCAPE, 0, true),
                  Button(SDL_MOUSEBUTTONDOWN, 0, 0, SDL_BUTTON_RIGHT), Stroke(SDLK_LEFT, KMOD_LALT),
                  Stroke(SDLK_UP, KMOD_LALT), Stroke(SDLK_PAGEUP), Stroke(SDLK_PAGEDOWN, KMOD_LALT)}),
            "back; menu; tilt -5 0; tilt -5 5; flick out; ");
  // While a syllable is composed, backspace is the input method's.
  EXPECT_EQ(
      Hear({Composing(""), Composing("하"), Stroke(SDLK_BACKSPACE), Composing(""), Stroke(SDLK_BACKSPACE)}),
      "compose 하; compose ; type \b; ");
}

}  // namespace
}  // namespace orvanta
