#include "host/apps/SampleApps.h"
#include "support/HomeFixture.h"

namespace orvanta {
namespace {

using Texts = std::vector<std::string>;

class PopupsFixture : public HomeFixture {
 protected:
  // On desk 1, at the bottom right.
  std::string StoreFolder(const Texts& keys) {
    const std::string id = profile().objects.Add({.type = ITEM_FOLDER, .name = "Tools"});
    PutOnDesk(1, 4, 4, ITEM_FOLDER, id);
    for (const std::string& key : keys)
      profile().items.Append(Store::kFolder, id, ITEM_APP, SampleAppID(key));
    return id;
  }
  std::string StoreApp(const std::string& key, int column, int row) {
    PutOnDesk(1, column, row, ITEM_APP, SampleAppID(key));
    return SampleAppID(key);
  }

  LayerRef OnDesk(const std::string& ref) {
    return home().inlineScreen.GetInlineCurrentPage().FindLayer("App_" + ref);
  }
  LayerRef InFolder(const std::string& name) {
    return home().inlineFolder.GetInlineCurrentPage().FindLayer(name);
  }
  LayerRef Item(const std::string& key) { return InFolder("App_" + SampleAppID(key)); }
  bool FolderShows() { return InFolder("FolderBody").IsShown(); }
  bool MenuShows() { return home().inlineShortcutMenu.IsShown(); }

