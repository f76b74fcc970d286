/*
 * Checks the list form from its text parsing up to scrolling, data binding and the attached scroll
 * bar. Plain lists get their rows from Rows, bound lists build items from a block by way of
 * Mapping and Items, and ShowWithBar pairs a list with a bar. Positions are relative to the
 * parent's centre with y upwards, while touches use screen units with y downwards. Scroll
 * positions run from 0 at the first row to 1 at the last.
 */
#include "ControlFixture.h"
#include "engine/MovementRef.h"
#include "engine/Registry.h"
#include "toolkit/CheckButton.h"
#include "toolkit/ComboBox.h"
#include "toolkit/ListForm.h"
#include "toolkit/Scroll.h"

namespace orvanta {
namespace {

TEST(ListData, SplitsFieldsAtUnescapedCommas) {
  // A backslash keeps a comma or a second backslash as text and turns n into a line break. Before
  // another character, such as t or a two-byte character, both the backslash and that character
  // vanish. A line that ends inside an escape loses its last field, whereas a final comma adds an
  // empty one. Spaces are kept.
  const std::pair<const char*, ListItem> cases[] = {
      {"", {}},
      {R"(a\,b, c)", {"a,b", " c"}},
      {R"(a\\,b\nc\td)", {"a\\", "b\ncd"}},
      {"a,,b,", {"a", "", "b", ""}},
      {R"(a,b\)", {"a"}},
      {R"(a,b\\)", {"a", "b\\"}},
      {"a\\\xB0\xA1,b", {"a", "b"}},
  };
  for (const auto& [line, fields] : cases) EXPECT_EQ(ParseCommaSeparatedText(line), fields) << line;
  // A column needs exactly three fields, so the lines with two and four are dropped. Lines are cut
  // at the line feed alone, which leaves the carriage return in the last field.
  EXPECT_EQ(BuildMappingTable("a,TEXT\n\nb,TEXT,B\r\nc,TEXT,C,more"),
            (std::vector<ListColumn>{{"b", "TEXT", "B\r"}}));
}

class ListFormTest : public ControlFixture {
 protected:
  // Rows of 100 from y = 0 downwards.
  static std::string Rows(int count, const std::string& content = "") {
    std::string rows;
    for (int i = 0; i < count; ++i) {
      rows += Format("<layer name='Row%d' size='200 100' position='0 %d'>%s</layer>", i, -100 * i,
                     content.c_str());
    }
    return rows;
  }

  // Loads a list whose items are copies of a block. The child 'Placed' gives way to the bound
  // items, so the layer counts in the tests are item counts.
  ListForm& ShowBound(const std::string& attributes) {
    LoadScene(R"(<scene name="s" size="480 800">
      <block name="Item" size="200 60">
        <layer name="Title" text="untitled"/><layer name="Icon"/>
        <CheckButton name="Check">)" +
              Piece("toggle_button") + R"(</CheckButton>
        <ComboBox name="Choice" Items="one&#10;two">)" +
              Piece("combo_box") + R"(</ComboBox>
      </block>
      <block name="Line" size="200 60"><layer name="Title"/></block>
      <page name="p"><ListForm name="List" clip="true" )" +
              attributes + "><layer name='Placed'/></ListForm></page></scene>");
    RunFrames(2);
    return *Ref<ListForm>(Find("List"));
  }

  // A list of 300 with 900 of content, and its bar.
  Scroll& ShowWithBar(const std::string& barAttributes = "") {
    LoadPage("<ListForm name='List' size='200 300' position='10 20'>" + Rows(9) + "</ListForm>" +
             "<Scroll name='Bar' focusGroup='g' " + barAttributes + ">" + Piece("scroll") + "</Scroll>");
    return *Ref<Scroll>(Find("Bar"));
  }
};

TEST_F(ListFormTest, PutsItsChildrenFlushAndTurnsThem) {
  ListForm& list = Show<ListForm>("ListForm", "Transparent='50'",
                                  "<layer name='A' size='40 100' position='10 200'/>"
                                  "<layer name='B' size='40 100' position='10 100'/>");
  // 50 percent of 255 is 127.5. The list is 200 high, so flush with its top means that A, 100
  // high, is centred at 50; its x of 10 is kept.
  EXPECT_EQ(list.GetTransparency(), 127.5f);
  EXPECT_EQ(Find("A").GetPosition(), (Vec3{10, 50, 0}));

  // Turning makes the column a row: B, which was 100 below A, now stands 100 to its right, and the
  // x offset of 10 becomes a y of -10.
  Ref<Widget>(list.GetOwnerPage())->SetProperty("State", "LANDSCAPE");
  list.OnPropertyUpdate("Constraints");
  EXPECT_EQ(list.GetMovement().GetDirection(), QV_DIRECTION_LANDSCAPE);
  EXPECT_EQ(Find("A").GetWidth(), 200);
  EXPECT_EQ(Find("A").GetPosition(), (Vec3{0, -10, 0}));
  EXPECT_EQ(Find("B").GetPosition(), (Vec3{100, -10, 0}));
}

