/*
 * Plays touches and keys into small scenes and checks which layers hear of them, in which order
 * and with what point. Typically a test loads its layers, puts the Spy handler on those of
 * interest, moves the finger and compares what Heard returns. ListTest and DragTest prepare a
 * scrolling list and a drag already under way, from which their tests carry on.
 */
#include <functional>

#include "Spy.h"
#include "engine/AnimationRef.h"
#include "engine/MovementRef.h"

namespace orvanta {
namespace {

using TouchTest = Spy;

// All three are centred, so kCenter hits each of them. under is a sibling beneath parent, not an
// ancestor of child.
constexpr const char* kStack = R"(
  <layer name="under" size="400"/>
  <layer name="parent" size="300"><layer name="child" size="100"/></layer>)";

TEST_F(TouchTest, FlagsDecideWhoGetsAPress) {
  // A press goes on from the child to its parent. kRecycle lets it reach the sibling beneath as
  // well, kStopsHere ends it at the child, and both together give the same as neither.
  const std::pair<int, const char*> cases[] = {
      {0, "child:PRESS parent:PRESS"},
      {kRecycle, "child:PRESS parent:PRESS under:PRESS"},
      {kStopsHere, "child:PRESS"},
      {kRecycle | kStopsHere, "child:PRESS parent:PRESS"},
  };
  for (const auto& [flag, heard] : cases) {
    LoadPage(kStack);
    Watch({"under", "parent", "child"}, {ON_PRESS});
    Find("child").SetEventFlag(ON_PRESS, flag);
    Tap(kCenter);
    EXPECT_EQ(Heard(), heard) << flag;
  }
}

TEST_F(TouchTest, ReceiversStayFixedWhereverTheyMove) {
  LoadPage(kStack);
  Watch({"under", "parent", "child"}, {ON_DRAG, ON_RELEASE});
  Down(kCenter);
  // A new parent in mid-touch must not change who hears the rest: under still gets nothing.
  Find("under").AddLayer(Find("child"));
  MoveTo({10, 10});
  Up();
  EXPECT_EQ(Heard(), "child:DRAG parent:DRAG child:RELEASE parent:RELEASE");
  // The last to hear was parent, centred at 240, 400 with y upwards, so 10, 10 on the screen
  // becomes 10 - 240 and 400 - 10.
  EXPECT_EQ(last.point, (Vec2{-230, 390}));
}

TEST_F(TouchTest, ClickAndLongPressDependOnTimeAndDistance) {
  // The finger returns to its start before it lifts, so the farthest distance counts, not the
  // last. A stray of 29 still clicks and 31 does not; a long press needs a steadier finger, as 29
  // held for 700 is just a click.
  const struct {
    float strayed;
    double held;
    const char* heard;
  } cases[] = {{0, 100, "child:CLICK"},
               {29, 700, "child:CLICK"},
               {31, 100, ""},
               {9, 700, "child:LONG_PRESS child:LONG_CLICK"}};
  LoadPage(kStack);
  Watch({"child"}, {ON_CLICK, ON_LONG_PRESS, ON_LONG_CLICK});
  for (const auto& [strayed, held, heard] : cases) {
    Down(kCenter);
    MoveTo(kCenter + Vec2{strayed, 0});
    MoveTo(kCenter);
    Wait(held);
    Up();
    EXPECT_EQ(Heard(), heard) << strayed;
  }
}

TEST_F(TouchTest, APressFollowsPerspectiveClipsAndFaces) {
  LoadPage(
      R"(<layer size="100" position="0 200" clip="true" selectable="false"><layer name="clipped" size="400 50"/></layer>
      <layer name="turned" size="200" rotation="0 60 0"/>
      <layer name="back" size="100" position="0 -250" rotation="0 180 0"/>)");
  Watch({"clipped", "turned", "back"}, {ON_PRESS});
  // The first lies on clipped but beyond the clip, which ends at x 290. The second would hit
  // turned if it faced the viewer, but at 60 degrees its half width shrinks from 100 to about 50.
  // The third meets the back of a layer turned away.
  for (Vec2 miss : {Vec2{300, 200}, Vec2{300, 400}, Vec2{240, 650}}) Tap(miss);
  EXPECT_EQ(Heard(), "");
  Tap({280, 200});
  Tap(WorldToScreen(Find("turned").LocalToWorld({80, 30})));
  EXPECT_EQ(Heard(), "clipped:PRESS turned:PRESS");
  EXPECT_NEAR(last.point.x, 80, 0.01);
  EXPECT_NEAR(last.point.y, 30, 0.01);
}

class ListTest : public Spy {
 protected:
  // The two tall layers fill 2000 from the list's top edge down and 400 of that show, so the list
  // can scroll by 1600.
  ListTest() {
    LoadScene(R"(<scene><block name="Row" size="200 100"><layer name="Title"/></block><page name="P">
        <layer name="list" size="200 400" clip="true" movable="VERT">
          <layer name="first" size="200 1000" position="0 -300"/><layer size="200 1000" position="0 -1300"/>
        </layer></page></scene>)");
    list = Find("list");
  }
  float Scrolled() const { return -list.GetMovement().GetVisiblePosition().y; }

