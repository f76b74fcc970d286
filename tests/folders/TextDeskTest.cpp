#include "folders/TextDesk.h"

#include <gmock/gmock.h>

#include <algorithm>

#include "desk/DeskController.h"
#include "home/HomeAppUtil.h"
#include "host/apps/SampleApps.h"
#include "support/HomeFixture.h"

namespace orvanta {
namespace {

using Texts = std::vector<std::string>;

// The list runs from y = 220 down to -300. The gaps above the templates are 10, 20 and 5.
constexpr char kTemplates[] = R"(
  <layer name="Plain" size="100 50" position="30 185" fontSize="20" textOffset="4 0"/>
  <layer name="AutoSize_Indexed_Right" size="200 100" position="0 90">
    <layer name="AppName" size="160 40" position="10 0" fontSize="20"/>
  </layer>
  <layer name="Center" size="300 150" position="70 -40"><layer name="AppName" size="300 40"/></layer>
  <layer name="End" visible="false"/>
  <layer name="Spare" size="10 10"/>)";

// A theme whose desk 1 is a text desk, beside an ordinary desk 2.
class TextDeskTest : public HomeFixture {
 protected:
  void StoreApps(const Texts& keys) {
    for (const std::string& key : keys) StoreEntry(ITEM_APP, SampleAppID(key));
  }
  std::string StoreEntry(int type, const std::string& ref) {
    return profile().items.Append(Store::kExtra, TextDesk::CONTAINER_TEXT_DESK, type, ref);
  }
  void Start(const std::string& arguments = "", const std::string& templates = kTemplates) {
    const std::string module = "theme/modules/com.orvanta.desk.texthome/";
    files.Write("theme/screen.qvf", R"(<scene name="screen" size="480 800"><page name="Main">
      <include src="/Themes/pieces/desks.qvf"/></page></scene>)");
    files.Write(module + "clock.qvf", R"(<scene name="own" size="200 80"><page name="Main">
      <layer name="OwnClock" size="200 80"/></page></scene>)");
    files.Write(module + "textdesk.qvf",
                R"(<scene name="textdesk" size="480 800"><page name="Main">
      <layer name="ItemsLayer" size="400 600"/><layer name="IconTemplates" size="400 600">)" +
                    templates + R"(</layer><call function="TextDesk.Create" )" + arguments +
                    "/></page></scene>");
    StartHome(files.path() + "/theme");
  }

  DeskController& Controller() { return *home().deskController.As<DeskController>(); }
  LayerRef ItemsLayer() {
    return Controller().GetDeskByIndex(1).GetInlineCurrentPage().FindLayer("ItemsLayer");
  }
  LayerRef Entry(const std::string& ref) {
    return HomeAppUtil::FindItemLayersByAppID(ItemsLayer(), ref).at(0);
  }
  LayerRef App(const std::string& key) { return Entry(SampleAppID(key)); }
  // From the top, each as its template and its text.
  Texts Lines() {
    std::vector<LayerRef> layers = ItemsLayer().GetLayers();
    HomeAppUtil::SortLayersByYPos(layers);
    Texts lines;
    for (const LayerRef& layer : layers)
      lines.push_back(layer.GetName().substr(0, 4) + ":" + layer.GetText() + layer.GetLayer(0).GetText());
    return lines;
  }
  Texts Stored() { return Refs(Store::kExtra, TextDesk::CONTAINER_TEXT_DESK); }
  static Texts Apps(Texts keys) {
    for (std::string& key : keys) key = SampleAppID(key);
    return keys;
  }