TEST_F(ListFormTest, FollowsTheFingerAndFlings) {
  ListForm& list = Show<ListForm>("ListForm", "Height='400'", Rows(24));
  Swipe({240, 550}, {240, 350});
  const float released = list.GetScrollPos();
  // 24 rows make 2400 of content in a height of 400, so 2000 can scroll, and a swipe of 200 is
  // 0.1. The fling then carries the list further after the release.
  EXPECT_NEAR(released, 0.1, 0.02);
  Settle();
  EXPECT_GT(list.GetScrollPos(), released + 0.03);
  list.SetScrollPos(1);
  // At the end the last row touches the list's lower edge at 600, which puts its centre at 550.
  EXPECT_EQ(CenterOf(Find("Row23")).y, 550);
}

TEST_F(ListFormTest, ItsHooksKeepTheChildrensHandlers) {
  std::string heard;
  engine.GetRegistry().AddHandler("Note", [&](const LayerRef& self, const MessageArgs& args) {
    heard += Format("%s:%d ", self.GetName().c_str(), args.number);
  });
  // The hook is called twice on purpose: each event must still be heard once. The list puts its
  // own handler in place of the child's and passes the event on to it.
  ListForm& list = Show<ListForm>(
      "ListForm", "",
      Rows(2, "<on message='ON_KEY_DOWN' handler='Note'/><on message='ON_CLICK' handler='Note'/>") +
          "<call function='ListForm.HookChildClicks'/><call function='ListForm.HookChildClicks'/>");
  EXPECT_EQ(list.GetSelIndex(), -1);
  Tap(CenterOf(Find("Row1")));
  EXPECT_EQ(list.GetSelIndex(), 1);
  EXPECT_EQ(list.GetIndex(), 1);
  EXPECT_EQ(Find("Row0").GetEventHandler(ON_KEY_DOWN), "ListForm_Branch_OnKeyDown");
  SendEvent(Find("Row0"), ON_KEY_DOWN, 7);
  EXPECT_EQ(heard, "Row1:0 Row0:7 ");
  // The list itself is not one of its children, so naming it as the selection changes nothing.
  SendEvent(list, ON_SELECTION_CHANGE, list);
  EXPECT_EQ(list.GetSelIndex(), 1);
}

TEST_F(ListFormTest, PlaysItsEntranceAtTheFirstShowOnly) {
  ListForm& list = Show<ListForm>("ListForm", "Entrance='ONCE'", Rows(3));
  RunFrames(2);
  // Two frames after loading, the third row is still on its way to its place at 50 - 2 * 100 =
  // -150. After the second ON_SHOW it is there at once.
  EXPECT_NE(Find("Row2").GetPosition().y, -150);
  Settle();
  list.Send(ON_SHOW);
  RunFrames(2);
  EXPECT_EQ(Find("Row2").GetPosition().y, -150);
}

TEST_F(ListFormTest, BindsEachColumnByItsType) {
  // Fields pair with columns by position. The fourth column names a layer that the block lacks and
  // the sixth field has no column; both are passed over without shifting the others. The empty
  // line makes no item.
  const ListForm& list = ShowBound(
      "ItemBlockName='Item' "
      "Mapping='on,BOOLEAN,Check&#10;pick,TEXT,Choice&#10;icon,IMAGE,Icon&#10;x,TEXT,Gone&#10;"
      "title,INTEGER,Title' Items='TRUE,two,/apps/icons/mail.png,x,007,spare&#10;&#10;yes&#10;false'");
  ASSERT_EQ(list.GetLayerCount(), 3);
  const LayerRef first = list.GetLayer(0), second = list.GetLayer(1);
  EXPECT_TRUE(first.FindLayer("Check").As<CheckButton>()->State);
  EXPECT_EQ(first.FindLayer("Choice").As<ComboBox>()->GetSelectedItem(), "two");
  EXPECT_EQ(ImageOf(first.FindLayer("Icon")), "mail.png");
  EXPECT_EQ(first.FindLayer("Title").GetText(), "007");
  // "yes" does not count as true. The item has a single field, so its title keeps the block's own
  // text.
  EXPECT_FALSE(second.FindLayer("Check").As<CheckButton>()->State);
  EXPECT_EQ(second.FindLayer("Title").GetText(), "untitled");
  // Items are 60 high in a list of 200, so their centres are at 70, 10 and -50.
  EXPECT_EQ(first.GetPosition().y, 70);
  EXPECT_EQ(list.GetLayer(2).GetPosition().y, -50);
}

TEST_F(ListFormTest, AFunctionMayPlaceTheItems) {
  engine.GetRegistry().AddFunction("Stairs", [](Call& call) {
    const float index = call.Get("index", 0);
    call.Set("pos", Vec3{10 * index, -20 * index, 0}).Set("scale", Vec3{2, 2, 1});
  });
  const std::string items =
      "ItemBlockName='Line' Mapping='t,TEXT,Title' Items='a&#10;b' CustomItemPosCallback=";
  const LayerRef second = ShowBound(items + "'Stairs'").GetLayer(1);
  // The returned position is an offset from the first item's place: 70 - 20 = 50. With an unknown
  // function the default stacking applies, which gives 70 - 60 = 10.
  EXPECT_EQ(second.GetPosition(), (Vec3{10, 50, 0}));
  EXPECT_EQ(second.GetScale().x, 2);
  EXPECT_EQ(ShowBound(items + "'Unknown'").GetLayer(1).GetPosition(), (Vec3{0, 10, 0}));
}

