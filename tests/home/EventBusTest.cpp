/*
 * Registers handlers on the events of the home application, broadcasts, and compares the notes
 * they leave. The tests cover handlers that throw, that vanish during a broadcast, and that return
 * a result, and the removal of the handlers of a whole scene. Each handler belongs to a layer,
 * which is how it is found again.
 */
#include <stdexcept>

#include "CoreFixture.h"

namespace orvanta {
namespace {

class EventBus : public CoreFixture {
 protected:
  EventBus() { Start(); }

  // The percent sign shows that the message reaches the log as it is and isn't read as a format.
  static int Fail() { throw std::runtime_error("100%s broken"); }
  int TakeFailures() { return TakeLog("Error occurred while executing event handler - 100%s broken"); }

  HomeApplicationEvents& events = home->events;
};

TEST_F(EventBus, HandlersRunInOrderPastFailuresAndThoseThatWereDropped) {
  const LayerRef first = home->inlineScreen, dropped = home->inlineFolder, deleted = home->inlineDrawer;
  // Changes the list while it is being walked. The nested broadcast of 4 runs to its end first, so
  // "last 4" comes before "last 3", and Fail is hit in both, which makes two failures. Neither the
  // dropped nor the deleted handler runs.
  events.OnKeyDown.RegisterEventHandler(first, [&](int key) {
    AddNote("first " + std::to_string(key));
    events.OnKeyDown.UnregisterEventHandler(first);
    events.OnKeyDown.UnregisterEventHandler(dropped);
    deleted.Delete();
    events.OnKeyDown.BroadcastEvent(key + 1);
  });
  events.OnKeyDown.RegisterEventHandler(dropped, [&] { AddNote("dropped"); });
  events.OnKeyDown.RegisterEventHandler(deleted, [&] { AddNote("deleted"); });
  events.OnKeyDown.RegisterEventHandler(home->mainPage, Fail);
  Note(events.OnKeyDown, "last");

  events.OnKeyDown.BroadcastEvent(3);
  EXPECT_EQ(TakeNotes(), (Lines{"first 3", "last 4", "last 3"}));
  EXPECT_EQ(TakeFailures(), 2);
  EXPECT_EQ(events.CountHandlers(), 2);

  // A layer that is gone can't own a handler, and neither can an empty LayerRef.
  EXPECT_FALSE(events.OnKeyDown.RegisterEventHandler(deleted, [] {}));
  EXPECT_EQ(TakeLog("Error: cannot register event handler."), 1);
  EXPECT_FALSE(events.OnKeyDown.RegisterEventHandler(LayerRef(), [] {}));
}

TEST_F(EventBus, ACheckAsksEveryoneAndAResultTheFirstWhoDoesNotFail) {
  EXPECT_FALSE(home->Android_OnFolderCreated(1, "7"));
  for (bool placed : {false, true, false}) {
    events.OnFolderCreated.RegisterEventHandler(home->mainPage, [=, this](int, const std::string& id) {
      AddNote(id);
      return placed;
    });
  }
  // One true is enough, yet the third handler is asked after it: three notes.
  EXPECT_TRUE(home->Android_OnFolderCreated(1, "7"));
  EXPECT_EQ(TakeNotes(), (Lines{"7", "7", "7"}));

  events.RequestItemPosition.RegisterEventHandler(home->mainPage, Fail);
  events.RequestItemPosition.RegisterEventHandler(home->mainPage, [](int desk) { return desk == 2; });
  events.RequestItemPosition.RegisterEventHandler(home->mainPage, [] { return 1; });
  // Fail is passed over, and the next handler's false becomes 0. The last handler would give 1, so
  // it wasn't asked.
  EXPECT_EQ(home->Agent_RequestItemPosition(1, 80, 80), 0);
  EXPECT_EQ(home->Agent_RequestItemPosition(2, 80, 80), 1);
  EXPECT_EQ(TakeFailures(), 2);
}

TEST_F(EventBus, RemovalTakesAScenesTreeAndSparesItsTwin) {
  WriteScene("root/inner.qvf", R"(<Listener name="inner"/>)");
  WriteScene("root/twin.qvf", R"(<Listener name="outer"/><Inline InlineURL="inner.qvf"/>)");
  home->inlineScreen.SetInlineURL("/twin.qvf");
  home->inlineDrawer.SetInlineURL("/twin.qvf");
  // Both trees come from the same file; the new name tells the outer listeners apart.
  home->inlineDrawer.GetInlineCurrentPage().FindLayer("outer").SetName("twin");

  // Takes the listener in the nested inline too: the one "inner" note left is the drawer's.
  home->UnregisterHomeEventHandlers(home->inlineScreen);
  PressKey(KEY_HOME);
  EXPECT_EQ(TakeNotes(), (Lines{"twin 3", "inner 3"}));
}

}  // namespace
}  // namespace orvanta
