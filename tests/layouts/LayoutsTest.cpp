/*
 * Loads a stage with one layout and a few small children, moves them by finger or key and checks
 * where they come to rest. Arrange builds the page anew, so a test can run several cases in turn.
 * Drag leaves the finger down and needs a Drop before the next gesture. Positions are relative to
 * the middle of the stage with y growing upwards; children are found by their letter, while Order
 * reads their sequence in the layer.
 */
#include "layouts/Layouts.h"

#include <gmock/gmock.h>

#include <algorithm>

#include "framework/Widget.h"
#include "layouts/CenteringLayout.h"
#include "support/EngineFixture.h"

namespace orvanta {
namespace {

using testing::ElementsAre;

MATCHER_P3(IsAt, x, y, z, "") {
  *result_listener << "which is " << ValueText(arg);
  // The limit holds for the whole distance: 0.5 off in both x and y makes 0.71 and fails.
  return (arg - Vec3{static_cast<float>(x), static_cast<float>(y), static_cast<float>(z)}).Length() < 0.6f;
}

struct CenterLog : ICellSelection {
  void SetSelectedCellIndex(int index) override { last = index; }
  // Stays at -1 until a layout announces a cell.
  int last = -1;
};

class LayoutsTest : public EngineFixture {
 protected:
  LayoutsTest() { RegisterLayouts(engine); }

  // Children named A, B, ... of 60 x 60 at these positions, in a layer of 400 x 600.
  void Arrange(const std::string& layout, const std::vector<Vec2>& positions) {
    std::string children;
    char name = 'A';
    for (const Vec2 position : positions) {
      children += Format("<layer name='%c' size='60 60' position='%g %g' focusGroup='cells'/>", name++,
                         position.x, position.y);
    }
    LoadPage("<layer name='Stage' size='400 600'><layout " + layout + "/>" + children + "</layer>");
    // The log is attached to this stage, so the pointer is good only until the next Arrange loads
    // another one.
    center = &Find("Stage").Attach<ICellSelection>(std::make_shared<CenterLog>());
    Settle();
  }
  static std::vector<Vec2> Line(int count, Vec2 first, Vec2 step) {
    std::vector<Vec2> positions;
    for (int i = 0; i < count; ++i) positions.push_back(first + step * static_cast<float>(i));
    return positions;
  }

  void Pick(const char* child) {
    Tap(CenterOf(Find(child)));
    Settle();
  }
  // To a point of the stage; the finger stays down.
  void Drag(const char* child, Vec2 to) {
    Down(CenterOf(Find(child)));
    MoveTo(WorldToScreen(to), 300);
    // Gives the other children time to follow, so that a test can check them while the finger is
    // down.
    Wait(2000);
  }
  void Drop() {
    Up();
    Settle();
  }

  Vec3 At(const char* child) { return Find(child).GetPosition(); }
  int Announced() const { return static_cast<CenterLog*>(center)->last; }
  std::string Order(bool shownOnly = false) {
    std::string names;
    for (const LayerRef& child : Find("Stage").GetLayers()) {
      if (!shownOnly || child.GetVisible()) names += child.GetName();
    }
    return names;
  }

