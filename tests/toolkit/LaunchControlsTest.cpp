/*
 * Checks what shortcuts, linked images and the search bar ask of the host when they are tapped.
 * The constructor connects the home to the host, each test loads its own scene, and TakeRequests
 * hands over the recorded requests for comparison. Requests are taken after every step that should
 * produce some, so that later checks start from an empty record.
 */
#include "support/HomeFixture.h"

namespace orvanta {
namespace {

class LaunchControlsTest : public HomeFixture {
 protected:
  // The host may call the home, but each test shows a scene of its own.
  LaunchControlsTest() { host().context.Connect(home()); }

  // Loads a new page, so a LayerRef from an earlier call no longer refers to the button on screen.
  // The animation 'hop' lifts the button by 50 and runs only if the attributes name it.
  LayerRef ShowShortcut(const std::string& attributes) {
    LoadPage("<Shortcut name='Button' size='100 100' " + attributes + R"(/>
      <animation name="hop" stop="1" playTime="0.3"><track layer="Button" property="Position">
        <key time="0" value="0 0 0"/><key time="1" value="0 50 0"/></track></animation>)");
    return Find("Button");
  }
  static std::vector<HostRequest> Start(const char* app, int left, int top, int right, int bottom) {
    return {{"Android_ExecuteApp", {app, left, top, right, bottom}}};
  }

  static constexpr Vec2 kMiddle{240, 400};
};

TEST_F(LaunchControlsTest, AShortcutGreysAndStartsItsAppFromItsRectangle) {
  const LayerRef button = ShowShortcut("ApplicationID='com.android.mms'");
  Down(kMiddle);
  EXPECT_EQ(button.GetColor(), (Color{128, 128, 128}));
  Up();
  EXPECT_EQ(button.GetColor(), Color());
  // The rectangle is in screen units: a 100 by 100 button centred at (240, 400) spans 190 to 290
  // across and 350 to 450 down.
  EXPECT_EQ(TakeRequests("Android_ExecuteApp"), Start(APP_ID_MESSAGE, 190, 350, 290, 450));
}

TEST_F(LaunchControlsTest, AShortcutOpensBothKindsOfWebAddress) {
  for (const std::string address : {"http://example.org/", "https://example.org/"}) {
    const LayerRef button = ShowShortcut(
        "NormalImage='/apps/icons/mail.png' PressedImage='/apps/icons/maps.png' ApplicationID='" + address +
        "'");
    Down(kMiddle);
    EXPECT_EQ(button.GetTextureFileName(), "/apps/icons/maps.png");
    Up();
    EXPECT_EQ(button.GetTextureFileName(), "/apps/icons/mail.png");
    EXPECT_EQ(TakeRequests(), (std::vector<HostRequest>{{"Agent_OpenURL", {address}}}));
  }
}

TEST_F(LaunchControlsTest, AnImageOpensItsLinkIfItHasOne) {
  LoadPage("<Image/><Image position='0 200' LinkURL='https://example.org/'/>");
  Tap(kMiddle);
  // Layer y points up and screen y points down, so the image at y = 200 is tapped at 400 - 200.
  // The first image has no link and adds no request.
  Tap({240, 200});
  EXPECT_EQ(TakeRequests(), (std::vector<HostRequest>{{"Agent_OpenURL", {"https://example.org/"}}}));
}

TEST_F(LaunchControlsTest, AnAnimationComesFirstAndIsRewoundOutOfSight) {
  LayerRef button = ShowShortcut("ApplicationID='https://example.org/' Animation='hop'");
  Tap(kMiddle);
  EXPECT_TRUE(TakeRequests().empty());
  Settle();
  EXPECT_EQ(TakeRequests().size(), 1u);
  EXPECT_EQ(button.GetPosition().y, 50);
  // After opening a link the button stays where the animation left it, and goes back when the home
  // pauses.
  home().events.OnPause.BroadcastEvent();
  EXPECT_EQ(button.GetPosition().y, 0);

  // The search command is different: the button is back at 0 without a pause.
  button = ShowShortcut("ApplicationID='com.orvanta.command.search' Animation='hop'");
  Tap(kMiddle);
  Settle();
  EXPECT_EQ(TakeRequests("Android_ExecuteApp").size(), 1u);
  EXPECT_EQ(button.GetPosition().y, 0);

  // An animation name that is not found means that nothing is started at all.
  ShowShortcut("ApplicationID='com.android.mms' Animation='missing'");
  Tap(kMiddle);
  Settle();
  EXPECT_TRUE(TakeRequests().empty());
}

TEST_F(LaunchControlsTest, TheDefaultSearchBarStartsTheSearch) {
  engine.LoadMainScene("/Themes/search.qvf");
  const LayerRef bar = Find("SearchBar");
  // The image name is read from the scene, so the test does not depend on the theme's choice of
  // picture.
  const std::string normal = bar.GetTextureFileName();
  Down(kMiddle);
  EXPECT_NE(bar.GetTextureFileName(), normal);
  // The pressed image gives way after a while even though the finger is still down.
  Wait(600);
  EXPECT_EQ(bar.GetTextureFileName(), normal);
  Up();
  Tap(kMiddle);
  const std::vector<HostRequest> starts = TakeRequests("Android_ExecuteApp");
  // The long touch and the tap together make one start. Argument 1 is the left edge of the bar.
  ASSERT_EQ(starts.size(), 1u);
  EXPECT_EQ(starts[0].arguments[0], HostRequest::Argument(APP_ID_SEARCH));
  EXPECT_EQ(starts[0].arguments[1], HostRequest::Argument(12));
}

}  // namespace
}  // namespace orvanta