TEST_F(ListFormTest, ABufferedListShowsThousandsThroughAFewBlocks) {
  std::string items;
  // 2100 items exceed what the list accepts: the last one it shows is number 1999.
  for (int i = 0; i < 2100; ++i) items += std::to_string(i) + ",x&#10;";
  // A column whose layer the block lacks is skipped, as in a list without a buffer.
  const std::string mapping = "Mapping='t,TEXT,Title&#10;x,TEXT,Gone' ";
  ListForm& list = ShowBound("ItemBlockName='Line' UseBuffer='true' BufferItemCount='8' " + mapping +
                             "Items='" + items + "'");
  // Finds the text by screen height, because the blocks are reused and a block's index says
  // nothing about its item. The frame run first lets the list refill its blocks after a scroll.
  const auto textAt = [&](float y) {
    RunFrames();
    for (const LayerRef& block : list.GetLayers()) {
      if (block.IsShown() && std::abs(CenterOf(block).y - y) < 1) return block.FindLayer("Title").GetText();
    }
    return std::string("nothing");
  };
  EXPECT_EQ(list.GetLayerCount(), 8);
  EXPECT_EQ(textAt(330), "0");
  list.SetScrollPos(1);
  EXPECT_EQ(textAt(470), "1999");
}

TEST_F(ListFormTest, TheBarLinesUpWithItsListAndScrollsIt) {
  Scroll& bar = ShowWithBar();
  const Ref<ListForm> list = Find("List");
  list->SetScrollPos(0.25f);
  bar.SetProperty("AttachWidgetName", "List");
  // The list's right edge is at 10 + 100 = 110, and the bar, 24 wide, sits inside it at 98. The
  // thumb takes 300 / 900 of the bar's 300, so it is 100 long and travels 200; at 0.25 its centre
  // is 100 - 50 = 50.
  EXPECT_EQ(bar.GetPosition(), (Vec3{98, 20, 0}));
  EXPECT_EQ(bar.GetSize(), (Vec2{24, 300}));
  EXPECT_EQ(bar.GetScrollSize(), (Vec2{26, 100}));
  EXPECT_EQ(Find("scr_scroll").GetPosition().y, 50);

  Down(CenterOf(bar));
  EXPECT_EQ(list->GetScrollPos(), 0.5f);
  // The finger goes past the bar's end, and the position stops at 1. The whole drag makes one
  // sound.
  MoveTo({338, 700}, 100);
  Up();
  EXPECT_EQ(list->GetScrollPos(), 1);
  EXPECT_EQ(Find("scr_scroll").GetPosition().y, -100);
  EXPECT_EQ(TakeSounds(), "Scroll_press.mmf");

  list->SetScrollPos(0.75f);
  PressKey(KeyDown_Ok);
  EXPECT_EQ(bar.GetScrollPos(), 0.75f);
}

TEST_F(ListFormTest, EveryChangeOfOrientationTurnsTheBar) {
  Scroll& bar = ShowWithBar("AttachWidgetName='Nothing' Value='-3'");
  // Any new value turns the bar, so "false" makes it horizontal. The Value of -3 is held at 0,
  // which puts the thumb of 62 at the left end: -(290 - 62) / 2 = -114.
  bar.SetProperty("ChangeHscroll", "false");
  EXPECT_EQ(bar.GetSize(), (Vec2{290, 24}));
  EXPECT_EQ(bar.GetScrollSize(), (Vec2{62, 26}));
  // The thumb's layer keeps its upright size and is rotated instead.
  EXPECT_EQ(Find("scr_scroll").GetSize(), (Vec2{26, 62}));
  EXPECT_EQ(Find("scr_scroll").GetPosition(), (Vec3{-114, 0, 0}));
  // A tap counts along the full length of the bar: 0.5 + 72.5 / 290 = 0.75. Upright again, the
  // thumb is at 114 - 0.75 * 228 = -57.
  Tap({240 + 72.5f, 400});
  EXPECT_EQ(bar.GetScrollPos(), 0.75f);

  bar.SetProperty("ChangeHscroll", "true");
  EXPECT_EQ(Find("scr_scroll").GetPosition(), (Vec3{0, -57, 0}));
  EXPECT_EQ(Find("scr_scroll").GetRotation(), Vec3());
}

TEST_F(ListFormTest, ABarWithoutAThumbSaysSoOnce) {
  Scroll& bar = Show<Scroll>("Scroll");
  Tap(kMiddle);
  EXPECT_EQ(bar.GetScrollPos(), 0.5f);
  EXPECT_EQ(TakeLog("scr_scroll"), 1);
}

}  // namespace
}  // namespace orvanta