  ICellSelection* center = nullptr;
};

TEST_F(LayoutsTest, TheAuthoringToolListsEachLayoutsOperations) {
  // The grid places no cell itself, and lists the media player's entries first; two layouts answer the
  // handle's operations for their engine layout.
  const struct {
    const char* name;
    int count;
    const char *first, *last;
  } cases[] = {
      {"GridLayout", 15, "ADD_CUE_POINT", "OnUpdate"},
      {"SimpleLayout", 6, "RecalcCellLayout", "OnUpdate"},
      {"CustomMusicLayout", 6, "RecalcCellLayout", "OnUpdate"},
      {"HStepLayout", 6, "RecalcCellLayout", "OnUpdate"},
      {"LinkLayout", 6, "RecalcCellLayout", "OnUpdate"},
      {"ListLayout", 6, "RecalcCellLayout", "OnUpdate"},
      {"ListVLayout", 6, "RecalcCellLayout", "OnUpdate"},
      {"ObjectListLayout", 6, "RecalcCellLayout", "OnUpdate"},
      {"OrderedListLayout", 6, "RecalcCellLayout", "OnUpdate"},
      {"PushLayout", 6, "RecalcCellLayout", "OnUpdate"},
      {"PushSpringLayout", 13, "RecalcCellLayout", "SetRotation"},
      {"DragLayout", 15, "RecalcCellLayout", "MoveCell"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Arrange("class='" + std::string(c.name) + "'", Line(1, {}, {}));
    const Widget& layout = *Find("Stage").GetLayout().GetObject().As<Widget>();
    std::vector<std::string> names;
    // Goes one past the last index, to check that the name there is empty.
    for (int i = 0; i <= layout.GetMethodCount(); ++i) names.push_back(layout.GetMethodAt(i));
    // Stops on a wrong count, since the names are indexed with it below.
    ASSERT_EQ(layout.GetMethodCount(), c.count);
    EXPECT_EQ(names.front(), c.first);
    EXPECT_EQ(names[c.count - 1], c.last);
    EXPECT_EQ(names.back(), "");
    EXPECT_EQ(std::count(names.begin(), names.end(), "RecalcCellLayout"),
              c.first == std::string("ADD_CUE_POINT") ? 0 : 1);
  }
}

TEST_F(LayoutsTest, GridUsesTheEnginesRowsAndColumns) {
  Arrange("class='GridLayout' rows='2' columns='2' cell='100 80'", Line(4, {}, {}));
  EXPECT_THAT(At("B") - At("A"), IsAt(100, 0, 0));
  EXPECT_THAT(At("C") - At("A"), IsAt(0, -80, 0));
}

TEST_F(LayoutsTest, SimpleLeavesAChildWhereItIsDropped) {
  Arrange("class='SimpleLayout'", Line(2, {}, {100, 0}));
  Drag("A", {-120, 90});
  Drop();
  EXPECT_THAT(At("A"), IsAt(-120, 90, 0));
  EXPECT_THAT(At("B"), IsAt(100, 0, 0));
}

TEST_F(LayoutsTest, ListIsARowUntilAChildIsPickedAndThenAFan) {
  Arrange("class='ListLayout' cell='120 60' OffsetX='-200'", Line(5, {}, {}));
  // Third in the row: -200 + 2 * 120 = 40.
  EXPECT_THAT(At("C"), IsAt(40, 0, -30));

  Pick("C");
  // The picked child comes to the middle and to the front; its neighbours stand 90 aside and the
  // next ones 20 further, at 110.
  EXPECT_THAT((std::vector{At("A"), At("B"), At("C"), At("D"), At("E")}),
              ElementsAre(IsAt(-110, 0, -50), IsAt(-90, 0, -50), IsAt(0, 0, 50), IsAt(90, 0, -50),
                          IsAt(110, 0, -50)));
  EXPECT_THAT(Find("A").GetRotation(), IsAt(0, 75, 0));

  const std::vector<LayerRef> drawn = engine.GetShownLayers();
  // The side covers share the depth -50, so the order of drawing decides which one lies on top.
  const auto place = [&](const char* child) { return std::find(drawn.begin(), drawn.end(), Find(child)); };
  EXPECT_TRUE(place("A") < place("B") && place("E") < place("D")) << "inner covers lie over outer ones";

  PressKey(KeyDown_Right);
  Settle();
  EXPECT_THAT(At("D"), IsAt(0, 0, 50));
}

TEST_F(LayoutsTest, VerticalListFansUpAndDown) {
  Arrange("class='ListVLayout' cell='60 96'", Line(5, {}, {}));
  // The column grows upwards: 2 * 96 = 192.
  EXPECT_THAT(At("C"), IsAt(0, 192, -30));
  Pick("C");
  EXPECT_THAT(At("A"), IsAt(0, -104, -50));
  EXPECT_THAT(At("D"), IsAt(0, 88, -50));
  EXPECT_THAT(Find("D").GetRotation(), IsAt(65, 0, 0));
}

TEST_F(LayoutsTest, MusicCoversShrinkOutwardsAndLeaveNoAnimationsBehind) {
  Arrange("class='CustomMusicLayout'", Line(6, {-175, 0}, {70, 0}));
  EXPECT_THAT(At("B"), IsAt(-105, 0, 0));
  // A layer inside a cover must end up with the same texture as the cover, even when that is set
  // after the layer was added.
  const LayerRef mirror = engine.GetMainScene().CreateLayer("Mirror");
  Find("C").AddLayer(mirror);
  Find("C").SetTextureFileName("*/shared/widgets/images/ex01.png");

  Down(CenterOf(Find("B")));
  Wait(500);
  // Looks in the middle of the run: six covers are there, but no more than five animations may
  // exist at once.
  EXPECT_LE(engine.GetStats().animations, 5);
  Drop();
  EXPECT_EQ(engine.GetStats().animations, 0);
  EXPECT_TRUE(engine.IsAsleep());
  EXPECT_EQ(Announced(), 1);
  EXPECT_THAT((std::vector{At("A"), At("B"), At("E"), At("F")}),
              ElementsAre(IsAt(-160, 10, 100), IsAt(0, 0, 50), IsAt(280, 90, 100), IsAt(340, 160, 100)));
  // The size follows the distance from the picked B: D is two away and F four.
  EXPECT_NEAR(Find("D").GetScale().x, 0.5, 1e-4);
  EXPECT_NEAR(Find("F").GetScale().x, 0.1, 1e-4);
  EXPECT_EQ(mirror.GetTexture(), Find("C").GetTexture());
}

TEST_F(LayoutsTest, CarouselShowsAsManyChildrenAsItHasSlots) {
  const struct {
    int count, centerCell;
    const char* shown;
    const char* child;
    Vec3 at;
  } cases[] = {
      {7, 2, "ABCDE", "G", {-300, 0, 1}}, {6, -1, "ABDEF", "F", {0, 0, 50}},
      {5, 2, "ABCDE", "E", {200, 0, 1}},  {4, 2, "BCD", "C", {0, 0, 80}},
      {1, 2, "A", "A", {100, 0, 10}},
  };
  // Seven, six or five children share five slots, and four share three. A centre cell of -1 counts
  // back from the end: F takes the middle with D and E before it, A and B after it, and C is
  // hidden.
  for (const auto& c : cases) {
    Arrange(Format("class='HStepLayout' cell='80 80' CenterCell='%d'", c.centerCell), Line(c.count, {}, {}));
    EXPECT_EQ(Order(true), c.shown);
    EXPECT_THAT(At(c.child), IsAt(c.at.x, c.at.y, c.at.z)) << c.count;
  }
}

TEST_F(LayoutsTest, CarouselTurnsOneSlotForADragPastTwentyUnits) {
  Arrange("class='HStepLayout' cell='80 80'", Line(7, {}, {}));
  // Only the way across counts: 15 is too little, although the whole drag is over 33 long.
  Drag("C", {-15, 30});
  Drop();
  EXPECT_THAT(At("C"), IsAt(0, 0, 50));

  Drag("C", {-30, 0});
  Drop();
  // A turn to the left brings the next child, D with index 3, to the middle and takes C one slot
  // aside.
  EXPECT_EQ(Announced(), 3);
  EXPECT_EQ(Order(true), "BCDEF");
  EXPECT_THAT(At("C"), IsAt(-100, 0, 30));
}

TEST_F(LayoutsTest, ChainFollowsThePressedChildFromBothEnds) {
  Arrange("class='LinkLayout'", Line(5, {-120, 0}, {60, 0}));
  Drag("C", {0, 250});
  Drop();
  EXPECT_THAT(At("C"), IsAt(0, 250, 0));
  for (const auto& [a, b] : {std::pair{"A", "B"}, {"B", "C"}, {"C", "D"}, {"D", "E"}}) {
    // Neighbours start 60 apart, and no link may have stretched by more than a rounding error.
    EXPECT_LT((At(a) - At(b)).Length(), 61) << a << b;
  }
  EXPECT_TRUE(engine.IsAsleep());

  // A single child has no neighbour to follow and stays where it is put.
  Arrange("class='LinkLayout'", {{150, 40}});
  EXPECT_THAT(At("A"), IsAt(150, 40, 0));
}

TEST_F(LayoutsTest, PushedChildrenStayAwayAndInsideTheLayer) {
  Arrange("class='PushLayout' cell='80 80'", {{30, 40}, {0, 290}, {0, 0}, {0, 0}});
  // The limit is half the stage less half a cell: 300 - 40 = 260.
  EXPECT_THAT(At("B"), IsAt(0, 260, 0));
  Pick("D");
  // A lies 50 away from D and is pushed out to 60 in its own direction: 30 and 40 times 1.2.
  EXPECT_THAT(At("A"), IsAt(36, 48, 0));
  // C lies exactly on D, which gives no direction, so it goes to the right.
  EXPECT_THAT(At("C"), IsAt(60, 0, 0));
}

TEST_F(LayoutsTest, SprungChildrenReturnWhenThePressEnds) {
  Arrange("class='PushSpringLayout'", Line(2, {}, {100, 0}));
  Drag("A", {80, 0});
  // B starts only 20 from where A is held, and has to give way until the press ends.
  EXPECT_GT(At("B").x, 130);
  Drop();
  EXPECT_THAT(At("A"), IsAt(0, 0, 0));
  EXPECT_THAT(At("B"), IsAt(100, 0, 0));
}

TEST_F(LayoutsTest, ObjectListGivesTheDraggedChildTheSlotUnderIt) {
  Arrange("class='ObjectListLayout'", Line(4, {-150, 0}, {100, 0}));
  // No other slot is under the child up here, so it returns to its own.
  Drag("A", {-150, 200});
  EXPECT_EQ(Find("A").GetTransparency(), 127);
  Drop();
  EXPECT_THAT(At("A"), IsAt(-150, 0, 0));

  Drag("A", {150, 10});
  Drop();
  EXPECT_EQ(Order(), "BCDA");
  Drag("D", {-150, 0});
  Drop();
  // The child is inserted and B and C move on by one; an exchange would give DCBA.
  EXPECT_EQ(Order(), "DBCA");
  EXPECT_THAT(At("B"), IsAt(-50, 0, 0));
  EXPECT_EQ(Find("D").GetTransparency(), 0);
}

TEST_F(LayoutsTest, OrderedListInsertsAboveTheFirstSlotBelowTheChild) {
  const std::pair<float, const char*> cases[] = {
      {-30, "ACBDE"}, {250, "BACDE"}, {-250, "ACDEB"}, {60, "ABCDE"}};
  // The slots lie at 160, 80, 0, -80 and -160. At -30, the first one below is D's at -80, so B
  // goes in before D; at -250 there is none, and B goes last.
  for (const auto& [y, order] : cases) {
    Arrange("class='OrderedListLayout'", Line(5, {0, 160}, {0, -80}));
    Drag("B", {90, y});
    // The finger is at 90, but the child follows it only up and down.
    EXPECT_EQ(At("B").x, 0);
    Drop();
    EXPECT_EQ(Order(), order);
    EXPECT_THAT(At("B"), IsAt(0, 160 - 80 * Find("Stage").GetLayerIndex(Find("B")), 0));
  }
}

TEST_F(LayoutsTest, KeysCarryAChildAsAFingerWould) {
  const auto press = [&](int key, int times = 1) {
    for (int i = 0; i < times; ++i) PressKey(key), Wait(300);
  };
  Arrange("class='OrderedListLayout'", Line(3, {0, 80}, {0, -80}));
  Find("A").SetFocus(true);
  press(KeyDown_Ok);
  // More steps than the way down needs, to try the lower edge of the stage at -300.
  press(KeyDown_Down, 40);
  EXPECT_GE(At("A").y, -300) << "it stays on the stage";
  press(KeyDown_Ok);
  Settle();
  EXPECT_EQ(Order(), "BCA");
  EXPECT_THAT(At("A"), IsAt(0, -80, 0));
  press(KeyDown_up);
  EXPECT_TRUE(Find("C").GetFocus());

  press(KeyDown_Ok);
  // A tap away from the child has to put it down, as the second Ok does.
  Tap({5, 5});
  EXPECT_FALSE(Find("C").IsSelected());

  Arrange("class='HStepLayout' cell='80 60'", Line(7, {}, {}));
  Find("C").SetFocus(true);
  press(KeyDown_Ok);
  press(KeyDown_Left);
  // One press to the left carries C far enough for a turn, so D, with index 3, is announced.
  EXPECT_EQ(Announced(), 3);
}

}  // namespace
}  // namespace orvanta
