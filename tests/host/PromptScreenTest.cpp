/*
 * Works the prompt screen over a bare home with touches, keys and composed text, and checks what
 * comes back. Option lists report through the action of the chosen row, text prompts through
 * onAnswer; the fixture stores both in chosen and answers. A cancelled prompt therefore shows as
 * an unchanged answers. The helpers settle the engine after opening or tapping, so the tests look
 * at a screen at rest.
 */
#include "HostFixture.h"
#include "engine/Encoding.h"
#include "home/HomeAppConst.h"

namespace orvanta {
namespace {

class PromptScreenTest : public HostFixture {
 protected:
  PromptScreenTest() { StartBareHome(); }

  // With the default of -1 no row is marked as current. The value in chosen is not reset here and
  // stays from one list to the next.
  void OfferRows(int count, int current = -1) {
    Prompt prompt{.title = "Rows"};
    for (int i = 0; i < count; ++i) {
      // The index is captured by value, because the action runs after the loop has ended.
      prompt.choices.push_back({.label = "Row " + std::to_string(i),
                                .action = [=, this] { chosen = i; },
                                .current = i == current});
    }
    prompts().Open(std::move(prompt));
    Settle();
  }
  void AskForText(const std::string& initial, int maxLength) {
    prompts().Open({.title = "Name",
                    .onAnswer = [this](const std::string& text) { answers.push_back(text); },
                    .initialText = initial,
                    .minLength = 1,
                    .maxLength = maxLength});
    Settle();
  }
  // Finds the first shown layer with exactly this text, or gives an empty reference. Hangul has to
  // be passed as CP949, whereas answers hold UTF-8.
  LayerRef Shown(const std::string& text) {
    for (const LayerRef& layer : engine.GetShownLayers()) {
      if (layer.GetText() == text) return layer;
    }
    return {};
  }
  // The ASSERT leaves only this helper; the calling test goes on.
  void TapOn(const std::string& text) {
    ASSERT_TRUE(Shown(text)) << text;
    Tap(CenterOf(Shown(text)));
    Settle();
  }

  int chosen = -1;
  Texts answers;
};

TEST_F(PromptScreenTest, AnOptionIsChangedByFingerAndTheListKeepsItsPlace) {
  // Taken before the first prompt, so the comparison at the end shows whether closing leaves
  // layers behind.
  const int layers = engine.GetStats().layers;
  PressKey(KEY_MENU);
  Settle();
  TapOn("Settings");
  // The option lies below the visible part, so finding it after the choice of "Off" proves that
  // the list kept its scroll place.
  EXPECT_FALSE(Shown("Tilt sensor"));
  Swipe({240, 700}, {240, 200});
  Settle();
  TapOn("Tilt sensor");
  TapOn("Off");
  EXPECT_EQ(profile().Option("common:UseGyroSensor"), "false");
  EXPECT_TRUE(Shown("Tilt sensor"));

  Tap({240, 20});
  Settle();
  EXPECT_FALSE(prompts().Current());
  EXPECT_EQ(engine.GetStats().layers, layers);
}

TEST_F(PromptScreenTest, KeysStartOnTheValueInForceScrollTheListAndNeverReachTheHome) {
  int homeKeys = 0;
  On(events().OnKeyDown, [&] { ++homeKeys; });
  OfferRows(40, 38);
  EXPECT_TRUE(Shown("Row 38"));
  // From 38 the keys go to 39, back to 38, to 39 again, and past the end to 0.
  for (int key : {KeyDown_Down, KeyDown_Left, KeyDown_Down, KeyDown_Down}) PressKey(key);
  EXPECT_TRUE(Shown("Row 0"));
  PressKey(KeyDown_Ok);
  EXPECT_EQ(chosen, 0);

  // A list without rows must take the keys without choosing anything, and still close.
  OfferRows(0);
  for (int key : {KeyDown_Down, KeyDown_Ok, KeyDown_Cancle}) PressKey(key);
  EXPECT_FALSE(prompts().Current());
  EXPECT_EQ(homeKeys, 0);
  EXPECT_FALSE(engine.GetEventLock());
}

TEST_F(PromptScreenTest, ComposedHangulIsAnsweredUpToTheLimitInCharacters) {
  AskForText("a", 3);
  EXPECT_TRUE(engine.WantsTextInput());
  // The typed 한 replaces this unfinished 하. The 글 is still being composed when OK is tapped and
  // must be part of the answer: three characters, although they take seven bytes in UTF-8.
  engine.Compose(Utf8ToCp949("하"));
  engine.Type(Utf8ToCp949("한"));
  engine.Compose(Utf8ToCp949("글"));
  TapOn("OK");

  AskForText("ab", 3);
  // Only "c" fits after "ab", and the compositions after it find no room.
  engine.Type("cde");
  engine.Compose(Utf8ToCp949("ㅎ"));
  engine.Compose(Utf8ToCp949("하"));
  EXPECT_TRUE(Shown("abc"));
  PressKey(KeyDown_Ok);
  EXPECT_EQ(answers, (Texts{"a한글", "abc"}));
  EXPECT_FALSE(engine.WantsTextInput());
}

TEST_F(PromptScreenTest, TooShortATextStaysOpenAndCancellingAnswersNothing) {
  AskForText("old", 10);
  Tap(CenterOf(Find("Clear")));
  // Refused because minLength is 1, so the prompt stays open for the typing below.
  TapOn("OK");
  engine.Type("new");
  engine.Compose(Utf8ToCp949("하"));
  EXPECT_TRUE(Shown(Utf8ToCp949("new하")));
  PressKey(KEY_BACK);
  EXPECT_FALSE(prompts().Current());

  // Nothing of the dropped composition turns up in the next prompt, and an untouched text comes back whole.
  AskForText("Zoë", 10);
  PressKey(KeyDown_Ok);
  // CP949 has no ë, so the answer cannot have been converted back from such text.
  EXPECT_EQ(answers, Texts{"Zoë"});
}

// A text prompt is modal: MENU neither takes what was typed nor opens the option menu over it.
TEST_F(PromptScreenTest, MenuLeavesATextPromptWithItsTextAndClosesAList) {
  AskForText("old", 10);
  engine.Type("er");
  PressKey(KEY_MENU);
  Settle();
  ASSERT_TRUE(prompts().Current());
  EXPECT_EQ(prompts().Current()->title, "Name");
  EXPECT_TRUE(Shown("older"));
  PressKey(KeyDown_Ok);
  EXPECT_EQ(answers, Texts{"older"});

  OfferRows(3);
  PressKey(KEY_MENU);
  Settle();
  EXPECT_FALSE(prompts().Current());
}

}  // namespace
}  // namespace orvanta
