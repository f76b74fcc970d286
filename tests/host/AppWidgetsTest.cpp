/*
 * Drives widgets through the host's calls and checks the views, stored objects and prompts that
 * come of it. AppWidgetsTest answers the host's desk events itself, so its tests decide where a
 * widget is placed, while AppWidgetsOnDesks adds no handlers and works on the fixture's started
 * home. Both let the home settle after an action before they look at the result.
 */
#include "HostFixture.h"

namespace orvanta {
namespace {

constexpr const char* kCalendar = "org.orvanta.widget.calendar";

// Plays desk 2.
class AppWidgetsTest : public HostFixture {
 protected:
  void SetUp() override {
    StartBareHome();
    On(events().RequestItemPosition, [] { return 1; });
    On(events().OnCreateWidget, [this](int desk, const std::string& id, const std::string& item) {
      creations.push_back(desk);
      // An empty item means that nothing is stored for the widget yet. One created with an item
      // already has its place and must not get a second.
      if (item.empty()) PutOnDesk(desk, 1, 1, ITEM_WIDGET, id);
      // A new view starts at x 480 and only UpdateWidgetPosition brings it to 0, so a view found
      // at {0, 100} shows that the host asked for the update.
      host().Android_SetWidgetPosition(id, desk, 480, 100, -1, -1);
    });
    On(events().UpdateWidgetPosition, [this](int desk, const std::string& id) {
      host().Android_SetWidgetPosition(id, desk, 0, 100, -1, -1);
    });
    ShowDesk(2);
  }
  void ShowDesk(int desk) {
    host().Agent_SetCurrentDeskID(desk);
    Settle();
  }
  void TapWidget(const std::string& id, float x) {
    host().Android_OnWidgetEvent(id, 2, x, 60);
    Settle();
  }

  std::vector<int> creations;
};

TEST_F(AppWidgetsTest, AViewShowsWhereItsDeskSaysWhileThatDeskRestsInFront) {
  const LayerRef view = Find("WidgetView_" + host().additions.AddWidget(kCalendar));
  Settle();
  EXPECT_TRUE(view.IsShown());
  EXPECT_EQ(view.GetPosition().xy(), (Vec2{0, 100}));
  events().OnScreenMoveStart.BroadcastEvent({}, 2, 3);
  Settle();
  EXPECT_FALSE(view.IsShown());
  events().OnScreenMoveEnd.BroadcastEvent({}, 1, 3);
  // The view belongs to desk 2, so it stays hidden when desk 1 comes to rest.
  ShowDesk(1);
  EXPECT_FALSE(view.IsShown());
}

TEST_F(AppWidgetsTest, TapsAreRememberedAndAStoredWidgetComesBackUnderItsDesksNumber) {
  const std::string id = host().additions.AddWidget("org.orvanta.widget.counter");
  // Three taps at 200 and one at 20 leave a count of 2: three up, one down.
  for (float x : {200.0f, 200.0f, 200.0f, 20.0f}) TapWidget(id, x);
  host().Agent_DoCreateWidget(5, id, "item");  // by a desk that is deleted before the answer
  host().Agent_PostHomeMessage(5, "0", 0);
  // The handler hears 2 for this 22 and nothing for desk 5, so the list holds AddWidget's 2 and
  // this one.
  host().Agent_DoCreateWidget(22, id, "item");
  Settle();
  EXPECT_THAT(creations, testing::ElementsAre(2, 2));
  EXPECT_EQ(Find("Count").GetText(), "2");
}

using AppWidgetsOnDesks = HostFixture;

TEST_F(AppWidgetsOnDesks, TheCalendarUnfoldsWhereThereIsRoomAndOtherwiseStaysAsItWas) {
  const std::string id = profile().objects.Add({.type = ITEM_WIDGET, .target = kCalendar});
  PutOnDesk(1, 1, 1, ITEM_WIDGET, id);
  // Row 2 stays free, which is the room that the first tap needs to grow from 128 to 288.
  PutOnDesk(1, 1, 3, ITEM_APP, APP_ID_PHONE);
  StartHome();
  const auto heightAfterTap = [&] {
    Tap(CenterOf(Find("WidgetView_" + id)));
    Settle();
    EXPECT_TRUE(Find("WidgetView_" + id).IsShown());
    return Find("WidgetView_" + id).GetHeight();
  };
  EXPECT_EQ(heightAfterTap(), 288);
  EXPECT_EQ(heightAfterTap(), 128);

  PutOnDesk(1, 1, 2, ITEM_APP, APP_ID_MESSAGE);
  Signal(AGENT_THEME_APPLIED);
  EXPECT_EQ(heightAfterTap(), 128);
  EXPECT_THAT(ShownToast(), testing::HasSubstr("no more room"));
  EXPECT_EQ(profile().items.CountShowing(id), 1);
}

TEST_F(AppWidgetsOnDesks, OpeningTheMenuUnderTheFingerIsNoTap) {
  StartHome();
  const std::string id = host().additions.AddWidget("org.orvanta.widget.counter");
  Settle();
  Down(CenterOf(Find("WidgetView_" + id)));
  PressKey(KEY_MENU);
  Up();
  Settle();
  // A tap would have left its count in the object's name.
  EXPECT_EQ(profile().objects.Find(id)->name, "");
}

TEST_F(AppWidgetsOnDesks, AViewFollowsTheFingerAndEndsInTheMiddleOfItsCells) {
  StartHome();
  const LayerRef view = Find("WidgetView_" + host().additions.AddWidget("org.orvanta.widget.counter"));
  Settle();
  Hold(CenterOf(view));
  MoveTo({335, 580}, 200);
  EXPECT_LT((CenterOf(view) - Vec2{335, 580}).Length(), 1);
  Up();
  Settle();
  // The finger let go at {335, 580}, so the view has moved on by itself to the middle of its
  // cells.
  EXPECT_LT((CenterOf(view) - Vec2{360, 603}).Length(), 1);
  EXPECT_EQ(PromptTitle(), "");
}

}  // namespace
}  // namespace orvanta
