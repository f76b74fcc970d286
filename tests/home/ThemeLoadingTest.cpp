/*
 * Checks how a theme's files become the home: each part takes the theme's scene or a default, a
 * reload replaces the parts, and a switch to the other home waits for a frame. A SceneRef kept
 * across a reload turns false once its scene is gone, which tells replacement from survival.
 * TakeLog counts the matching log lines and removes them. The last tests follow a failing theme
 * down to the bundled default, and then to a home that is not set up at all.
 */
#include <filesystem>

#include "CoreFixture.h"

namespace orvanta {
namespace {

using ThemeLoading = CoreFixture;

TEST_F(ThemeLoading, APartComesFromTheThemeElseFromItsDefault) {
  WriteScene("theme/screen.qvf");
  // The page is left unclosed, so this scene fails to load, while the dock bar has no file in the
  // theme at all. Both parts end up with their default scene.
  files.Write("theme/drawer.qvf", "<scene><page>");
  Start();
  EXPECT_EQ(home->inlineScreen.GetInlineURL(), ThemePath("screen.qvf"));
  EXPECT_EQ(home->inlineDockbar.GetInlineURL(), "/Themes/dockbar.qvf");
  EXPECT_EQ(home->inlineDrawer.GetInlineURL(), "/Themes/drawer.qvf");
  EXPECT_EQ(TakeLog("drawer.qvf"), 1);

  // The file that failed is tried again, and once it has loaded it is left alone.
  WriteScene("theme/drawer.qvf");
  // With the drawer up the screen is hidden, so its return below shows that replacing the drawer
  // also closes the launcher.
  home->OnDrawerModChange(DRAWER_MODE_UP);
  Signal(SETTING_DRAWER_CHANGED);
  EXPECT_EQ(home->inlineDrawer.GetInlineURL(), ThemePath("drawer.qvf"));
  EXPECT_TRUE(home->inlineScreen.IsShown());
  // This reference would turn false if the second signal loaded the drawer again.
  const SceneRef drawer = home->inlineDrawer.GetInlineScene();
  Signal(SETTING_DRAWER_CHANGED);
  EXPECT_TRUE(drawer);
}

TEST_F(ThemeLoading, AReloadReplacesThePartsAndPopupsButNotTheFixedScenes) {
  WriteScene("theme/nested.qvf", R"(<Listener name="nested"/>)");
  WriteScene("theme/screen.qvf", R"(<Inline InlineURL="nested.qvf"/>)");
  WriteScene("root/Themes/folder.qvf", R"(<Listener name="fixed"/>)");
  struct Folder : IFolder {
    void OpenFolder(const std::string&) override {}
  };
  int made = 0;
  // The factory makes folder1 at Start and folder2 at the reload. Each handler is tied to the page
  // it was registered with, so a folder1 that outlived its page would show in both the notes and
  // the handler count.
  engine.Ensure<PopupFactories>().folder = [&](const PageRef& page) {
    const std::string name = "folder" + std::to_string(++made);
    home->events.OnKeyDown.RegisterEventHandler(page, [=, this] { AddNote(name); });
    return std::make_shared<Folder>();
  };
  Start();
  const SceneRef screen = home->inlineScreen.GetInlineScene();
  const SceneRef transition = home->GetTransitionScene();
  home->inlineDrawer.SetPosition(0, 90, 0);

  Signal(AGENT_THEME_APPLIED);
  PressKey(KEY_BACK);
  EXPECT_FALSE(screen);
  EXPECT_TRUE(transition);
  EXPECT_EQ(home->inlineDrawer.GetPosition(), Vec3());
  EXPECT_EQ(TakeNotes(), (Lines{"force wallpaper.qvf", "fixed 4", "nested 4", "folder2"}));
  // The three are the handlers of the fixed scene, the nested scene and the second folder.
  EXPECT_EQ(home->events.CountHandlers(), 3);
}

TEST_F(ThemeLoading, TheManifestNamesTheTemplate) {
  WriteScene("theme/screen.qvf");
  Start();
  // The text must match exactly, as a leading space already gives TEMPLATE_NORMAL. The order of
  // the rows matters too: the last manifest never closes its b, and it must fall back from the
  // TEMPLATE_2DROOM of the row before instead of keeping it.
  const std::pair<std::string, ThemeTemplate> cases[] = {
      {"theme.3droom", TEMPLATE_3DROOM},          {" theme.3droom", TEMPLATE_NORMAL},
      {"theme.folderHome", TEMPLATE_FOLDER_HOME}, {"theme.folderFolderHome", TEMPLATE_FOLDER_HOME},
      {"theme.2droom", TEMPLATE_2DROOM},          {"theme.2droom<b>", TEMPLATE_NORMAL}};
  for (const auto& [text, expected] : cases) {
    files.Write("theme/manifest.xml", "<manifest><template>" + text + "</template></manifest>");
    home->ReadThemeManifest();
    EXPECT_EQ(home->currentTemplate, expected) << text;
  }
  EXPECT_EQ(TakeLog("trying to close b with template"), 1);
}

TEST_F(ThemeLoading, TheOtherHomeLoadsOnTheNextFrameAndOutlastsReloads) {
  WriteScene("theme/screen.qvf");
  WriteScene("theme/sscreen.qvf");
  Start();
  Settle();
  // The call merely schedules the switch, so homeMode is still normal when it returns. The home
  // handles this ID itself, and no request reaches the host.
  home->ExecuteApplication(APP_ID_OPEN_HOME_ANOTHER, 0, 0, 0, 0);
  EXPECT_EQ(home->homeMode, HOME_MODE_NORMAL);
  RunFrames(3);
  EXPECT_EQ(home->homeMode, HOME_MODE_ANOTHER);

  Signal(AGENT_THEME_APPLIED);
  Signal(SETTING_WALLPAPER_CHANGED);
  EXPECT_EQ(home->inlineScreen.GetInlineURL(), ThemePath("sscreen.qvf"));
  // The first forced load belongs to the switch, the second to the theme reload and the plain one
  // to the wallpaper signal. All three name the other home's file, because a reload keeps the
  // mode.
  EXPECT_EQ(TakeNotes(), (Lines{"force swallpaper.qvf", "force swallpaper.qvf", "load swallpaper.qvf"}));

  home->ExecuteApplication(APP_ID_OPEN_HOME_NORMAL, 0, 0, 0, 0);
  RunFrames();
  EXPECT_EQ(home->inlineScreen.GetInlineURL(), ThemePath("screen.qvf"));
  EXPECT_EQ(TakeRequests(), Lines());
}

TEST_F(ThemeLoading, ASwitchGoesToTheHomeAskedForLastUnlessAThemeLoadSettlesItFirst) {
  WriteScene("theme/screen.qvf");
  WriteScene("theme/sscreen.qvf");
  Start();
  Settle();
  home->SetHomeMode(HOME_MODE_ANOTHER);
  home->SetHomeMode(HOME_MODE_NORMAL);
  RunFrames(2);
  EXPECT_EQ(home->homeMode, HOME_MODE_NORMAL);
  EXPECT_EQ(home->inlineScreen.GetInlineURL(), ThemePath("screen.qvf"));

  // Asking twice must not toggle: the second request names the home already asked for, and one
  // more after arrival changes nothing either.
  for (int request = 0; request < 2; ++request) home->SetHomeMode(HOME_MODE_ANOTHER);
  RunFrames(2);
  EXPECT_EQ(home->homeMode, HOME_MODE_ANOTHER);
  home->SetHomeMode(HOME_MODE_ANOTHER);
  RunFrames(2);
  EXPECT_EQ(home->inlineScreen.GetInlineURL(), ThemePath("sscreen.qvf"));

  // The new theme has no other home, and the load leads back to the normal one before the frame comes.
  home->SetHomeMode(HOME_MODE_NORMAL);
  std::filesystem::remove(files.path() + "/theme/sscreen.qvf");
  // The load comes between the request and its frame and settles the mode. The switch still
  // waiting must then neither log the missing scene nor leave the normal home.
  Signal(AGENT_THEME_APPLIED);
  RunFrames(2);
  EXPECT_EQ(home->homeMode, HOME_MODE_NORMAL);
  EXPECT_EQ(home->inlineScreen.GetInlineURL(), ThemePath("screen.qvf"));
  EXPECT_EQ(TakeLog("no scene \"sscreen.qvf\""), 0);
  TakeNotes();
}

TEST_F(ThemeLoading, TheOtherHomeNeedsTheThemesOwnSceneAndNoThemeStrandsTheUserThere) {
  WriteScene("theme/screen.qvf");
  Start();
  // Without sscreen.qvf in the theme the switch is refused with one log line, and the normal
  // screen stays.
  home->SetHomeMode(HOME_MODE_ANOTHER);
  RunFrames(2);
  EXPECT_EQ(home->homeMode, HOME_MODE_NORMAL);
  EXPECT_EQ(home->inlineScreen.GetInlineURL(), ThemePath("screen.qvf"));
  EXPECT_EQ(TakeLog("no scene \"sscreen.qvf\" for its other home"), 1);

  // One that does not load leads back at once.
  files.Write("theme/sscreen.qvf", "<scene><page>");
  home->SetHomeMode(HOME_MODE_ANOTHER);
  RunFrames(2);
  EXPECT_EQ(home->homeMode, HOME_MODE_NORMAL);
  EXPECT_EQ(home->inlineScreen.GetInlineURL(), ThemePath("screen.qvf"));
  EXPECT_EQ(TakeLog("sscreen.qvf"), 1);

  WriteScene("theme/sscreen.qvf");
  home->SetHomeMode(HOME_MODE_ANOTHER);
  RunFrames(2);
  ASSERT_EQ(home->homeMode, HOME_MODE_ANOTHER);
  std::filesystem::remove(files.path() + "/theme/sscreen.qvf");
  // No frame runs before the checks, so the load itself has to bring the normal home back.
  Signal(AGENT_THEME_APPLIED);
  EXPECT_EQ(home->homeMode, HOME_MODE_NORMAL);
  EXPECT_EQ(home->inlineScreen.GetInlineURL(), ThemePath("screen.qvf"));
  TakeNotes();
}

TEST_F(ThemeLoading, AThemeThatCannotBeSetUpGivesWayToTheDefaultForThisRunOnly) {
  WriteScene("theme/screen.qvf");
  WriteScene("root/themes/classic/screen.qvf", R"(<Listener name="classic"/>)");
  bool failing = true;
  engine.Ensure<PopupFactories>().folder = [&](const PageRef&) -> std::shared_ptr<IFolder> {
    // std::exchange clears the flag before the throw, so only the first set-up fails and the one
    // for the bundled theme gets through.
    if (std::exchange(failing, false)) throw std::bad_alloc();
    return nullptr;
  };
  Start();
  EXPECT_TRUE(home->themeSetUp);
  EXPECT_EQ(home->inlineScreen.GetInlineURL(), ":" + files.path() + "/root/themes/classic/screen.qvf");
  EXPECT_EQ(TakeLog("The theme cannot be set up: std::bad_alloc"), 1);
  EXPECT_EQ(TakeLog("The bundled default theme shows in its place."), 1);
  // The choice stays, for when the theme can be set up again; applying a theme ends the stand-in.
  EXPECT_EQ(host->context.profile.Option("host:Theme"), files.path() + "/theme");
  host->settings.ApplyTheme(files.path() + "/theme");
  EXPECT_EQ(home->inlineScreen.GetInlineURL(), ThemePath("screen.qvf"));

  // Desks that do not load, not even the default ones, fail a theme too.
  files.Write("theme/screen.qvf", "<scene><page>");
  files.Write("root/Themes/screen.qvf", "<scene><page>");
  Signal(AGENT_THEME_APPLIED);
  EXPECT_TRUE(home->themeSetUp);
  EXPECT_EQ(home->inlineScreen.GetInlineURL(), ":" + files.path() + "/root/themes/classic/screen.qvf");
  EXPECT_EQ(TakeLog("The theme cannot be set up: its desks do not load"), 1);
  EXPECT_EQ(TakeLog("The bundled default theme shows in its place."), 1);
  // One line stands for each broken file, the theme's and the default one.
  EXPECT_EQ(TakeLog("screen.qvf:1:"), 2);
  TakeNotes();
}

TEST_F(ThemeLoading, AHomeThatCannotBeSetUpEvenSoSaysSo) {
  // This factory throws on every call, so the bundled theme fails as well and themeSetUp ends up
  // false.
  engine.Ensure<PopupFactories>().folder = [](const PageRef&) -> std::shared_ptr<IFolder> {
    throw std::bad_alloc();
  };
  Start();
  EXPECT_FALSE(home->themeSetUp);
  EXPECT_EQ(TakeLog("The theme cannot be set up: std::bad_alloc"), 1);
  EXPECT_EQ(TakeLog("The bundled default theme shows in its place."), 1);
  EXPECT_EQ(TakeLog("The home cannot be set up: std::bad_alloc"), 1);

  // The default has nothing to fall back on.
  Signal(AGENT_THEME_APPLIED);
  EXPECT_EQ(TakeLog("The theme cannot be set up: std::bad_alloc"), 1);
  EXPECT_EQ(TakeLog("The home cannot be set up: std::bad_alloc"), 1);
}

TEST_F(ThemeLoading, AMainPageThatLacksALayerDoesNotStart) {
  WriteScene("root/main.qvf",
             R"(<Inline name="Inline_Screen"/><call function="HomeApplication.Initialize"/>)");
  Start();
  EXPECT_EQ(TakeLog("no layer \"Inline_Dockbar\""), 1);
  // The line taken above no longer counts, which makes eight in all: the missing layers are
  // reported together instead of stopping at the first.
  EXPECT_EQ(TakeLog("no layer"), 7);

  Signal(AGENT_THEME_APPLIED);
  EXPECT_FALSE(home->inlineScreen.GetInlineScene());
  EXPECT_EQ(home->Agent_RequestItemPosition(1, 100, 100), 0);
  EXPECT_EQ(TakeLog("Home application is not initialized."), 1);
}

}  // namespace
}  // namespace orvanta
