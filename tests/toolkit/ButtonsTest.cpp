/*
 * Drives push, check and radio buttons with simulated touches and keys, then checks their image,
 * state, sounds and icon position. Most tests load one control named "Control" at the screen
 * centre through Show, so kMiddle hits it. TakeSounds empties the list it reads, so a check covers
 * only what was played since the previous call, and the order of those calls matters.
 */
#include "ControlFixture.h"
#include "toolkit/Button.h"
#include "toolkit/CheckButton.h"
#include "toolkit/RadioButton.h"

namespace orvanta {
namespace {

using ButtonsTest = ControlFixture;

TEST_F(ButtonsTest, ButtonShowsThePressUntilTheTouchEndsOrIsCancelled) {
  Button& button = Show<Button>("Button");
  Down(kMiddle);
  EXPECT_EQ(ImageOf(button), "button_press.png");
  EXPECT_TRUE(button.IsSelected());
  Up();
  EXPECT_EQ(ImageOf(button), "button_normal.png");
  EXPECT_FALSE(button.IsSelected());
  EXPECT_EQ(TakeSounds(), "Button_press.mmf");

  // The sound belongs to a finished touch: a cancelled one restores NORMAL and stays silent.
  Down(kMiddle);
  engine.CancelTouch();
  EXPECT_EQ(button.State, "NORMAL");
  EXPECT_EQ(TakeSounds(), "");
}

TEST_F(ButtonsTest, DisabledButtonKeepsItsImageButStillSounds) {
  Button& button = Show<Button>("Button", "State='DISABLE'");
  Down(kMiddle);
  EXPECT_EQ(ImageOf(button), "button_disabled.png");
  Up();
  EXPECT_EQ(button.State, "DISABLE");
  EXPECT_EQ(TakeSounds(), "Button_press.mmf");
}

TEST_F(ButtonsTest, OnlyAnEditOfTheNormalImageResizesTheButton) {
  Button& button = Show<Button>("Button");
  // SetImage stores the picture without showing it or resizing the button; the property edit below
  // does resize it, to the file's 200 by 100. Clearing the property drops the texture but keeps
  // that size.
  button.SetImage("NORMAL", "*/shared/widgets/images/zoomglass.png");
  EXPECT_EQ(ImageOf(button), "button_normal.png");

  button.SetProperty("ImageNormal", "*/shared/widgets/images/zoomglass.png");
  EXPECT_EQ(button.GetSize(), (Vec2{200, 100}));
  button.SetProperty("ImageNormal", "");
  EXPECT_FALSE(button.GetTexture());
  EXPECT_EQ(button.GetButtonSize(), (Vec2{200, 100}));
}

TEST_F(ButtonsTest, CheckButtonTogglesByTapAndOkKeyUnlessDisabled) {
  CheckButton& check = Show<CheckButton>("CheckButton", "", Piece("toggle_button"));
  Tap(CenterOf(Find("btn_check")));
  EXPECT_EQ(ImageOf(Find("btn_check")), "checkbutton_icon_on.png");
  EXPECT_EQ(TakeSounds(), "CheckButton_press.mmf");
  PressKey(KeyDown_Ok);
  EXPECT_FALSE(check.State);

  check.SetProperty("Enable", "false");
  // Empties the sound list, so the next check sees just the tap on the disabled button.
  TakeSounds();
  Tap(kMiddle);
  EXPECT_EQ(TakeSounds(), "");
  PressKey(KeyDown_Ok);
  EXPECT_FALSE(check.State);
  EXPECT_EQ(ImageOf(check), "checkbutton_disable.png");
}

TEST_F(ButtonsTest, CheckButtonDoesNotStayPressedWhenADragTakesTheTouch) {
  CheckButton& check = Show<CheckButton>("CheckButton", "", Piece("toggle_button"));
  Down(kMiddle);
  EXPECT_EQ(ImageOf(check), "checkbutton_pressed.png");
  DragAway(check);
  EXPECT_EQ(ImageOf(check), "checkbutton_back.png");
}

// The x values are measured from the control's centre. The plain CheckButton's side lies at 220,
// so 171 leaves a margin of 49; the 200 wide disable image moves the side to 100, and 100 - 49 =
// 51. Lower-case 'right' is not taken as an alignment and puts the icon at 0.
TEST_F(ButtonsTest, IconKeepsItsMarginFromTheSide) {
  const struct {
    const char *className, *attributes;
    float x;
  } cases[] = {
      {"CheckButton", "", 171},
      {"CheckButton", "IconAlign='LEFT' IconWidth='64'", -163},
      {"CheckButton", "IconAlign='right'", 0},
      {"CheckButton", "Enable='false' ImageDisable='*/shared/widgets/images/zoomglass.png'", 51},
      {"RadioButton", "", 186},
  };
  for (const auto& c : cases) {
    Show<ToggleButton>(c.className, c.attributes, Piece("toggle_button"));
    EXPECT_EQ(Find("btn_check").GetPosition().x, c.x) << c.attributes;
  }
  // This acts on the RadioButton shown last. Its side moves from 220 to 120 and the margin of 34
  // stays, so 186 becomes 86.
  Ref<Widget>(Find("Control"))->SetProperty("Width", "240");
  EXPECT_EQ(Find("btn_check").GetPosition().x, 86);
}

TEST_F(ButtonsTest, HitTestIsFiveUnitsInsideTheIcon) {
  CheckButton& check = Show<CheckButton>("CheckButton", "", Piece("toggle_button"));
  // The default icon is centred at x = 171. Isect toggles the state at 152 but not at 151, which
  // fixes the left limit of the hit area to one unit.
  check.mousePos = {151, 19};
  check.Isect();
  EXPECT_FALSE(check.State);
  check.mousePos = {152, 19};
  check.Isect();
  EXPECT_TRUE(check.State);
}

TEST_F(ButtonsTest, MissingIconIsLoggedOnceAndTheButtonStillWorks) {
  CheckButton& check = Show<CheckButton>("CheckButton");
  Tap(kMiddle);
  EXPECT_TRUE(check.State);
  EXPECT_EQ(TakeLog("btn_check"), 1);
}

TEST_F(ButtonsTest, RadioButtonsExcludeOnlyTheirSiblings) {
  const auto radio = [](const std::string& attributes) {
    return "<RadioButton " + attributes + ">" + Piece("toggle_button") + "</RadioButton>";
  };
  // A and B share a parent, while C sits in a nested layer and so belongs to another group. The
  // string from states() reads in the order A, B, C.
  LoadPage("<layer>" + radio("name='A'") + radio("name='B' position='0 -80' State='ON'") + "<layer>" +
           radio("name='C' position='0 -160' State='ON'") + "</layer></layer>");
  const auto states = [&] {
    return Ref<RadioButton>(Find("A"))->State + Ref<RadioButton>(Find("B"))->State +
           Ref<RadioButton>(Find("C"))->State;
  };
  Tap(kMiddle);
  EXPECT_EQ(states(), "ONOFFON");
  EXPECT_EQ(ImageOf(Find("B").FindSubLayer("btn_check")), "radiobutton_icon_off.png");

  // Setting the property excludes nobody, so A and B are ON together. The tap that follows turns A
  // off and clears B as well.
  Ref<RadioButton>(Find("B"))->SetProperty("State", "ON");
  EXPECT_EQ(states(), "ONONON");
  Tap(kMiddle);
  EXPECT_EQ(states(), "OFFOFFON");

  // The Down key moves the focus from A to B, 80 units below, and OK then switches B.
  PressKey(KeyDown_Down);
  PressKey(KeyDown_Ok);
  EXPECT_EQ(states(), "OFFONON");
}

}  // namespace
}  // namespace orvanta
