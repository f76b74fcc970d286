/*
 * Exercises the helpers for home items on layers loaded through the theme's screen scene: tints,
 * badges, name labels, wobble, animations, widget scenes and depth. Each test writes its scene
 * with Show, finds the layers by name, calls the helpers and checks the layers, the log or the
 * host's requests. Many calls are repeated, because a helper has to find what an earlier call left
 * on the layer.
 */
#include "home/HomeAppUtil.h"

#include "CoreFixture.h"

namespace orvanta {
namespace {

using namespace HomeAppUtil;

class Items : public CoreFixture {
 protected:
  void Show(const std::string& content) {
    // Written before Start, which loads it.
    WriteScene("theme/screen.qvf", content);
    Start();
  }
};

TEST_F(Items, AChangeReachesItsScopeAndOneRestoreUndoesThemAll) {
  WriteScene("theme/inner.qvf", R"(<layer name="Inner"/>)");
  Show(R"(<layer name="Self" color="1 2 3">
            <sub><layer name="Sub"/></sub><Inline name="Child" InlineURL="inner.qvf"/></layer>)");
  const LayerRef self = Find("Self"), child = self.FindLayer("Child");
  // Sorted by the scope that first reaches them: the layer itself, its child, its sub layer, and
  // the layer inside the child's inline scene.
  const LayerRef layers[] = {self, child, self.FindSubLayer("Sub"), child.GetInlineCurrentPage().GetLayer(0)};
  for (ChangeScope scope : {CP_SCOPE_ONLY_SELF, CP_SCOPE_INC_CHILD, CP_SCOPE_INC_SUB, CP_SCOPE_INC_ALL}) {
    ChangeColor(self, kPressTint, scope);
    // Nothing is restored between rounds, so tints add up: scope 0 colours the first layer, scope
    // 3 has coloured all four.
    for (int i = 0; i < 4; ++i)
      EXPECT_EQ(layers[i].GetColor() == kPressTint, i <= scope) << scope << " " << i;
  }
  // Four changes but one restore: the stored colour has to be the one from before the first
  // change, not a tint.
  RestoreColor(self);
  EXPECT_EQ(self.GetColor(), (Color{1, 2, 3}));
  EXPECT_EQ(layers[3].GetColor(), Color());

  self.SetColor(kRecycleTint);
  StoreTransparency(self);
  child.SetTransparent(200);
  // Nothing is stored for the colour any more, so this leaves the tint set by hand. The stored
  // transparency is kept apart from it and brings the child back from 200 to 0.
  RestoreColor(self);
  EXPECT_EQ(self.GetColor(), kRecycleTint);
  RestoreTransparency(self);
  EXPECT_EQ(child.GetTransparency(), 0);
}

TEST_F(Items, ABadgeShowsItsAppsMissedCount) {
  Show(R"(<layer name="Item"><layer name="AppIconLayer"/></layer>)");
  const LayerRef item = Find("Item");
  // Up to 100 the number itself is shown, from 101 on an "N", and 0 hides the badge.
  const std::pair<int, const char*> counts[] = {{0, ""}, {100, "100"}, {101, "N"}};
  for (const auto& [count, text] : counts) {
    host->device.SetMissed(kMissedCalls, count);
    UpdateBadgeInformation(item, APP_ID_PHONE);
    const LayerRef badge = item.GetLayer(0).GetLayer(0);
    EXPECT_EQ(badge.GetText(), text);
    EXPECT_EQ(badge.GetVisible(), count > 0);
    EXPECT_EQ(badge.GetWidth(), 40);
    // Shrinks the badge so that the next round shows that an update sets its width to 40 again.
    badge.SetSize(32, 32);
  }
  // Three updates have made one badge, not three.
  EXPECT_EQ(item.GetLayer(0).GetLayerCount(), 1);

  TagReceivableBadge(item, APP_ID_CONTACTS);
  UpdateBadgeInformation(item, APP_ID_CONTACTS);
  // The badge last showed "N" for the phone; the update for the contacts hides it again.
  EXPECT_FALSE(item.FindLayer("BadgeLayer").GetVisible());
}

TEST_F(Items, ANameLayerFitsItsTextUpToALimit) {
  Show(R"(<layer name="Item"><layer name="AppNameLayer" size="10 30" fontSize="20"/></layer>)");
  // The limit applies to the text, and 24 is added to it: 110 + 24 = 134 for the long name, 40 +
  // 24 = 64 for "Mail". An empty name leaves the width as it was.
  const std::pair<const char*, float> names[] = {{"Mail", 64}, {"", 64}, {"A very long name indeed", 134}};
  for (const auto& [name, width] : names) {
    UpdateItemNameLayerImpl(Find("Item"), name, {110, 24});
    EXPECT_EQ(Find("Item").GetLayer(0).GetWidth(), width) << name;
  }
}

TEST_F(Items, AWobbleStartsOnceAndLeavesNoTrace) {
  Show(R"(<layer name="Icon" rotation="0 0 30"/>)");
  const LayerRef icon = Find("Icon");
  PlayIconEditModeEffect(icon);
  Wait(750);
  // A second start in the middle must not add an animation, nor take the tilted angle for the
  // resting one: stopping has to bring back 30.
  PlayIconEditModeEffect(icon);
  EXPECT_NEAR(std::abs(icon.GetRotation().z), 5, 0.5);
  EXPECT_EQ(engine.GetStats().animations, 1);
  StopIconEditModeEffect(icon);
  RunFrames();
  EXPECT_EQ(icon.GetRotation().z, 30);
  EXPECT_EQ(engine.GetStats().animations, 0);
}

TEST_F(Items, AnimationsAreReboundByNameAndOnlyLoopsResume) {
  // Ends the track tag that each piece of the scene below leaves open, so the three tracks share
  // one key.
  const std::string key = R"( property="Position"><key time="0" value="5 5"/></track>)";
  Show(R"(<layer name="A"/><layer name="B"/><layer name="Base"><layer name="A"/></layer>
          <animation name="once" stop="1" playTime="0.1" autoplay="true"><track layer="B")" +
       key + R"(</animation>
          <animation name="loop" stop="1" playTime="0.1" autoplay="true" loop="true">
            <track layer="A")" +
       key + R"(<track layer="B")" + key + "</animation>");
  const SceneRef scene = home->inlineScreen.GetInlineScene();
  const AnimationRef loop = scene.FindAnimation("loop");
  LoopRecord loops;
  // Notes the loops it stops in the record, which ResumeAnimations needs to start them again.
  PauseAnimations(scene, loops);
  Wait(200);
  EXPECT_FALSE(loop.IsRunning());
  ResumeAnimations(scene, loops);
  EXPECT_FALSE(scene.FindAnimation("once").IsRunning());
  // Twice the playing time of 0.1 s: still running means that it loops again.
  Wait(200);
  EXPECT_TRUE(loop.IsRunning());