  // By way of the screen's edge, until the other desk shows.
  void CarryToOtherDesk(Vec2 from, Vec2 to) {
    const int desk = Controller().CurrentDeskIndex;
    Hold(from);
    MoveTo({desk == 1 ? 475.0f : 5.0f, 400}, 100);
    for (int frame = 0; frame < 300 && Controller().CurrentDeskIndex == desk; ++frame) RunFrames();
    MoveTo(to, 50);
    Wait(600);
    Up();
    Settle();
  }
  void CarryFromDesk2(const std::string& ref, Vec2 to) {
    Controller().MoveToDesk(2);
    Settle();
    CarryToOtherDesk(CenterOf(HomeAppUtil::FindItemLayersByAppID(Controller().GetDeskByIndex(2), ref).at(0)),
                     to);
  }
  Texts Toasts() {
    Texts keys;
    for (const HostRequest& toast : TakeRequests("Android_ShowToast"))
      keys.push_back(std::get<std::string>(toast.arguments[0]));
    return keys;
  }
};

TEST_F(TextDeskTest, LinesTakeTheTemplatesInTurnAndAreSizedByTheirTexts) {
  StoreApps({"mail"});
  StoreEntry(ITEM_EXT_WIDGET, WIDGET_ID_CLOCK);
  StoreEntry(ITEM_FOLDER, "of no use here");
  StoreApps({"maps", "notes", "radio"});
  Start();
  EXPECT_EQ(Lines(), (Texts{"Plai:Mail", "com.:", "Auto:3. Maps", "Cent:Notes", "Plai:Radio"}));
  EXPECT_TRUE(Entry(WIDGET_ID_CLOCK).GetInlineCurrentPage().FindLayer("OwnClock"));

  // Characters are 10 wide and 22 high here.
  EXPECT_EQ(App("mail").GetWidth(), 40 + 2 * 4);
  EXPECT_NEAR(App("mail").GetHeight(), 22 * 1.2 + 10, 0.01);
  EXPECT_EQ(App("mail").GetPosition().x, -200 + 24);
  EXPECT_EQ(App("maps").GetSize(), (Vec2{30 + 70 + 10, 100}));
  EXPECT_EQ(App("maps").GetPosition().x, 200 - 55);
  EXPECT_EQ(App("notes").GetSize(), (Vec2{300, 150}));
  EXPECT_EQ(App("notes").GetPosition().x, 0);
}

TEST_F(TextDeskTest, TheSceneChoosesGapsAndAlignment) {
  const struct {
    const char* arguments;
    float firstX, firstGap, secondGap;
  } cases[] = {
      {"", -176, 0, 0},
      {R"(align="0" vspace="6")", 30, 0, 6},
      {R"(align="2.9" vspace="Custom")", 176, 10, 20},
      {R"(align="17" vspace="wide")", 0, 0, 0},
  };
  for (const auto& [arguments, firstX, firstGap, secondGap] : cases) {
    SCOPED_TRACE(arguments);
    Reopen();
    StoreApps({"mail", "maps"});
    Start(arguments);
    const Box first = Box::Around(App("mail").GetPosition().xy(), App("mail").GetSize());
    EXPECT_EQ(first.Center().x, firstX);
    EXPECT_NEAR(220 - first.max.y, firstGap, 0.01);
    EXPECT_NEAR(first.min.y - (App("maps").GetPosition().y + 50), secondGap, 0.01);
  }
}

TEST_F(TextDeskTest, ATapStartsASwipePagesAndOnlyAnEmptyPlaceAsksForTheAddMenu) {
  StoreApps({"mail", "maps", "notes"});
  Start();
  Swipe(CenterOf(App("maps")), {20, 300});
  Settle();
  EXPECT_EQ(Controller().CurrentDeskIndex, 2);
  EXPECT_EQ(App("maps").GetLayer(0).GetColor(), Color());
  PressKey(KEY_HOME);
  Settle();

  Hold(CenterOf(App("maps")));
  Up();
  Settle();
  EXPECT_TRUE(home().inlineShortcutMenu.IsShown());
  EXPECT_FALSE(prompts().Current());
  PressKey(KEY_BACK);
  Hold({240, 600});
  Up();
  Settle();
  EXPECT_EQ(TakeRequests("Android_ShowContextMenu").size(), 1u);
  PressKey(KEY_BACK);
  Settle();

  Down(CenterOf(App("notes")));
  EXPECT_EQ(App("notes").GetLayer(0).GetColor(), HomeAppUtil::kPressTint);
  Up();
  const std::vector<HostRequest> starts = TakeRequests("Android_ExecuteApp");
  ASSERT_EQ(starts.size(), 1u);
  EXPECT_EQ(starts[0].arguments[0], HostRequest::Argument(SampleAppID("notes")));
}

