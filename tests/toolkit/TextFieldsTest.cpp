/*
 * Checks text entry in the single-line input and the text area: composition, length limits,
 * password display, caret, zoom glass and the event lock. Edit shows a field and focuses it, and
 * Enter feeds it composing and committed text through the engine. Composing text is provisional:
 * the next step replaces or ends it, and nSelTextLen tells how many characters of it remain.
 * Expected Korean text is converted to CP949, the encoding in which the fields hold it.
 */
#include "ControlFixture.h"
#include "engine/Encoding.h"
#include "toolkit/TextArea.h"
#include "toolkit/TextInput.h"

namespace orvanta {
namespace {

class TextFieldsTest : public ControlFixture {
 protected:
  // The focus is set because typed text goes to the focused field.
  template <class T = TextField>
  T& Edit(const std::string& className, const std::string& attributes) {
    T& field = Show<T>(className, attributes);
    field.SetFocus(true);
    return field;
  }
  // A step that begins with "~" is composing text; any other is committed.
  void Enter(const std::vector<std::string>& steps) {
    for (const std::string& step : steps) {
      // Steps written as UTF-8 are converted, while raw CP949 bytes are not valid UTF-8 and pass
      // unchanged. A lone "~" composes an empty text, which clears the composition.
      const std::string text = IsUtf8(step) ? Utf8ToCp949(step) : step;
      text.starts_with('~') ? engine.Compose(text.substr(1)) : engine.Type(text);
    }
  }
};

TEST_F(TextFieldsTest, CompositionAndLimits) {
  const std::string fc = "\xFC\xA1", fe = "\xFE\xA1";
  const struct {
    const char *className, *attributes;
    std::vector<std::string> steps;
    std::string text;
    int composing;
  } cases[] = {
      {"TextInput", "", {"~ㅎ", "~하", "~한", "한", "~그", "~글"}, Utf8ToCp949("한글"), 1},
      {"TextInput", "Text='a'", {"~하나", "\b"}, Utf8ToCp949("a하"), 0},
      {"TextInput", "Text='a'", {"~하", "~", "\b", "\b"}, "", 0},
      {"TextInput", "Text='abc' MaxLength='4'", {"~하", "d", "e"}, "abcd", 0},
      {"TextInput", "Text='ab' MaxLength='4'", {"~하", "한"}, Utf8ToCp949("ab한"), 0},
      {"TextInput", "Text='abcdef' MaxLength='4'", {"\b", "g"}, "abcde", 0},
      {"TextInput", "MaxLength='0'", {"abc", "~하"}, "abc", 0},
      {"TextInput", "Text='a' ReadOnly='true'", {"~하", "b", "\b"}, "a", 0},
      {"TextInput", "", {"~x", fc}, "x" + fc, 0},
      {"TextInput", "", {"~x", fe}, fe, 0},
      {"TextArea", "", {"~x", fe}, "x" + fe, 0},
      {"TextArea", "", {"a\n", "~가나다", "~가나"}, Utf8ToCp949("a\n가나"), 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(&c - cases);
    const TextField& field = Edit(c.className, c.attributes);
    Enter(c.steps);
    EXPECT_EQ(field.GetTexts(), c.text);
    EXPECT_EQ(field.nSelTextLen, c.composing);
  }
}

TEST_F(TextFieldsTest, CompositionNeverEatsTextThatItDidNotPutThere) {
  TextInput& field = Edit<TextInput>("TextInput", "Text='abcd' MaxLength='4'");
  field.SetMaxBytes(10);
  // The first composition is refused for lack of room. The second must not remove a character on
  // the assumption that the first had been inserted.
  Enter({"~하", "~한"});
  EXPECT_EQ(field.Text, "abcd");

  field.SetTexts("");
  Enter({"~하"});
  // Replacing the text also ends the composition, so "z" is added without eating the "y".
  field.SetTexts("xy");
  Enter({"z"});
  EXPECT_EQ(field.Text, "xyz");
}

TEST_F(TextFieldsTest, PasswordIsKeptButNeverShownUnderEitherInputMethod) {
  for (const bool newMethod : {true, false}) {
    engine.SetNewInputMethod(newMethod);
    const TextField& field =
        Edit("TextInput", "Text='pw' PasswordMode='true' PasswordChar='#' bShowZoom='true'");
    Enter({"~한", "한", "1"});
    EXPECT_EQ(field.Text, Utf8ToCp949("pw한1"));
    // There is one mark per character: the text is five bytes long but shows four marks.
    EXPECT_EQ(field.GetShownText(), "####");
    Hold(kMiddle);
    EXPECT_EQ(Find("ti_zoomText").GetText(), "####");
    Up();
  }
  // A password character that does not fit in one byte is replaced by an asterisk.
  EXPECT_EQ(Edit("TextInput", "Text='abcd' PasswordMode='true' PasswordChar='●'").GetShownText(), "****");
}

TEST_F(TextFieldsTest, TapEndsTheCompositionAndPutsTheCaretUnderTheFinger) {
  const TextField& field = Edit("TextInput", "Text='abcd' hAlign='LEFT'");
  Enter({"~하"});
  // The field is 300 wide, so this is 21 units in from its left edge, between "b" and "c". The
  // composing character is kept at the end of the text, and "-" goes in at the caret.
  Tap({kMiddle.x - 150 + 21, kMiddle.y});
  Enter({"-"});
  EXPECT_EQ(field.Text, Utf8ToCp949("ab-cd하"));
  EXPECT_EQ(ImageOf(field), "textinput_focus.png");
  EXPECT_FALSE(field.FindLayer("ti_zoomGlass"));
}

TEST_F(TextFieldsTest, ZoomGlassFollowsAHeldFingerInsideTheField) {
  Edit("TextArea", "Text='abcd' bShowZoom='true'");
  Hold({250, 400});
  const LayerRef glass = Find("ta_zoomGlass");
  EXPECT_TRUE(glass.IsShown());
  EXPECT_NEAR(glass.GetPosition().x, 10, 0.01);
  MoveTo({479, 0});
  // The finger is 239 right of the centre and 400 above it, but the glass stops at 184 and 170.
  // The text inside moves the opposite way in x, so that the part under the glass stays in view.
  EXPECT_EQ(glass.GetPosition(), (Vec3{184, 170, 0}));
  EXPECT_EQ(Find("ta_zoomText").GetPosition(), (Vec3{-184, -110, 0}));
  Up();
  EXPECT_FALSE(glass.IsShown());
}

TEST_F(TextFieldsTest, AreaIsEnabledByATapAndItsOkKeyTogglesTheEventLock) {
  const TextField& area = Show<TextField>("TextArea");
  EXPECT_FALSE(area.GetEnable());
  Tap(kMiddle);
  EXPECT_TRUE(area.GetEnable());
  std::string typed;
  // The tap enables the area without the lock, so the first OK begins editing, the second puts it
  // to sleep and the third wakes it.
  for (const bool editing : {true, false, true}) {
    PressKey(KeyDown_Ok);
    EXPECT_EQ(engine.GetEventLock(), editing);
    EXPECT_EQ(area.GetEnable(), editing);
    EXPECT_EQ(ImageOf(area), editing ? "textarea_focus.png" : "textarea_normal.png");
    // Put to sleep, it keeps the focus for the next OK but takes no text.
    EXPECT_EQ(engine.WantsTextInput(), editing);
    // The committed "x" takes the place of the composing "k", so an awake area grows by one
    // character and a sleeping one by none.
    Enter({"~k", "x"});
    if (editing) typed += "x";
    EXPECT_EQ(area.GetTexts(), typed);
    EXPECT_EQ(area.nSelTextLen, 0);
  }
  // The area goes to sleep with the focus still on it, so the tap has to enable it without a
  // change of focus.
  PressKey(KeyDown_Ok);
  Tap(kMiddle);
  EXPECT_TRUE(area.GetEnable()) << "it never lost the focus";
}

TEST_F(TextFieldsTest, ZoomGlassGoesWhenADragTakesTheTouch) {
  const TextField& field = Edit("TextInput", "bShowZoom='true'");
  Hold(kMiddle);
  // Makes sure that the glass is up first, as the check after the drag would otherwise prove
  // nothing.
  ASSERT_TRUE(Find("ti_zoomGlass").IsShown());
  DragAway(field);
  EXPECT_FALSE(Find("ti_zoomGlass").IsShown());
}

}  // namespace
}  // namespace orvanta