  const LayerRef base = scene.GetCurrentPage().FindLayer("Base");
  // Base holds an "A" but no "B": the first track moves to Base's own A, and the second is dropped
  // with a log line.
  RebindKeyFrames(loop, base);
  EXPECT_EQ(loop.GetTrackCount(), 1);
  EXPECT_EQ(loop.GetTrackLayer(0), base.GetLayer(0));
  EXPECT_EQ(TakeLog("Error: Animation key frame target not found."), 1);
}

TEST_F(Items, AWidgetsSceneFallsBackStepByStep) {
  Show(R"(<Inline name="Item"/>)");
  const LayerRef item = Find("Item");
  const auto load = [&] {
    // Clears the URL of the last load, so that it can't pass for the result of this one.
    item.DeleteInline();
    return LoadExtWidgetWithPrefix(item, WIDGET_ID_CLOCK, "s") ? item.GetInlineURL() : "failed";
  };
  EXPECT_EQ(load(), "/Themes/clock.qvf");
  WriteScene("theme/clock.qvf");
  EXPECT_EQ(load(), ThemePath("clock.qvf"));
  WriteScene("theme/sclock.qvf");
  // With the prefix the order is the theme's sclock, the theme's clock, then the bundled clock.
  // The scenes are added from last to first, so each load finds a better one.
  EXPECT_EQ(load(), ThemePath("sclock.qvf"));
  // The given file doesn't exist, and the fallback knows no prefix, so it ends at clock.qvf
  // although sclock.qvf is there.
  EXPECT_TRUE(LoadExtWidgetAlternate(item, WIDGET_ID_CLOCK, ThemePath("missing.qvf")));
  EXPECT_EQ(item.GetInlineURL(), ThemePath("clock.qvf"));

  item.DeleteInline();
  EXPECT_FALSE(LoadExtWidget(item, "unknown"));
  EXPECT_FALSE(LoadExtWidget(item, WIDGET_ID_SEARCH)) << "even the default is missing";
  EXPECT_EQ(TakeLog("Error: Cannot load widget."), 2);
  // Takes the log entries about the missing file without checking their number.
  TakeLog("search.qvf");
}

TEST_F(Items, ASecondWidgetOfAKindIsRefusedWithItsToast) {
  Show(R"(<DeskController><layer name="com.orvanta.search"/><layer name="other"/></DeskController>)");
  EXPECT_FALSE(CheckExistsOrvantaWidget(home->mainPage, WIDGET_ID_CLOCK));
  EXPECT_TRUE(CheckExistsOrvantaWidget(home->mainPage, WIDGET_ID_SEARCH));
  EXPECT_TRUE(CheckExistsOrvantaWidget(home->mainPage, "other"));
  // Two requests for three checks: a widget that isn't there yet makes no toast.
  EXPECT_EQ(TakeRequests(), (Lines{"Android_RequestToast 2", "Android_RequestToast 4"}));
}

TEST_F(Items, ALayerMovesToDepthZeroWithoutAJump) {
  Show(R"(<layer><layer name="Item" size="10 10" position="100 -50 300"/></layer>)");
  const LayerRef item = Find("Item");
  // Perspective shifts a layer that isn't at depth zero, so setting z alone would make it jump; x
  // and y have to change with it.
  const Vec2 seenAt = CenterOf(item);
  MoveToZ0(item);
  EXPECT_EQ(item.GetPosition().z, 0);
  EXPECT_NEAR((CenterOf(item) - seenAt).Length(), 0, 0.01);

  // In the camera's own plane the perspective factor would divide by zero, so here x and y stay as
  // they are.
  item.SetPosition(1, 2, kCameraDistance);
  MoveToZ0(item);
  EXPECT_EQ(item.GetPosition(), (Vec3{1, 2, 0}));
}

}  // namespace
}  // namespace orvanta
