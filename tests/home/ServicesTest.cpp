/*
 * Checks which parts of the home are on show as launchers, options, themes, menus and the custom
 * home come and go. Files and options that matter at start-up are written before Start; after that
 * a test drives the home by its own methods, host settings or agent signals. Shown condenses the
 * visible state into four characters, while recorded requests and notes tell what reached the host
 * and the listeners. The steps of a test share one home, so each begins where the last one ended.
 */
#include "CoreFixture.h"

namespace orvanta {
namespace {

class Services : public CoreFixture {
 protected:
  // Screen, dock bar, wallpaper, and whether that is animated.
  std::string Shown() {
    // A part that is off leaves a dash in its own place: S-WA means that just the dock bar is
    // hidden. Animation is apart from visibility, so ---A is possible.
    const auto mark = [](bool on, char letter) { return on ? letter : '-'; };
    return {mark(home->inlineScreen.IsShown(), 'S'), mark(home->inlineDockbar.IsShown(), 'D'),
            mark(home->wallpaperController.IsShown(), 'W'), mark(home->wallpaperController.GetEnable(), 'A')};
  }
};

// DOCKMENU_MODE_LAUNCHER covers everything, whereas DRAWER_MODE_UP leaves a still wallpaper on
// show. DRAWER_MODE_MOVE already shows all the parts, yet the menus become the home's group only
// with DRAWER_MODE_DOWN.
TEST_F(Services, AnOpenLauncherHidesWhatItCoversAndAsksForTheAppsOnce) {
  Start();
  int lists = 0;
  home->events.OnUpdatePackageList.RegisterEventHandler(home->mainPage, [&] { ++lists; });
  const struct {
    void (HomeApplication::*report)(int);
    int mode;
    const char* shown;
    bool homeMenu;
  } steps[] = {
      {&HomeApplication::OnDockMenuModChange, DOCKMENU_MODE_LAUNCHER, "----", false},
      {&HomeApplication::OnDockMenuModChange, DOCKMENU_MODE_RECYCLE_BIN, "SDWA", true},
      {&HomeApplication::OnDrawerModChange, DRAWER_MODE_UP, "--W-", false},
      {&HomeApplication::OnDrawerModChange, DRAWER_MODE_MOVE, "SDWA", false},
      {&HomeApplication::OnDrawerModChange, DRAWER_MODE_DOWN, "SDWA", true},
  };
  for (const auto& step : steps) {
    (*home.*step.report)(step.mode);
    EXPECT_EQ(Shown(), step.shown) << step.mode;
    EXPECT_EQ(host->menus.IsHomeGroup(), step.homeMenu) << step.mode;
  }
  // Two launchers have opened by now, so a count of 1 means that the second one did not ask again.
  host->FinishStep(DeskState::kAtRest);
  EXPECT_EQ(lists, 1);

  StoreOption("common:UseAnimation", "false");
  home->Android_OnLiveWallpaperActivated();
  home->SetModeAsHome();
  EXPECT_EQ(Shown(), "SD--");
}

TEST_F(Services, TheDockBarOptionActsAtOnceUnlessALauncherIsOpen) {
  StoreOption("common:UseDockBar", "false");
  Start();
  EXPECT_EQ(Shown(), "S-WA");
  host->settings.Set("common:UseDockBar", "true");
  EXPECT_EQ(Shown(), "SDWA");
  home->OnDrawerModChange(DRAWER_MODE_UP);
  Signal(SETTING_DOCKBAR_CONFIG);
  EXPECT_EQ(Shown(), "--W-");
}

TEST_F(Services, TheHomeScreenHidesOnceAndARoomNeverGetsItsDockBarBack) {
  WriteScene("theme/screen.qvf", "<DeskController/>");
  files.Write("theme/manifest.xml", "<manifest><template>theme.3droom</template></manifest>");
  Start();
  home->HideHomeScreen();
  home->HideHomeScreen();
  EXPECT_FALSE(home->inlineDrawer.IsShown());
  EXPECT_EQ(TakeRequests(), Lines{"Android_RequestToast 8"});

  // The manifest's theme.3droom makes the difference: the drawer returns but the dock bar does
  // not, though it comes back in a theme without that template.
  home->ShowHomeScreen();
  EXPECT_EQ(TakeNotes(), (Lines{"hide desks", "show desks"}));
  EXPECT_TRUE(home->inlineDrawer.IsShown());
  EXPECT_FALSE(home->inlineDockbar.IsShown());
}

// The dock bar has two independent reasons to be hidden, the open launcher and either the option
// or the hidden home, and it may show only when neither holds. Each case lifts the launcher while
// the other reason stands, then the other reason while the launcher is up. It ends at SDWA, so the
// next case starts from a full home.
TEST_F(Services, ALauncherThatClosesBringsBackNoDockBarThatWasHiddenForGood) {
  WriteScene("theme/screen.qvf", "<DeskController/>");
  const struct {
    const char* name;
    std::function<void()> hide, show;
  } cases[] = {
      {"option", [&] { host->settings.Set("common:UseDockBar", "false"); },
       [&] { host->settings.Set("common:UseDockBar", "true"); }},
      {"hidden home", [&] { home->HideHomeScreen(); }, [&] { home->ShowHomeScreen(); }},
  };
  Start();
  for (const auto& [name, hide, show] : cases) {
    hide();
    home->OnDrawerModChange(DRAWER_MODE_UP);
    home->OnDrawerModChange(DRAWER_MODE_DOWN);
    EXPECT_EQ(Shown(), "S-WA") << name;
    home->OnDrawerModChange(DRAWER_MODE_UP);
    show();
    EXPECT_EQ(Shown(), "--W-") << name << ": not over the launcher";
    home->OnDrawerModChange(DRAWER_MODE_DOWN);
    EXPECT_EQ(Shown(), "SDWA") << name;
  }
}

TEST_F(Services, AThemeLoadLeavesTheDockBarOfAHiddenHomeHidden) {
  Start();
  home->HideHomeScreen();
  Signal(AGENT_THEME_APPLIED);
  EXPECT_FALSE(home->inlineDockbar.IsShown());
  home->ShowHomeScreen();
  EXPECT_TRUE(home->inlineDockbar.IsShown());
}

TEST_F(Services, AnAppStartsFromItsIconAndTheLauncherIsWhicheverIsLoaded) {
  WriteScene("theme/drawer.qvf", R"(<Drawer name="Icon" size="60 40" position="100 200"/>)");
  Start();
  // The icon's layer gives the rectangle the app opens from: its 60 by 40 becomes 310 to 370
  // across and 180 to 220 down. An empty reference gives four zeros.
  home->ExecuteApplicationAt("app", Find("Icon"));
  home->ExecuteApplicationAt("app", {});
  // The home handles the launcher's ID itself, so no request follows. The loaded scene decides
  // what opens: the Drawer moves up, and once the DockMenu has replaced it the same ID leads to
  // the launcher note.
  home->ExecuteApplicationAt(APP_ID_OPEN_LAUNCHER, {});
  WriteScene("theme/drawer.qvf", "<DockMenu/>");
  Signal(AGENT_THEME_APPLIED);
  home->ExecuteApplicationAt(APP_ID_OPEN_LAUNCHER, {});

  EXPECT_EQ(TakeRequests(),
            (Lines{"Android_ExecuteApp app 310 180 370 220", "Android_ExecuteApp app 0 0 0 0"}));
  EXPECT_EQ(TakeNotes(), (Lines{"drawer UP", "force wallpaper.qvf", "launcher"}));
}

TEST_F(Services, AKeyClosesTheQuickMenuBeforeAnyoneHearsIt) {
  struct Menu : IShortcutMenu {
    void Popup(const LayerRef& item) override { item.SetSelect(true); }
  };
  engine.Ensure<PopupFactories>().shortcutMenu = [](const PageRef&) { return std::make_shared<Menu>(); };
  Start();
  // The handler reads the menu's state while the key is being delivered; a check after PressKey
  // could not tell which came first.
  home->events.OnKeyDown.RegisterEventHandler(
      home->mainPage, [this] { AddNote(home->inlineShortcutMenu.IsShown() ? "open" : "closed"); });

  home->OpenShortcutMenu(home->inlineDrawer);
  EXPECT_TRUE(home->inlineShortcutMenu.IsShown());
  EXPECT_TRUE(home->inlineDrawer.IsSelected());
  PressKey(KEY_BACK);
  EXPECT_EQ(TakeNotes(), Lines{"closed"});

  home->OpenShortcutMenu(home->inlineDrawer);
  Signal(AGENT_THEME_APPLIED);
  EXPECT_FALSE(home->inlineShortcutMenu.IsShown());
}

// Web is linked to an app and then to a URL, and tapping it opens just the URL, so the later link
// replaces the earlier one.
TEST_F(Services, AThemesLinkedLayersGreyAndOpenTheirTarget) {
  WriteScene("theme/screen.qvf", R"(
    <layer name="Web" size="100 100"/><layer name="App" size="100 100" position="0 200"/>
    <call function="HomeApplication.LinkApplication" layer="App" package="some.app" activity="Main"/>
    <call function="HomeApplication.LinkApplication" layer="Web" package="some.app" activity="Main"/>
    <call function="HomeApplication.LinkURL" layer="Web" url="nothing:here"/>
    <call function="HomeApplication.LinkURL" layer="Missing" url="nothing:there"/>)");
  Start();
  Down(CenterOf(Find("Web")));
  EXPECT_EQ(Find("Web").GetColor(), (Color{128, 128, 128}));
  Up();
  EXPECT_EQ(Find("Web").GetColor(), Color());
  Tap(CenterOf(Find("App")));
  EXPECT_EQ(TakeRequests(),
            (Lines{"Agent_OpenURL nothing:here", "Android_ExecuteOrLinkForMarket some.app Main"}));
  TakeLog("nothing:here");
}

TEST_F(Services, TheScreenSelectorOpensOnlyWhileItIsIdleAndNoLauncherIsOpen) {
  files.Write("root/Themes/screenSelector.qvf", R"(<scene>
    <function name="ScreenSelector.Activate"><call function="ScreenSelector.Set" activated="true"/></function>
    <page name="Main"><call function="ScreenSelector.Set"/></page></scene>)");
  Start();
  // OnSelectDesk runs first to end an earlier opening. Without it the third call could return true
  // merely because of the state the second one left.
  const auto opens = [this] {
    home->OnSelectDesk();
    home->OpenScreenSelector(home->inlineScreen);
    return !home->inlineScreen.GetOwnVisible() && home->inlineScreenSelector.IsShown();
  };
  home->OnDrawerModChange(DRAWER_MODE_MOVE);
  EXPECT_FALSE(opens());
  home->OnDrawerModChange(DRAWER_MODE_DOWN);
  EXPECT_TRUE(opens());
  EXPECT_FALSE(opens()) << "it is still activated";
}

TEST_F(Services, TheCustomHomeCoversThePartsAndLeavesThemAsTheyWere) {
  Start();
  home->OpenCustomHome();
  EXPECT_FALSE(home->inlineCustomHome.GetInlineScene());

  files.Write("card/customHome.qvf", R"(<scene><page name="Main"/>
    <function name="ShowCustomHome"><call function="HomeApplication.OnShowCustomHome"/></function></scene>)");
  home->OpenCustomHome();
  EXPECT_EQ(Shown(), "---A");
  home->OnCloseCustomHome();
  EXPECT_EQ(Shown(), "SDWA");
  EXPECT_FALSE(home->inlineShortcutMenu.IsShown());

  // The dock bar's option, changed either way while the custom home shows, holds once it closes.
  for (const char* useDockBar : {"false", "true"}) {
    // The second round opens with the dock bar already hidden by the first, so its final SDWA
    // comes from the new option and not from the state before the opening.
    home->OpenCustomHome();
    host->settings.Set("common:UseDockBar", useDockBar);
    EXPECT_EQ(Shown(), "---A") << useDockBar;
    home->OnCloseCustomHome();
    EXPECT_EQ(Shown(), useDockBar == std::string("true") ? "SDWA" : "S-WA");
  }
}

}  // namespace
}  // namespace orvanta
