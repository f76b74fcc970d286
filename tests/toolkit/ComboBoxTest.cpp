/*
 * Checks a combo box's item layout, selection marking, and choice by touch and by key. The fixture
 * builds one box with three items and collects the names sent with ON_SELECTION_CHANGE in a
 * string, so tests can tell a silent choice from an announced one. A derived fixture repeats the
 * setup in design mode.
 */
#include "toolkit/ComboBox.h"

#include "ControlFixture.h"
#include "engine/Registry.h"

namespace orvanta {
namespace {

class ComboBoxTest : public ControlFixture {
 protected:
  // The member initialisers run before this body, so the scene that names 'Changed' is loaded
  // before the handler is registered. A message sent during loading therefore cannot reach the
  // string, which is constructed after the box.
  explicit ComboBoxTest(bool designTime = false) : ControlFixture(designTime) {
    engine.GetRegistry().AddHandler(
        "Changed", [this](const LayerRef&, const MessageArgs& args) { changes += args.object.GetName(); });
  }

  // The blank line between "two" and "three" makes no item, so the names run from value_001 to
  // value_003.
  ComboBox& box = Show<ComboBox>(
      "ComboBox",
      "Items='one&#10;two&#10;&#10;three' SelectedItem='two' ImageItemTop='*/shared/widgets/images/ex01.png' "
      "ImageItemMiddle='*/shared/widgets/images/ex02.png' ImageItemBottom='*/shared/widgets/images/ex03.png'",
      Piece("combo_box") + "<on message='ON_SELECTION_CHANGE' handler='Changed'/>");
  std::string changes;
};

TEST_F(ComboBoxTest, ItemsHangBelowTheFieldAndOnlyTheSelectedOneIsMarked) {
  ASSERT_EQ(box.GetItemCount(), 3);
  EXPECT_FALSE(box.GetLayer(0).IsShown());
  // Hit testing finds an item even while the list is hidden. Negative y lies below the field.
  EXPECT_EQ(ComboBox_HitTest(box, -30, -177).GetName(), "value_003");
  EXPECT_FALSE(ComboBox_HitTest(box, 200, -57));
  const auto images = [&] {
    return ImageOf(box.GetLayer(0)) + ImageOf(box.GetLayer(1)) + ImageOf(box.GetLayer(2));
  };
  EXPECT_EQ(images(), "ex01.pngcombobox_item_sel.pngex03.png");

  box.SetProperty("SelectedItem", "three");
  EXPECT_EQ(images(), "ex01.pngex02.pngcombobox_item_sel.png");
  // A text that matches no item is still shown in the field, but leaves every item unmarked.
  box.SetSelectedItem("other");
  EXPECT_EQ(images(), "ex01.pngex02.pngex03.png");
  EXPECT_EQ(Find("EditLayer").GetText(), "other");
}

TEST_F(ComboBoxTest, ChoiceByTouchIsSilent) {
  Tap(kMiddle);
  EXPECT_EQ(ImageOf(Find("ButtonLayer")), "combobox_button_press.png");
  EXPECT_EQ(TakeSounds(), "ComboBox_press.mmf");
  Tap(CenterOf(box.GetLayer(2)));
  EXPECT_EQ(box.GetSelectedItem(), "three");
  EXPECT_EQ(box.State, "NORMAL");
  EXPECT_EQ(TakeSounds() + changes, "");
}

TEST_F(ComboBoxTest, ChoiceByKeyIsAnnouncedAndRememberedWhileItsItemLives) {
  box.SetFocus(true);
  // OK opens the list, Down goes to the first item although "two" is selected, and OK picks it.
  for (int key : {KeyDown_Ok, KeyDown_Down, KeyDown_Ok}) PressKey(key);
  EXPECT_EQ(box.GetSelectedItem(), "one");
  EXPECT_EQ(box.State, "NORMAL");
  EXPECT_EQ(changes, "value_001");
  EXPECT_EQ(TakeSounds(), "ComboBox_itempress.mmf");

  PressKey(KeyDown_Ok);
  EXPECT_EQ(engine.GetFocusLayer().GetName(), "value_001");
  PressKey(KeyDown_Ok);

  // New items destroy the remembered one, so opening the list leaves the focus on the box itself.
  box.SetItems("new");
  PressKey(KeyDown_Ok);
  EXPECT_TRUE(box.GetFocus());
  PressKey(KeyDown_Cancle);
  EXPECT_EQ(box.State, "NORMAL");
}

TEST_F(ComboBoxTest, DisablingHidesTheListAndTakesNoTouch) {
  Tap(kMiddle);
  box.SetState("DISABLED");
  TakeSounds();
  Tap(kMiddle);
  EXPECT_FALSE(box.GetLayer(0).IsShown());
  EXPECT_EQ(TakeSounds(), "");
}

struct ComboBoxDesignTest : ComboBoxTest {
  ComboBoxDesignTest() : ComboBoxTest(true) {}
};

TEST_F(ComboBoxDesignTest, BuildsNoItems) {
  EXPECT_EQ(box.GetItemCount(), 0);
  EXPECT_EQ(Find("EditLayer").GetText(), "two");
}

}  // namespace
}  // namespace orvanta
