/*
 * Drives the host's menus and prompts as a user would, by keys, long presses and picked labels,
 * over a bare theme. Handlers registered on the home's events stand in for the theme and record
 * what the host sends. The tests then compare those records with what the host and the profile
 * have stored.
 */
#include <filesystem>

#include "HostFixture.h"
#include "engine/Encoding.h"
#include "host/apps/SampleApps.h"

namespace orvanta {
namespace {

using testing::ElementsAre;
using MenusTest = HostFixture;

TEST_F(MenusTest, SettingsStoreEachValueAndSendItsSignal) {
  StartBareHome();
  std::vector<int> signals;
  On(events().OnSettingChanged, [&](int signal) { signals.push_back(signal); });
  PressKey(KEY_MENU);
  // After a value is picked the settings list is open again, so one chain of labels sets three
  // values. The last label opens a text prompt instead, which the next line answers.
  Choose({"Settings", "Desks", "5", "Default desk", "5", "Dock side", "Right", "Weather service"});
  EXPECT_TRUE(prompts().Answer(" localhost:80 "));
  // One signal for each setting, in the order they were set; the first two share theirs.
  EXPECT_THAT(signals, ElementsAre(45, 45, 46, 42));
  EXPECT_EQ(host().Android_GetOptionValue("common:DefaultDesk"), "5");
  EXPECT_EQ(host().Android_GetOptionValue("common:DockbarDockPosition"), "1");
  EXPECT_EQ(host().Android_GetOptionValue("weather:Endpoint"), "localhost:80");

  Choose({"Page dots"});
  PressKey(KEY_BACK);
  EXPECT_EQ(PromptTitle(), "Settings");
  PressKey(KEY_HOME);
  EXPECT_EQ(PromptTitle(), "");
}

TEST_F(MenusTest, TheOptionMenuFollowsTheGroupAndRemembersTheSortOrder) {
  StartBareHome();
  // Set before the key is pressed, as the menu's rows depend on the group.
  host().Agent_SetOptionMenuVisible(OPTIONMENU_GROUP_LAUNCHER_SORTBYPOSITION);
  PressKey(KEY_MENU);
  // A label that is not offered is refused and leaves the list open for the next choice.
  EXPECT_FALSE(prompts().Choose("Sort by name"));
  Choose({"Custom order"});
  EXPECT_EQ(home().appListSortKind, SORT_BY_INDEX);
  EXPECT_EQ(profile().Option(OPTION_ICON_SORT_KIND), "1");
  PressKey(KEY_MENU);
  Choose({"Sort by name"});
  EXPECT_EQ(profile().Option(OPTION_ICON_SORT_KIND), "0");
}

TEST_F(MenusTest, AThemeFolderStaysOnTheThemeListOnceAnotherIsChosen) {
  StartBareHome();
  const std::string folder = files.path() + "/bare";
  // Leaves the theme list open, so that the Choose after it picks from that same list.
  const auto ticked = [&] {
    PressKey(KEY_MENU);
    Choose({"Theme"});
    Texts rows;
    for (const Choice& choice : prompts().Current()->choices) {
      if (choice.label == "bare") {
        EXPECT_EQ(choice.detail, folder);
      }
      if (choice.current) rows.push_back(choice.label);
    }
    return rows;
  };
  EXPECT_THAT(ticked(), ElementsAre("bare"));
  Choose({"paged"});
  EXPECT_THAT(ticked(), ElementsAre("paged"));
  Choose({"bare"});
  EXPECT_EQ(host().settings.Theme(), folder);
  EXPECT_THAT(ticked(), ElementsAre("bare"));

  // Gone, it is not offered; back, it is.
  PressKey(KEY_HOME);
  std::filesystem::rename(folder, folder + ".away");
  // The stored choice outlives the missing folder: classic is ticked meanwhile, and bare again
  // once it is back, without being chosen anew.
  EXPECT_THAT(ticked(), ElementsAre("classic"));
  EXPECT_FALSE(prompts().Choose("bare"));
  PressKey(KEY_HOME);
  std::filesystem::rename(folder + ".away", folder);
  EXPECT_THAT(ticked(), ElementsAre("bare"));
}

TEST_F(MenusTest, ALongPressOnAnEmptyPlaceAddsAndWhatIsRefusedLeavesNoTrace) {
  StartBareHome();
  std::string offered;
  bool hasRoom = false;
  // The comma keeps the id first and then answers hasRoom, so the id is known even when the
  // shortcut is refused.
  On(events().OnShortcutCreated, [&](const std::string& id) { return offered = id, hasRoom; });
  for (bool room : {false, true}) {
    hasRoom = room;
    Hold({240, 400});
    Up();
    Choose({"Shortcut", "Messages"});
    EXPECT_EQ(profile().objects.Find(offered).has_value(), room);
  }
  // The id is from the second pass, the one that was accepted.
  EXPECT_EQ(host().Android_GetAppName(offered), "Messages");
  EXPECT_EQ(host().Agent_GetMissedContentType(offered), kMissedMessages);

  host().Agent_SetOptionMenuVisible(OPTIONMENU_GROUP_LAUNCHER_DRAWER_TYPE);
  Hold({240, 400});
  EXPECT_EQ(PromptTitle(), "");
}

TEST_F(MenusTest, ATextPromptKeepsItsLimitsAndACancelledOneSendsNothing) {
  StartBareHome();
  std::vector<std::pair<int, std::string>> answers;
  On(events().OnTextInputed, [&](int id, const std::string& text) { answers.emplace_back(id, text); });
  host().Android_InputText("Title", "", 1, 3);
  PressKey(KEY_BACK);
  const int id = host().Android_InputText("Title", "", 1, 3);
  EXPECT_FALSE(prompts().Answer("  "));
  // Four characters go in: the tab turns into a space and the fourth is cut by the limit of 3. The
  // limit counts characters, not bytes, as the result is longer than 3 bytes in either encoding.
  EXPECT_TRUE(prompts().Answer("가\t나다"));
  // Only the second prompt's id appears, so the cancelled one sent nothing.
  EXPECT_THAT(answers, ElementsAre(std::pair(id, Utf8ToCp949("가 나"))));
}

TEST_F(MenusTest, AFolderIsRenamedAndGivenAnIconUnlessItWasDeletedMeanwhile) {
  StartBareHome();
  const std::string folder = profile().objects.Add({.type = ITEM_FOLDER, .name = "Old"});
  Texts names;
  On(events().OnFolderNameChanged,
     [&](const std::string&, const std::string& name) { names.push_back(name); });
  host().Android_EditFolderName(folder);
  prompts().Answer("새 이름");
  EXPECT_EQ(host().Android_GetFolderName(folder), Utf8ToCp949("새 이름"));
  host().Agent_ShowIconSetting(folder);
  Choose({"Games"});
  EXPECT_EQ(host().Android_GetFolderIcon(folder, 0), BundledIcon("games"));

  // Gives the folder an item, so that the empty list after the deletion means something.
  host().Android_AddFolderItem(folder, ITEM_APP, "a");
  host().Android_EditFolderName(folder);
  // The rename prompt is still open here, so its answer comes for a folder that no longer exists
  // and must neither send an event nor bring it back.
  host().Android_DeleteFolder(folder);
  prompts().Answer("Too late");
  EXPECT_THAT(names, ElementsAre(Utf8ToCp949("새 이름")));
  EXPECT_EQ(host().Android_GetFolderItems(folder), "");
  EXPECT_EQ(host().Android_AddFolderItem(folder, ITEM_APP, "a"), "");
}

}  // namespace
}  // namespace orvanta