  LayerRef list;
};

TEST_F(ListTest, ScrollingTakesTheTouchFromTheChildAndFlings) {
  Watch({"first"}, {ON_RELEASE, ON_CLICK});
  Swipe({240, 500}, {240, 380}, 100);
  EXPECT_EQ(Heard(), "first:RELEASE(cancelled)");
  const float released = Scrolled();
  Wait(100);
  EXPECT_GT(Scrolled(), released + 50);

  // The tap that stops the fling is no click.
  Tap(kCenter);
  EXPECT_EQ(Heard(), "first:RELEASE");
  EXPECT_EQ(list.GetMovementStatus(), QV_STATUS_STOP);
}

TEST_F(ListTest, ItSpringsBackFromItsMargin) {
  list.GetMovement().SetMargin(30);
  Down({240, 250});
  MoveTo({240, 550}, 200);
  EXPECT_EQ(Scrolled(), -30);
  Up();
  Settle();
  EXPECT_EQ(Scrolled(), 0);
  list.GetMovement().SetScrollPosY(1);
  EXPECT_EQ(Scrolled(), 1600);
}

TEST_F(ListTest, AFewBlocksShowThousandsOfItems) {
  list.GetMovement().SetBuffer({"Row",
                                8,
                                2000,
                                {"Title"},
                                [](int index, Vec3& position, Vec3&) { position.y = index * -100; },
                                [](const LayerRef& block, const std::vector<LayerRef>&, int index) {
                                  block.SetName("row" + std::to_string(index));
                                }},
                               5000);
  // Eight blocks serve 2000 items, and the two layers the list held before are no longer in it.
  EXPECT_EQ(list.GetLayerCount(), 8);
  EXPECT_EQ(Find("row0").GetScreenRect()->top, 200);
  list.GetMovement().SetScrollPosY(1);
  EXPECT_EQ(Find("row1999").GetScreenRect()->top, 500);
}

class DragTest : public Spy {
 protected:
  DragTest() {
    // The item is taken 10 to the right of its centre and 10 below it, and carried over bin. Above
    // bin and floor lies a layer that accepts no drops and must not hide them.
    LoadPage(R"(<layer name="floor" size="480 200" position="0 -300" canDrop="true"/>
        <layer name="bin" size="100" position="100 -300" canDrop="true"/>
        <layer size="480 200" position="0 -300"/>
        <layer name="box" size="200" clip="true" canDrag="true"><layer name="item" size="60" color="#ff0000"/></layer>)");
    Watch({"box"}, {ON_DDROP_START, ON_DDROP_END});
    Watch({"item"}, {ON_RELEASE, ON_CLICK});
    item = Find("item");
    Hold({250, 410});
    MoveTo({350, 690}, 100);
  }

