/*
 * Tries out pages, inline scenes, layouts, entrances, bursts, click sounds and the cutting of
 * text, and checks the result from outside. Tests that involve movement load a small page, start
 * something and let the clock run: Wait and RunFrames stop in the middle to see how it goes, and
 * Settle goes on to the end. The state is then compared with exact positions, sizes or counts, and
 * TakeLog counts the lines that a failure should have left in the log.
 */
#include "EngineFixture.h"
#include "engine/LayoutRef.h"
#include "framework/ClickSounds.h"
#include "framework/Explosion.h"
#include "framework/Inline.h"
#include "framework/MultiByte.h"
#include "framework/Page.h"

namespace orvanta {
namespace {

using FrameworkTest = EngineFixture;

TEST_F(FrameworkTest, APageFollowsTheDisplayWithItsMasterAndBackground) {
  const SceneRef scene = LoadScene(R"(<scene><master name="Wide"><layer name="Background" size="1"/></master>
      <page name="P" DualMaster="Wide"/></scene>)");
  const Ref<Page> page = scene.GetCurrentPage();
  // The master comes in only once the display turns dual, so its Background cannot be found before
  // that.
  EXPECT_FALSE(Find("Background"));
  engine.SetDisplayDirection(ON_DISPLAY_DUAL);
  EXPECT_EQ(page->PrevState, "PORTRAIT");
  // The Background asked for size 1 and is stretched to the whole page.
  EXPECT_EQ(Find("Background").GetSize(), (Vec2{400, 480}));
  page->SetProperty("State", "UPSIDE_DOWN");
  EXPECT_EQ(page.GetSize(), (Vec2{400, 480}));
}

TEST_F(FrameworkTest, AnInlineLayerSwitchesPagesAndIsEmptyAfterAFailedLoad) {
  files.Write("two.qvf", "<scene><page name='A'/><page name='B'><layer name='b' size='9'/></page></scene>");
  LoadPage("<Inline name='frame' InlineURL='two.qvf'/>");
  const Ref<Inline> frame = Find("frame");
  // No page was named in the tag, so the first one of the scene is shown.
  EXPECT_EQ(frame->GetPage(), "A");
  frame->SetProperty("InlinePage", "B");
  EXPECT_TRUE(Find("b").IsShown());
  frame->SetURL("gone.qvf");
  // A failed load leaves no scene at all, rather than the one shown before.
  EXPECT_FALSE(frame.GetInlineScene());
  EXPECT_EQ(TakeLog("cannot load scene \"gone.qvf\": no such file"), 1);
}

TEST_F(FrameworkTest, DragLayoutLeavesTheSelectedChildAndThenGlidesItHome) {
  LoadPage(
      "<layer name='box'><layer name='a' position='-50 0'/><layer name='b' position='50 0' rotation='0 0 "
      "30'/></layer>");
  const LayerRef box = Find("box"), b = Find("b");
  box.SetLayoutType("DragLayout", 1, 2, 100, 100);
  box.InitOriginLayout(true);
  b.SetSelect(true);
  b.SetPosition(90, 200, 0);
  Wait(300);
  // After 300 ms it is still where it was put: the layout does not move the child that is
  // selected.
  EXPECT_EQ(b.GetPosition(), (Vec3{90, 200, 0}));
  // Even a turned child is set straight.
  Settle();
  EXPECT_EQ(b.GetRotation(), (Vec3{}));

  b.SetSelect(false);
  // With b no longer selected and the layout off, the recalculation sends it back to its first
  // place. It has to go from y 200 to 0, and after two frames it must still be beyond 50, which a
  // jump would fail.
  box.GetLayout().SetEnable(false);
  box.DelegateRecalcLayout();
  RunFrames(2);
  EXPECT_GT(b.GetPosition().y, 50);
  Settle();
  EXPECT_EQ(b.GetPosition(), (Vec3{50, 0, 0}));

  // The engine has let go.
  b.SetPosition(1, 1, 0);
  // Gives an animation that still held b the time to pull it back to 50, 0.
  Settle();
  EXPECT_EQ(b.GetPosition(), (Vec3{1, 1, 0}));
}

TEST_F(FrameworkTest, EveryEntranceEndsWithTheItemsInTheirPlaces) {
  LoadPage(
      "<Widget name='list' size='200' movable='VERT'><layer size='20' position='0 40'/><layer name='b' "
      "size='20' position='0 10'/></Widget>");
  const Ref<Widget> list = Find("list");
  const LayerRef item = Find("b");
  // b rests at y 10. It begins 30 away from there in ONCE and SEQUENTIAL, and 10 away in LIST.
  for (const auto& [kind, startY] : {std::pair("ONCE", 40), {"SEQUENTIAL", 40}, {"LIST", 20}}) {
    list->AnimateEntrance(kind);
    EXPECT_EQ(item.GetPosition().y, startY) << kind;
    Settle();
    EXPECT_EQ(item.GetPosition().y, 10) << kind;
    EXPECT_TRUE(item.IsShown() && list->IsActiveEntrance()) << kind;
  }
  list->AnimateEntrance("NONE");
  // NONE leaves no entrance animation in the engine.
  EXPECT_EQ(engine.GetStats().animations, 0);
}

TEST_F(FrameworkTest, AnEntranceTakesTheFirst22ChildrenHalfAStepApart) {
  std::string children;
  for (int i = 0; i < 30; ++i) children += "<layer size='10' position='0 " + std::to_string(i * 40) + "'/>";
  LoadPage("<Widget name='empty' size='200' movable='VERT'/><Widget name='full' size='200' movable='VERT'>" +
           children + "</Widget>");
  // The staggered kinds need 2 for the movement and 0.5 more for each item: 2 + 22 x 0.5 = 13, or
  // just 2 for an empty list. ONCE stops at 10 with no items as well as with 22. LIST uses three
  // tracks for an item, 22 x 3 = 66, and the others one.
  const std::tuple<const char*, const char*, float, int> cases[] = {
      {"empty", "ONCE", 10, 0}, {"empty", "SEQUENTIAL", 2, 0},  {"empty", "LIST", 2, 0},
      {"full", "ONCE", 10, 22}, {"full", "SEQUENTIAL", 13, 22}, {"full", "LIST", 13, 66}};
  for (const auto& [name, kind, stop, tracks] : cases) {
    const Ref<Widget> list = Find(name);
    list->AnimateEntrance(kind);
    const AnimationRef entrance =
        list.GetOwnerScene().FindAnimation(std::to_string(list.GetId()) + "_entraceAnimation");
    EXPECT_EQ(entrance.GetStopTime(), stop) << name << " " << kind;
    EXPECT_EQ(entrance.GetTrackCount(), tracks) << name << " " << kind;
  }
  // In a list, the third item waits hidden until its turn.
  const AnimationRef entrance =
      Find("full").GetOwnerScene().FindAnimation(std::to_string(Find("full").GetId()) + "_entraceAnimation");
  // LIST was the last kind played on "full", so this is its animation. An item appears at (index +
  // 1) x 0.5, which for index 2 is 1.5. Index 29 lies beyond the first 22, so the entrance does
  // not hide it.
  entrance.SetFrame(1.4f);
  EXPECT_FALSE(Find("full").GetLayer(2).IsShown());
  entrance.SetFrame(1.5f);
  EXPECT_TRUE(Find("full").GetLayer(2).IsShown());
  EXPECT_TRUE(Find("full").GetLayer(29).IsShown());
}

TEST_F(FrameworkTest, ABurstPlaysOnceAndCleansUp) {
  const PageRef page = LoadPage("<layer name='a' size='40 60'/>");
  EXPECT_EQ(ExplosionAnimation(Find("a"), 2), "Explosion_a");
  Wait(400);
  EXPECT_EQ(Draw().items.size(), 3u);
  Settle();
  ExplosionAnimation(Find("a"), 2);
  // A second burst has just been started, yet the page counts only the layer from its document.
  EXPECT_EQ(page.GetLayerCount(), 1);
}

TEST_F(FrameworkTest, ClicksSoundUnlessSwitchedOff) {
  files.Write("click.mmf", "");
  const PageRef page = LoadPage("");
  EffectCall(page, "Yamaha_MA3", "click.mmf");
  SetEnableSound(engine, false);
  EffectCall(page, "Yamaha_MA3", "click.mmf");
  // Two calls but one sound, since the second came after the switch.
  EXPECT_EQ(media.sounds, std::vector{files.path() + "/click.mmf"});
}

TEST_F(FrameworkTest, MultiByteSubstrNeverSplitsACharacter) {
  // The count is in bytes. B0 A1 is one character of two bytes, so a count of 1 would split it and
  // gives nothing. A first byte with no second, as at the end of the fourth text, is dropped, and
  // a count beyond the end takes what there is.
  const std::tuple<std::string, int, std::string> cases[] = {{"\xB0\xA1", 1, ""},
                                                             {"\xB0\xA1z", 2, "\xB0\xA1"},
                                                             {"abc", 9, "abc"},
                                                             {"a\xB0", 9, "a"},
                                                             {"\xB0 z", 2, "\xB0 "}};
  for (const auto& [text, count, cut] : cases) EXPECT_EQ(MultiByteSubstr(text, count, engine.GetLog()), cut);
  EXPECT_EQ(TakeLog("not in code page 949"), 1);
}

}  // namespace
}  // namespace orvanta