TEST_F(TextDeskTest, MovingALineRestylesRenumbersAndStoresTheOrder) {
  StoreEntry(ITEM_EXT_WIDGET, WIDGET_ID_CLOCK);
  StoreApps({"mail", "maps", "notes"});
  Start();
  Hold(CenterOf(Entry(WIDGET_ID_CLOCK)));
  EXPECT_FALSE(home().inlineShortcutMenu.IsShown());
  MoveTo({140, 650}, 100);
  Up();
  EXPECT_EQ(Lines(), (Texts{"Plai:Mail", "Auto:2. Maps", "Cent:Notes", "com.:"}));

  // Above the items layer, where nothing takes it.
  Hold(CenterOf(App("notes")));
  MoveTo({240, 60}, 100);
  EXPECT_FALSE(home().inlineShortcutMenu.IsShown());
  Up();
  Settle();
  EXPECT_EQ(Lines(), (Texts{"Plai:Notes", "Auto:2. Mail", "Cent:Maps", "com.:"}));
  EXPECT_EQ(Stored(),
            (Texts{SampleAppID("notes"), SampleAppID("mail"), SampleAppID("maps"), WIDGET_ID_CLOCK}));
  EXPECT_EQ(Entry(WIDGET_ID_CLOCK).GetScale(), (Vec3{1, 1, 1}));
}

TEST_F(TextDeskTest, ItemsArriveAtTheirHeightAndLeaveForADesk) {
  const std::string shortcut =
      profile().objects.Add({.type = ITEM_SHORTCUT, .name = "Mail", .target = SampleAppID("mail")});
  PutOnDesk(2, 2, 2, ITEM_SHORTCUT, shortcut);
  StoreApps({"maps", "notes"});
  StoreEntry(ITEM_EXT_WIDGET, WIDGET_ID_CLOCK);
  Start();
  CarryFromDesk2(shortcut, {240, 230});
  EXPECT_EQ(Lines(), (Texts{"Plai:Maps", "Auto:2. Mail", "Cent:Notes", "com.:"}));
  EXPECT_EQ(Stored().at(1), shortcut);
  EXPECT_EQ(Refs(Store::kDesk, "2"), Texts());

  for (const std::string& ref : Texts{WIDGET_ID_CLOCK, shortcut}) {
    PressKey(KEY_HOME);
    Settle();
    CarryToOtherDesk(CenterOf(Entry(ref)), {240, 400});
  }
  EXPECT_EQ(Lines(), (Texts{"Plai:Maps", "Auto:2. Notes"}));
  EXPECT_EQ(Stored(), Apps({"maps", "notes"}));
  EXPECT_EQ(Refs(Store::kDesk, "2"), (Texts{WIDGET_ID_CLOCK, shortcut}));
  EXPECT_TRUE(profile().objects.Find(shortcut));

  CarryFromDesk2(WIDGET_ID_CLOCK, {240, 150});
  EXPECT_EQ(Lines(), (Texts{"com.:", "Plai:Maps", "Auto:3. Notes"}));
  EXPECT_EQ(Refs(Store::kDesk, "2"), Texts{shortcut});
}