  LayerRef item;
};

TEST_F(DragTest, TheItemStaysUnderTheFingerAboveEverythingUntilItIsDropped) {
  EXPECT_EQ(CenterOf(item), (Vec2{340, 680}));
  EXPECT_EQ(engine.FindNextDropTarget(Find("bin")), Find("floor"));
  // With box hidden the item must still be drawn, and without box's clip. It is the one layer here
  // with a colour, hence a single item.
  Find("box").SetVisible(false);
  const DrawList list = Draw();
  ASSERT_EQ(list.items.size(), 1u);
  EXPECT_EQ(list.items[0].clip, -1);

  Up();
  EXPECT_EQ(Heard(), "box:DDROP_START box:DDROP_END");
  EXPECT_EQ(last.object, item);
  EXPECT_EQ(last.target, Find("bin"));
  // Counted from bin's centre at 340, 700, for the finger at 350, 690 and not for the item's
  // centre.
  EXPECT_EQ(last.point, (Vec2{10, 10}));
}

// Its container's drag handler and its own effect place it; whatever else moves it, or around it, does not.
TEST_F(DragTest, TheItemKeepsItsPlaceOnTheScreenWhileTheLayersAroundItMove) {
  const LayerRef box = Find("box");
  On("OnTheAxis",
     [this](const LayerRef&, const MessageArgs&) { item.SetPosition(0, item.GetPosition().y, 0); });
  box.SetEventHandler(ON_DDROP_MOVE, "OnTheAxis");
  MoveTo({350, 600});
  const Vec2 place = CenterOf(item);
  ASSERT_NEAR(place.x, 240, 0.01);
  const AnimationRef lift = item.GetOwnerScene().CreateAnimation("lift");
  lift.AddTrack(item, Animated::kScale, {{0, {1, 1, 1}}, {1, {1.2f, 1.2f, 1}}});
  lift.SetStopTime(1);
  lift.SetPlayTime(0.05f);
  lift.Play();
  RunFrames(10);
  ASSERT_EQ(item.GetScale(), (Vec3{1.2f, 1.2f, 1}));

  const std::pair<const char*, std::function<void()>> moves[] = {
      {"its parent scrolls",
       [&] {
         box.SetMovement(true);
         box.GetMovement().SetBound(0, 300);
         box.GetMovement().SetScrollPosY(1);
       }},
      {"its parent moves", [&] { box.SetPosition(80, -40, 0); }},
      {"its parent turns and grows",
       [&] {
         box.SetRotation(0, 0, 30);
         box.SetScale(1.5f, 1.5f, 1);
       }},
      {"a frame puts it back in its cell",
       [&] {
         On("Arrange", [this](const LayerRef& self, const MessageArgs&) {
           // Once floor has taken the item its place is no longer box's to set, so the handler,
           // which stays attached, must let it be.
           if (item.GetParent() != self) return;
           item.SetPosition(0, 0, 0);
           item.SetScale(1, 1, 1);
         });
         box.SetEventHandler(ON_UPDATE, "Arrange");
         RunFrames(2);
       }},
      {"another layer takes it", [&] { Find("floor").AddLayer(item); }},
  };
  for (const auto& [what, move] : moves) {
    move();
    EXPECT_NEAR(CenterOf(item).x, place.x, 0.01) << what;
    EXPECT_NEAR(CenterOf(item).y, place.y, 0.01) << what;
    EXPECT_EQ(item.GetScale(), (Vec3{1.2f, 1.2f, 1})) << what;
  }

  Up();
  EXPECT_EQ(Heard(), "box:DDROP_START box:DDROP_END");
  Find("floor").SetPosition(0, 0, 0);
  EXPECT_NEAR(CenterOf(item).y, place.y - 300, 0.01) << "let go, it moves with its parent again";
}

TEST_F(DragTest, ADeletedItemEndsTheDragWithoutATarget) {
  item.Delete();
  RunFrames();
  Up();
  EXPECT_EQ(Heard(), "box:DDROP_START box:DDROP_END");
  EXPECT_FALSE(last.target);
}

TEST_F(DragTest, ALostTouchEndsTheDragWithoutATarget) {
  engine.CancelTouch();
  EXPECT_EQ(Heard(), "box:DDROP_START box:DDROP_END");
  EXPECT_FALSE(last.target);
}

TEST_F(TouchTest, NoDragFollowsTheReleaseOfATouchThatAHandlerCancelled) {
  engine.GetRegistry().AddHandler("Cancel",
                                  [this](const LayerRef&, const MessageArgs&) { engine.CancelTouch(); });
  LoadPage(R"(<layer name="pager">
      <on message="ON_DRAG" handler="Spy"/><on message="ON_RELEASE" handler="Spy"/>
      <layer size="200"><on message="ON_DRAG" handler="Cancel"/></layer></layer>)");
  Down({240, 400});
  MoveTo({260, 400});
  // The child hears the drag first and cancels, so pager gets its release at once, and the drag
  // that was next for it must not come after. This release is not marked as cancelled, unlike that
  // of a child whose list starts to scroll.
  EXPECT_EQ(Heard(), "pager:RELEASE");
}

TEST_F(TouchTest, ArrowKeysMoveTheFocusWithinItsGroupAndKeysGoOnToThePage) {
  // stranger lies between a and b, so a search by distance alone would stop at it.
  LoadPage(R"(<layer name="a" size="50" focusGroup="one"/>
      <layer name="stranger" size="50" position="0 -60" focusGroup="two"/>
      <layer name="b" size="50" position="0 -200" focusGroup="one"/>)")
      .SetEventHandler(ON_KEY_DOWN, "Spy");
  Watch({"a", "b"}, {ON_FOCUS_IN, ON_KEY_DOWN});
  Tap(kCenter);
  // Focus gained by touch draws no outline; the arrow key brings it up.
  EXPECT_TRUE(Draw().items.empty());
  PressKey(KeyDown_Down);
  EXPECT_EQ(Heard(), "a:FOCUS_IN a:KEY_DOWN Main:KEY_DOWN b:FOCUS_IN");
  EXPECT_EQ(Draw().items.at(0).kind, DrawItem::Kind::kOutline);

  engine.SetEventLock(true);
  PressKey(KeyDown_up);
  EXPECT_TRUE(Find("b").GetFocus());
}

}  // namespace
}  // namespace orvanta