  void TapOn(const LayerRef& layer) {
    Tap(CenterOf(layer));
    Settle();
  }
  void HoldAndLift(const LayerRef& layer) {
    Hold(CenterOf(layer));
    Up();
    Settle();
  }
};

using FolderTest = PopupsFixture;

TEST_F(FolderTest, ShowsAGridThatScrollsWithoutStartingAnythingAndStartsOnATap) {
  const std::string folder = StoreFolder({"alarm", "books", "browser", "camera", "compass", "files", "games",
                                          "mail", "maps", "music", "notes", "radio", "video"});
  StartHome();
  TapOn(OnDesk(folder));
  EXPECT_EQ(InFolder("CaptionLabel").GetText(), "Tools");
  const Vec2 corner{-InFolder("ItemsListForm").GetWidth() / 2, InFolder("ItemsListForm").GetHeight() / 2};
  EXPECT_EQ(Item("camera").GetPosition().xy(), (corner + Vec2{385, -70}));
  EXPECT_EQ(Item("maps").GetPosition().xy(), (corner + Vec2{55, -350}));
  EXPECT_EQ(Item("maps").FindLayer("AppNameLayer").GetText(), "Maps");

  const Vec2 unscrolled = CenterOf(Item("video"));
  Swipe(CenterOf(Item("maps")), CenterOf(Item("alarm")));
  Settle();
  EXPECT_LT(CenterOf(Item("video")).y, unscrolled.y - 50);
  EXPECT_EQ(Item("maps").FindLayer("AppIconLayer").GetColor(), Color());
  EXPECT_TRUE(TakeRequests("Android_ExecuteApp").empty());

  TapOn(Item("video"));
  EXPECT_EQ(TakeRequests("Android_ExecuteApp").at(0).arguments[0],
            HostRequest::Argument(SampleAppID("video")));
  EXPECT_TRUE(FolderShows());

  home().OpenFolder(folder);
  EXPECT_EQ(InFolder("ItemsListForm").GetLayerCount(), 13);
  EXPECT_EQ(CenterOf(Item("video")), unscrolled);
}

TEST_F(FolderTest, KeepsTouchesFromTheDesksAndClosesByBarKeysAndATapBeside) {
  const std::string folder = StoreFolder({});
  const std::string covered = StoreApp("mail", 2, 3);
  StartHome();
  TapOn(OnDesk(folder));
  const Vec2 place = CenterOf(OnDesk(covered));
  Tap(place);
  HoldAndLift(OnDesk(covered));
  Swipe({440, 400}, {40, 400});
  PressKey(KeyDown_Ok);
  Settle();
  EXPECT_TRUE(FolderShows());
  EXPECT_EQ(TakeRequests(), std::vector<HostRequest>());
  EXPECT_FALSE(prompts().Current());
  EXPECT_EQ(CenterOf(OnDesk(covered)), place);

  const std::function<void()> ways[] = {[&] { TapOn(InFolder("TitleBar")); }, [&] { PressKey(KEY_BACK); },
                                        [&] { PressKey(KEY_HOME); },
                                        [&] {
                                          Tap({240, 60});
                                        }};
  for (const auto& close : ways) {
    home().OpenFolder(folder);
    close();
    EXPECT_FALSE(FolderShows()) << &close - ways;
  }
}

TEST_F(FolderTest, IsRenamedFromItsBarAlsoAfterAThemeLoad) {
  const std::string folder = StoreFolder({"mail"});
  StartHome();
  TapOn(OnDesk(folder));
  Signal(AGENT_THEME_APPLIED);
  HoldAndLift(InFolder("TitleBar"));
  EXPECT_FALSE(FolderShows());
  ASSERT_TRUE(prompts().Answer("Letters"));
  Settle();
  TapOn(OnDesk(folder));
  EXPECT_EQ(InFolder("CaptionLabel").GetText(), "Letters");
  EXPECT_EQ(InFolder("CaptionLabel").GetHeight(), 30);
  EXPECT_TRUE(InFolder("TitleBar").GetTextureFileName().ends_with("normal.png"));

  profile().objects.Rename(folder, "A name that is too long for one line of the bar");
  home().OpenFolder(folder);
  EXPECT_EQ(InFolder("CaptionLabel").GetHeight(), 60);
}

TEST_F(FolderTest, AnItemStaysUnderTheFingerAndLeavesOnlyWhenItIsTaken) {
  const std::string folder = StoreFolder({"mail", "maps"});
  StartHome();
  TapOn(OnDesk(folder));
  const Vec2 place = CenterOf(Item("mail"));
  Hold(place);
  EXPECT_FALSE(FolderShows());
  EXPECT_EQ(engine.GetDraggingObject(), Item("mail"));
  MoveTo(place + Vec2{100, 150}, 100);
  EXPECT_NEAR((CenterOf(Item("mail")) - place - Vec2{100, 150}).Length(), 0, 0.1);
  Up();
  Settle();
  EXPECT_EQ(Refs(Store::kDesk, "1"), (Texts{folder, SampleAppID("mail")}));
  EXPECT_EQ(Refs(Store::kFolder, folder), Texts{SampleAppID("maps")});

  for (int cell = 0; cell < 15; ++cell) {
    if (host().Android_GetItemFromPosition(1, cell % 4 + 1, cell / 4 + 1, 1, 1).empty())
      StoreApp("games", cell % 4 + 1, cell / 4 + 1);
  }
  Signal(AGENT_THEME_APPLIED);
  TapOn(OnDesk(folder));
  Hold(CenterOf(Item("maps")));
  MoveTo({240, 400}, 100);
  Up();
  Settle();
  EXPECT_EQ(Refs(Store::kFolder, folder), Texts{SampleAppID("maps")});
  EXPECT_EQ(Refs(Store::kDesk, "1").size(), 16u);
}

TEST_F(FolderTest, AnUninstalledAppLeavesNoGapEvenFromUnderTheFinger) {
  const std::string folder = StoreFolder({"mail", "maps", "mail", "notes"});
  StartHome();
  TapOn(OnDesk(folder));
  const Vec2 first = CenterOf(Item("mail"));
  host().apps.Uninstall(SampleAppID("mail"));
  Settle();
  EXPECT_EQ(InFolder("ItemsListForm").GetLayerCount(), 2);
  EXPECT_EQ(CenterOf(Item("maps")), first);

  Hold(first);
  MoveTo({240, 400}, 100);
  host().apps.Uninstall(SampleAppID("maps"));
  Settle();
  Up();
  EXPECT_EQ(Refs(Store::kDesk, "1"), Texts{folder});
  TapOn(OnDesk(folder));
  EXPECT_EQ(CenterOf(Item("notes")), first);
}

using ShortcutMenuTest = PopupsFixture;

TEST_F(ShortcutMenuTest, StaysAfterAHoldAndGoesWithADragOrAPressBeside) {
  const std::string mail = StoreApp("mail", 1, 1), maps = StoreApp("maps", 4, 1);
  StartHome();
  HoldAndLift(OnDesk(mail));
  EXPECT_TRUE(MenuShows());
  EXPECT_EQ(Find("app_name").GetText(), "Mail");
  EXPECT_EQ(Find("edit_info").FindLayer("caption").GetText(), "App info");

  Down(CenterOf(OnDesk(maps)));
  EXPECT_FALSE(MenuShows());
  Up();
  EXPECT_TRUE(TakeRequests("Android_ExecuteApp").empty());

  Hold(CenterOf(OnDesk(mail)));
  MoveTo({180, 450}, 100);
  EXPECT_FALSE(MenuShows());
  Up();
  EXPECT_EQ(profile().items.List(Store::kDesk, "1").at(0).x, 2);

  // The host's menu opens in place of it, not over it.
  HoldAndLift(OnDesk(mail));
  PressKey(KEY_MENU);
  EXPECT_FALSE(MenuShows());
  ASSERT_TRUE(prompts().Current());
  EXPECT_EQ(prompts().Current()->title, "Menu");
}

TEST_F(ShortcutMenuTest, EachButtonActsOnTheItemAndClosesTheMenu) {
  const std::string mail = StoreApp("mail", 1, 1);
  StartHome();
  HoldAndLift(OnDesk(mail));
  const ScreenRect icon = *Find("app_icon").GetScreenRect();
  const std::pair<const char*, HostRequest> buttons[] = {
      {"edit_uninstall", {"Android_UninstallPackage", {mail}}},
      {"edit_info", {"Android_DetailPackage", {mail}}},
      {"edit_change", {"Agent_ShowIconSetting", {mail}}},
      {"app_icon",
       {"Android_ExecuteApp",
        {mail, int(icon.left), int(icon.top), int(icon.left + icon.width), int(icon.top + icon.height)}}},
  };
  for (const auto& [name, request] : buttons) {
    TakeRequests();
    TapOn(Find(name));
    EXPECT_EQ(TakeRequests(), std::vector{request});
    EXPECT_FALSE(MenuShows());
    PressKey(KEY_BACK);
    Settle();
    HoldAndLift(OnDesk(mail));
  }

  const LayerRef picture = Find("edit_delete").FindLayer("icon");
  Down(CenterOf(picture));
  EXPECT_EQ(picture.GetTextureFileName(), "shortcutmenu/icon_edit_reset_press.png");
  Up();
  EXPECT_EQ(picture.GetTextureFileName(), "shortcutmenu/icon_edit_reset_non.png");
  EXPECT_EQ(Refs(Store::kDesk, "1"), Texts());
  EXPECT_FALSE(OnDesk(mail));
}

TEST_F(ShortcutMenuTest, WhatDoesNotApplyIsGreyAndDeaf) {
  const std::string folder = StoreFolder({"maps"});
  const std::string orphan = profile().objects.Add({.type = ITEM_SHORTCUT, .name = "Old", .target = "gone"});
  PutOnDesk(1, 1, 1, ITEM_SHORTCUT, orphan);
  const std::string mail = StoreApp("mail", 2, 1);
  StartHome();
  for (const std::string& ref : {orphan, folder}) {
    PressKey(KEY_BACK);
    HoldAndLift(OnDesk(ref));
    TakeRequests();
    for (const char* name : {"edit_uninstall", "edit_info"}) {
      EXPECT_EQ(Find(name).FindLayer("caption").GetTextColor(), (Color{128, 128, 128})) << ref;
      TapOn(Find(name));
    }
    EXPECT_EQ(TakeRequests(), std::vector<HostRequest>()) << ref;
    EXPECT_TRUE(MenuShows());
  }
  TapOn(Find("app_icon"));
  EXPECT_TRUE(FolderShows());

  PressKey(KEY_BACK);
  HoldAndLift(OnDesk(mail));
  EXPECT_EQ(Find("edit_info").FindLayer("icon").GetColor(), Color());
}

TEST_F(ShortcutMenuTest, AClickForAnItemThatIsGoneOnlyCloses) {
  const std::string mail = StoreApp("mail", 1, 1);
  StartHome();
  HoldAndLift(OnDesk(mail));
  host().apps.Uninstall(mail);
  Settle();
  TakeRequests();
  ASSERT_TRUE(MenuShows());
  TapOn(Find("app_icon"));
  EXPECT_EQ(TakeRequests(), std::vector<HostRequest>());
  EXPECT_FALSE(MenuShows());
}

}  // namespace
}  // namespace orvanta
