#include "folders/FolderDeskFixture.h"

namespace orvanta {
namespace {

class IconListViewTest : public FolderDeskFixture {
 protected:
  void StartOpen(const Texts& apps) {
    folder = StoreFolder("Things", apps);
    Start();
    Open(folder);
  }
  LayerRef View() { return Part(folder, "IconListView"); }

  std::string folder;
};

TEST_F(IconListViewTest, IconsAreReorderedByTheCellTheyAreDroppedOn) {
  StartOpen({"mail", "maps", "notes"});
  const Vec2 first = CenterOf(Icon("mail")), second = CenterOf(Icon("maps")), third = CenterOf(Icon("notes"));

  Carry(first, third + (second - first));  // an empty cell counts as the end
  EXPECT_EQ(Contents(folder), Apps({"maps", "notes", "mail"}));
  EXPECT_EQ(CenterOf(Icon("maps")), first);
  EXPECT_EQ(CenterOf(Icon("mail")), third);

  Carry(third, first - Vec2{0, 100});  // the margin above the grid counts as its first row
  EXPECT_EQ(Contents(folder), Apps({"mail", "maps", "notes"}));

  Carry(second, AddBar() + Vec2{-150, 45});  // nothing takes it there
  EXPECT_EQ(Contents(folder), Apps({"mail", "maps", "notes"}));
  EXPECT_EQ(CenterOf(Icon("maps")), second);
  EXPECT_TRUE(TakeRequests("Android_ExecuteApp").empty());
}

TEST_F(IconListViewTest, GrowsAndShrinksByRowsAsIconsComeAndGo) {
  StoreOnDesk("music", 2, 4);
  StartOpen({"mail", "maps", "notes", "books"});
  const float bottom = BottomOf(FolderLayer(folder));
  EXPECT_EQ(FolderLayer(folder).GetHeight(), 210);

  Carry(CenterOf(Icon("music")), CenterOf(View()));
  EXPECT_EQ(Contents(folder), Apps({"mail", "maps", "notes", "books", "music"}));
  EXPECT_TRUE(Refs(Store::kDesk, "1").empty());
  EXPECT_EQ(FolderLayer(folder).GetHeight(), 360);
  EXPECT_EQ(BottomOf(FolderLayer(folder)), bottom);
  EXPECT_EQ(CenterOf(Icon("music")) - CenterOf(Icon("mail")), (Vec2{0, 150}));

  Carry(CenterOf(Icon("maps")), {300, 200});
  EXPECT_EQ(Contents(folder), Apps({"mail", "notes", "books", "music"}));
  EXPECT_EQ(Refs(Store::kDesk, "1"), Apps({"maps"}));
  EXPECT_EQ(FolderLayer(folder).GetHeight(), 210);
  EXPECT_EQ(BottomOf(FolderLayer(folder)), bottom);
}

TEST_F(IconListViewTest, WhatItCannotTakeStaysAtItsSource) {
  StoreOnDesk("music", 2, 4);
  PutOnDesk(1, 3, 4, ITEM_FOLDER, profile().objects.Add({.type = ITEM_FOLDER, .name = "Tools"}));
  folder = StoreFolder("Full", Texts(12, "mail"));
  const std::string empty = StoreFolder("Empty");
  Start();
  const Vec2 music = CenterOf(Icon("music"));

  Carry(music, BarOf(folder));
  EXPECT_EQ(TakeRequests("Android_ShowToast"),
            (std::vector<HostRequest>{{"Android_ShowToast", {"toast_folder_is_full"}}}));
  EXPECT_EQ(Contents(folder).size(), 12u);
  EXPECT_EQ(CenterOf(Icon("music")), music);

  Carry(music + Vec2{120, 0}, BarOf(empty));
  EXPECT_TRUE(Contents(empty).empty());
  EXPECT_EQ(Refs(Store::kDesk, "1").size(), 2u);
}

TEST_F(IconListViewTest, ARemovedAppLeavesEveryFolderEvenFromUnderTheFinger) {
  const std::string other = StoreFolder("Other", {"games"});
  StoreOnDesk("music", 2, 4);
  StartOpen({"games", "maps", "games"});
  const LayerRef held = View().GetLayer(0);
  const Vec2 first = CenterOf(held);

  Hold(first);
  MoveTo(CenterOf(Find("AddBarLayer")), 100);
  Signal(AGENT_PACKAGE_REMOVED, "1\t" + SampleAppID("games"));
  Up();
  Settle();

  EXPECT_FALSE(held);
  EXPECT_EQ(Contents(folder), Apps({"maps"}));
  EXPECT_TRUE(Contents(other).empty());
  EXPECT_EQ(CenterOf(Icon("maps")), first);
  EXPECT_EQ(Find("AddBarLayer").GetScale(), (Vec3{1, 1, 1}));
  Tap(CenterOf(Icon("music")));
  EXPECT_EQ(TakeRequests("Android_ExecuteApp").size(), 1u) << "the drag has ended for the desk too";
}

TEST_F(IconListViewTest, TheQuickMenuDeletesTheEntryButNotItsShortcut) {
  folder = StoreFolder("Things");
  const std::string shortcut =
      profile().objects.Add({.type = ITEM_SHORTCUT, .name = "Write", .target = SampleAppID("mail")});
  profile().items.Append(Store::kExtra, folder, ITEM_SHORTCUT, shortcut);
  Start();
  Open(folder);

  Hold(CenterOf(View().GetLayer(0)));
  Up();
  Settle();
  EXPECT_FALSE(prompts().Current()) << "the list's context menu is for empty places";
  Tap(CenterOf(Find("edit_delete")));

  EXPECT_TRUE(Contents(folder).empty());
  EXPECT_EQ(View().GetLayerCount(), 0);
  EXPECT_TRUE(profile().objects.Find(shortcut));
}

}  // namespace
}  // namespace orvanta
