/*
 * Drives a whole drag by touch: a long press calls Lift, which picks the item up, and the tray's
 * Over and End handlers pass the messages on to its DragSource. The two targets note when they are
 * left or dropped on, so the order of these calls can be compared. One target takes items and the
 * other refuses them.
 */
#include "home/DragSource.h"

#include "CoreFixture.h"
#include "home/HomeAppUtil.h"

namespace orvanta {
namespace {

// A container as small as one can be.
struct Tray {
  LayerRef layer;
  DragSource drag;

  void OnOver(LayerRef item, LayerRef target, float x, float y) { drag.Over(layer, item, target, x, y); }
  void OnEnd(LayerRef item, LayerRef target, float x, float y) {
    // End follows even when the item has just been deleted, and then gets a LayerRef that tests
    // false; the "end" note still comes.
    if (drag.Drop(layer, item, target, x, y) == DropOperation::kDelete) item.Delete();
    drag.End(layer, item, x, y);
  }
};

class Dragging : public CoreFixture {
 protected:
  Dragging() {
    RegisterHandler(engine, "Over", &Tray::OnOver);
    RegisterHandler(engine, "End", &Tray::OnEnd);
    RegisterHandler(engine, "Lift",
                    [](const LayerRef& item, float x, float y) { DragSource::PickUp(item, item, x, y); });
    WriteScene("theme/screen.qvf", R"(
      <layer name="Shelf" size="100 100" position="-150 200" canDrop="true"/>
      <layer name="Bin" size="100 100" position="150 200" canDrop="true"/>
      <layer name="Tray" size="400 100">
        <on message="ON_DDROP_OVER" handler="Over"/><on message="ON_DDROP_END" handler="End"/>
        <layer name="Item" size="60 60" scale="0.8 0.8 1"><on message="ON_LONG_PRESS" handler="Lift"/></layer>
      </layer>)");
    // The layers found below exist only once the main scene has loaded the theme's screen.
    Start();
    item = Find("Item");
    item.Attach(HomeItem{"12", ITEM_SHORTCUT, "app"});
    Find("Tray").Attach(Tray{Find("Tray")});
    MakeTarget("Shelf", false);
    MakeTarget("Bin", true);
    home->events.OnHomeItemEndDrag.RegisterEventHandler(home->mainPage, [this] { AddNote("end"); });
  }

  void MakeTarget(const std::string& name, bool takes) {
    AttachDropTarget(Find(name), {.leave = [=, this](const DragEventArgs&) { AddNote("leave " + name); },
                                  .drop =
                                      [=, this](DragEventArgs& args) {
                                        AddNote("drop " + args.itemID + " " + args.appID + " on " + name);
                                        // Set even by the target that refuses, so a refused item
                                        // that survives shows that the returned value decides.
                                        args.operation = DropOperation::kDelete;
                                        return takes;
                                      }});
  }
  void DragTo(const std::string& name) {
    // The first call of a test lifts the item; later ones carry on with the same touch.
    if (!engine.IsTouching()) Hold(CenterOf(item));
    MoveTo(CenterOf(Find(name)), 100);
  }

  LayerRef item;
};

TEST_F(Dragging, TargetsAreLeftInTurnAndTheLastGetsTheDrop) {
  DragTo("Shelf");
  DragTo("Bin");
  Up();
  // Bin has no "leave" line: a target that gets the drop isn't left as well.
  EXPECT_EQ(TakeNotes(), (Lines{"leave Shelf", "drop 12 app on Bin", "end"}));
  EXPECT_FALSE(item);
}

TEST_F(Dragging, ARefusedItemSettlesAtItsOldScale) {
  // Counted before the drag, so the check at the end shows that lifting and settling leave no
  // animation behind.
  const int animations = engine.GetStats().animations;
  DragTo("Shelf");
  Wait(400);
  EXPECT_FLOAT_EQ(item.GetScale().x, 1.1f);
  Up();
  Settle();
  EXPECT_FLOAT_EQ(item.GetScale().x, 0.8f);
  EXPECT_EQ(engine.GetStats().animations, animations);
  EXPECT_EQ(TakeRequests(), Lines{"Android_Vibrate 20"});
}

TEST_F(Dragging, ATargetIsLeftWhenTheItemGoesUnderTheFinger) {
  DragTo("Bin");
  // With the item gone, Up finds nothing to drop: Bin is left instead, and the drag still ends.
  item.Delete();
  Up();
  EXPECT_EQ(TakeNotes(), (Lines{"leave Bin", "end"}));
}

TEST_F(Dragging, AnItemStaysUnderTheFingerWhenItsContainerSlidesAway) {
  home->events.OnHomeItemBeginDrag.RegisterEventHandler(home->mainPage,
                                                        [this] { Find("Tray").SetPosition(0, -300, 0); });
  Hold({240, 400});
  EXPECT_EQ(Find("Tray").GetPosition().y, -300);
  // The tray has moved by 300 but the item is still at the finger's 400, so picking up makes up
  // for the container's move.
  EXPECT_NEAR(CenterOf(item).y, 400, 0.01);
}

}  // namespace
}  // namespace orvanta
