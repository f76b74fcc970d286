#include "HostFixture.h"

namespace orvanta {
namespace {

constexpr const char* kCalendar = "org.orvanta.widget.calendar";

// Plays desk 2, which has room until it is told otherwise.
class AppWidgetsTest : public HostFixture {
 protected:
  void SetUp() override {
    StartBareHome();
    On(events().RequestItemPosition, [this] { return hasRoom ? 1 : 0; });
    On(events().OnWidgetSizeChanged, [this] { ++resizes; });
    On(events().OnCreateWidget, [this](int desk, const std::string& id, const std::string& item) {
      creations.push_back(desk);
      if (item.empty()) PutOnDesk(desk, 1, 1, ITEM_WIDGET, id);
      host().Android_SetWidgetPosition(id, desk, 480, 100, -1, -1);
    });
    On(events().UpdateWidgetPosition,
       [this](int desk, const std::string& id) { host().Android_SetWidgetPosition(id, desk, 0, 100, -1, -1); });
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

  bool hasRoom = true;
  int resizes = 0;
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
  ShowDesk(1);
  EXPECT_FALSE(view.IsShown());
}

TEST_F(AppWidgetsTest, TapsAreRememberedAndAStoredWidgetComesBackUnderItsDesksNumber) {
  const std::string id = host().additions.AddWidget("org.orvanta.widget.counter");
  for (float x : {200.0f, 200.0f, 200.0f, 20.0f}) TapWidget(id, x);
  host().Agent_DoCreateWidget(5, id, "item");  // by a desk that is deleted before the answer
  host().Agent_PostHomeMessage(5, "0", 0);
  host().Agent_DoCreateWidget(22, id, "item");
  Settle();
  EXPECT_THAT(creations, testing::ElementsAre(2, 2));
  EXPECT_EQ(Find("Count").GetText(), "2");
}

TEST_F(AppWidgetsTest, AWidgetGrowsOnlyWhereThereIsRoom) {
  const std::string id = host().additions.AddWidget(kCalendar);
  const float folded = host().Android_GetWidgetSize(id).height;
  hasRoom = false;
  EXPECT_EQ(host().additions.AddWidget(kCalendar), "");
  TapWidget(id, 100);
  EXPECT_EQ(resizes, 0);
  hasRoom = true;
  TapWidget(id, 100);
  EXPECT_EQ(resizes, 1);
  EXPECT_GT(host().Android_GetWidgetSize(id).height, folded);
}

}  // namespace
}  // namespace orvanta