// The clock under the text desk would show beside the carried one in a theme without it.
TEST_F(TextDeskTest, AWidgetThatTheHomeHoldsElsewhereIsNotCarriedInAgain) {
  StoreEntry(ITEM_EXT_WIDGET, WIDGET_ID_CLOCK);
  StoreEntry(ITEM_EXT_WIDGET, WIDGET_ID_SEARCH);
  PutOnDesk(1, 1, 1, ITEM_EXT_WIDGET, WIDGET_ID_CLOCK);
  PutOnDesk(2, 1, 1, ITEM_EXT_WIDGET, WIDGET_ID_SEARCH);
  Start();
  CarryToOtherDesk(CenterOf(Entry(WIDGET_ID_CLOCK)), {240, 400});
  CarryFromDesk2(WIDGET_ID_SEARCH, {240, 300});

  std::vector<HostRequest::Argument> toasts;
  for (const HostRequest& toast : TakeRequests("Android_RequestToast")) toasts.push_back(toast.arguments[0]);
  EXPECT_EQ(toasts, (std::vector<HostRequest::Argument>{MSG_CLOCK_EXISTS, MSG_SEARCH_EXISTS}));
  // A refused entry takes the place that its height gives it, as one dropped on nothing.
  EXPECT_THAT(Stored(), testing::UnorderedElementsAre(WIDGET_ID_CLOCK, WIDGET_ID_SEARCH));
  EXPECT_EQ(Refs(Store::kDesk, "1"), Texts{WIDGET_ID_CLOCK});
  EXPECT_EQ(Refs(Store::kDesk, "2"), Texts{WIDGET_ID_SEARCH});
}

TEST_F(TextDeskTest, WhatItCannotShowIsRefusedWithAToastAndStaysWhereItWas) {
  StoreApps({"mail", "maps", "notes", "radio", "video"});
  PutOnDesk(2, 1, 1, ITEM_APP, SampleAppID("games"));
  Start();
  Controller().MoveToDesk(2);
  const std::pair<std::string, const char*> cases[] = {
      {host().additions.AddFolder(), "toast_cannot_add_folder"},
      {host().additions.AddWidget("org.orvanta.widget.counter"), "toast_cannot_add_widget"},
      {SampleAppID("games"), "toast_out_of_space"},
  };
  for (const auto& [ref, toast] : cases) {
    CarryFromDesk2(ref, {240, 300});
    EXPECT_EQ(Toasts(), Texts{toast});
  }
  EXPECT_EQ(Refs(Store::kDesk, "2").size(), 3u);

  EXPECT_EQ(host().additions.AddShortcut(SampleAppID("mail")), "");
  EXPECT_EQ(host().additions.AddFolder(), "");
  EXPECT_EQ(Toasts(), (Texts{"toast_out_of_space", "toast_cannot_add_folder"}));
  EXPECT_EQ(TakeLog("Error: folder is not supported"), 1);
  EXPECT_EQ(Stored().size(), 5u);
}

TEST_F(TextDeskTest, NewThingsGoLastEvenBelowTheScreenAndAWidgetComesOnlyOnce) {
  StoreApps({"mail", "maps"});
  Start(R"(vspace="700")");
  const std::string shortcut = host().additions.AddShortcut(SampleAppID("notes"));
  EXPECT_EQ(host().additions.AddWidget(WIDGET_ID_CLOCK), WIDGET_ID_CLOCK);
  EXPECT_EQ(host().additions.AddWidget(WIDGET_ID_CLOCK), "");
  EXPECT_EQ(TakeRequests("Android_RequestToast").at(0).arguments[0], HostRequest::Argument(MSG_CLOCK_EXISTS));
  EXPECT_EQ(Lines(), (Texts{"Plai:Mail", "Auto:2. Maps", "Cent:Notes", "com.:"}));
  EXPECT_EQ(Stored(), (Texts{SampleAppID("mail"), SampleAppID("maps"), shortcut, WIDGET_ID_CLOCK}));
}

TEST_F(TextDeskTest, RemovalsAndNewNamesReachEveryLine) {
  const std::string shortcut =
      profile().objects.Add({.type = ITEM_SHORTCUT, .name = "Music", .target = SampleAppID("music")});
  StoreEntry(ITEM_SHORTCUT, shortcut);
  StoreApps({"mail", "maps", "mail", "notes"});
  PutOnDesk(2, 1, 1, ITEM_SHORTCUT, shortcut);
  Start();
  Hold(CenterOf(Entry(shortcut)));
  Up();
  Settle();
  Tap(CenterOf(Find("edit_delete")));
  EXPECT_EQ(Lines(), (Texts{"Plai:Mail", "Auto:2. Maps", "Cent:Mail", "Plai:Notes"}));
  EXPECT_EQ(Refs(Store::kDesk, "2"), Texts{shortcut});

  Signal(AGENT_PACKAGE_REMOVED, "1\t" + SampleAppID("mail"));
  EXPECT_EQ(Stored(), Apps({"maps", "notes"}));
  Signal(AGENT_PACKAGE_CHANGED, "1\t" + SampleAppID("notes") + "\tJottings");
  EXPECT_EQ(Lines(), (Texts{"Plai:Maps", "Auto:2. Jottings"}));
  EXPECT_EQ(App("notes").GetPosition().x + App("notes").GetWidth() / 2, 200);
}

TEST_F(TextDeskTest, ADropThatTheStoreRefusesLeavesNoLine) {
  Start();
  profile().db.Write("INSERT INTO nowhere VALUES (1)");
  DragEventArgs drop{.appID = SampleAppID("mail"), .objectType = ITEM_APP};
  EXPECT_FALSE(FindDropTarget(ItemsLayer())->OnDragDrop(drop));
  EXPECT_EQ(Lines(), Texts());
}

TEST_F(TextDeskTest, EntriesThatCannotBeMadeAreSkippedButKept) {
  StoreApps({"mail"});
  for (const char* widget : {"", "no.such.widget", WIDGET_ID_CLOCK}) StoreEntry(ITEM_EXT_WIDGET, widget);
  Start("", "");
  EXPECT_EQ(Lines(), Texts{"com.:"});
  EXPECT_EQ(Stored().size(), 4u);
  for (const char* line : {"template not found.", "Invalid widget id.", "Cannot load widget."})
    EXPECT_EQ(TakeLog(line), 1) << line;
  EXPECT_EQ(host().additions.AddShortcut(SampleAppID("mail")), "");
}

TEST_F(TextDeskTest, ALineStaysInTheHandWhileAppsChangeAndGo) {
  StoreApps({"mail", "maps", "notes", "radio"});
  Start();
  Hold(CenterOf(App("notes")));
  MoveTo({240, 130}, 100);
  const LayerRef held = App("notes");
  const Vec2 place = CenterOf(held);
  Signal(AGENT_PACKAGE_CHANGED, "1\t" + SampleAppID("radio") + "\tWireless");
  EXPECT_EQ(CenterOf(held), place);
  Signal(AGENT_PACKAGE_REMOVED, "1\t" + SampleAppID("mail"));
  ASSERT_EQ(engine.GetDraggingObject(), held);
  Up();
  Settle();
  EXPECT_EQ(Stored(), Apps({"notes", "maps", "radio"}));
  EXPECT_EQ(Lines(), (Texts{"Plai:Notes", "Auto:2. Maps", "Cent:Wireless"}));
}

TEST_F(TextDeskTest, TheBundledOneShowsTheStarterHomeAndLeavesRoomForMore) {
  options.starterHome = true;
  Reopen();
  StartHome("folders");
  EXPECT_EQ(Lines().size(), 6u);
  EXPECT_EQ(Entry(WIDGET_ID_CLOCK).GetInlineScene().GetFolder(), ItemsLayer().GetOwnerScene().GetFolder());
  EXPECT_NE(host().additions.AddShortcut(SampleAppID("notes")), "");
  EXPECT_NE(host().additions.AddWidget(WIDGET_ID_SEARCH), "");
  Tap(CenterOf(Entry(WIDGET_ID_SEARCH)));
  EXPECT_EQ(TakeRequests("Android_ExecuteApp").at(0).arguments[0], HostRequest::Argument(APP_ID_SEARCH));
}

}  // namespace
}  // namespace orvanta
