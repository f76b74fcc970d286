/*
 * Checks the engine's frame loop and what a frame draws: when it sleeps and wakes, how timers and
 * animations advance, which layers are drawn in which order, and how text is laid out and edited.
 * Pages are loaded from markup, with handlers registered through On() before the page that names
 * them. Time moves only when a test asks for it with calls such as Wait() or RunFrames(), so ticks
 * and frames can be counted exactly.
 */
#include "Spy.h"
#include "engine/Encoding.h"

namespace orvanta {
namespace {

using FrameTest = Spy;

TEST_F(FrameTest, TheEngineSleepsUnlessSomethingChanges) {
  int updates = 0;
  On("Same", [&](const LayerRef& self, const MessageArgs&) {
    ++updates;
    // Setting the position that the layer already has is no change, so this handler does not keep
    // the engine awake.
    self.SetPosition(0, 0, 0);
  });
  LoadPage(
      "<layer name='a' size='9'><on message='ON_UPDATE' handler='Same'/></layer><layer name='hidden' "
      "visible='false'/>");
  Draw();
  Wait(1000);
  EXPECT_EQ(updates, 4);
  EXPECT_TRUE(engine.IsAsleep());

  // Moving a hidden layer changes nothing on the screen, whereas hiding a visible one does.
  Find("hidden").SetPosition(1, 2, 3);
  EXPECT_FALSE(engine.NeedsRedraw());
  Find("a").SetVisible(false);
  EXPECT_TRUE(engine.NeedsRedraw());
}

TEST_F(FrameTest, TimersTickOnTheirOwnPeriodAndWakeTheEngine) {
  int ticks[3] = {};
  // The timer's number is the index, so numbers have to stay below 3.
  On("Tick", [&](const LayerRef&, const MessageArgs& args) { ++ticks[args.number]; });
  LoadPage("<layer name='a'><on message='ON_TIMER' handler='Tick'/></layer>");
  Find("a").SetTimer(1, 10);
  Find("a").SetTimer(2, 1000);
  Wait(500);
  Find("a").KillTimer(1);
  Wait(2500);
  // 500 ms hold 50 periods of 10 ms, after which the timer is killed. The slow timer runs for the
  // full 3000 ms and ticks three times.
  EXPECT_EQ(ticks[1], 50);
  EXPECT_EQ(ticks[2], 3);
}

// For a host that only looks at something outside the engine now and then.
TEST_F(FrameTest, AQuietTimerTicksInOneFrameUnlessItsHandlerChangesWhatShows) {
  int updates = 0, ticks = 0;
  bool moves = false;
  On("Update", [&](const LayerRef&, const MessageArgs&) { ++updates; });
  On("Tick", [&](const LayerRef& self, const MessageArgs&) {
    // The comma counts the tick in any case; only moves decides whether the position changes.
    if (++ticks, moves) self.SetPosition(ticks, 0, 0);
  });
  LoadPage(
      "<layer name='a' size='9'><on message='ON_UPDATE' handler='Update'/>"
      "<on message='ON_TIMER' handler='Tick'/></layer>");
  Wait(1000);
  ASSERT_TRUE(engine.IsAsleep());
  Find("a").SetQuietTimer(1, 500);
  // Leaves out the frames drawn before the engine fell asleep, so that the count below belongs to
  // the ticks alone.
  updates = 0;
  Wait(2000);
  EXPECT_EQ(ticks, 4);
  EXPECT_EQ(updates, 4) << "one frame a tick";
  EXPECT_TRUE(engine.IsAsleep());

  moves = true;
  Wait(500);
  EXPECT_EQ(ticks, 5);
  EXPECT_FALSE(engine.IsAsleep());
}

// Three kinds of timer run side by side: 0 is quiet, 1 is ordinary and 2 belongs to a picture.
// While unseen the first two go on, but the picture's timer and the looping animation stand still
// and do not wake the engine.
TEST_F(FrameTest, UnseenOnlyWorkWakesTheEngineAndSeenAgainWhatIsCurrentIsDrawnAtOnce) {
  int ticks[3] = {};
  On("Tick", [&](const LayerRef& self, const MessageArgs& args) {
    ++ticks[args.number];
    self.SetPosition(ticks[args.number], 0, 0);
  });
  const PageRef page =
      LoadPage("<layer name='a' size='9'><on message='ON_TIMER' handler='Tick'/></layer><layer name='b'/>");
  const LayerRef a = Find("a");
  const AnimationRef wobble = page.GetOwnerScene().CreateAnimation("wobble");
  wobble.AddTrack(Find("b"), Animated::kTransparency, {{0, {0}}, {1, {255}}});
  wobble.SetStopTime(1);
  wobble.SetPlayTime(0.5f);
  wobble.SetLoop(true);
  wobble.Play();
  a.SetQuietTimer(0, 1000);
  a.SetTimer(1, 1000);
  a.SetPictureTimer(2, 1000);
  // The extra 100 ms keep the checks clear of the moment at which a tick falls due.
  Wait(2100);
  EXPECT_EQ(ticks[1], 2);
  EXPECT_EQ(ticks[2], 2);

  engine.SetSeen(false);
  Wait(5000);
  EXPECT_EQ(ticks[1], 7) << "work goes on";
  EXPECT_EQ(ticks[0], 7) << "and so does a look outside";
  EXPECT_EQ(ticks[2], 2);
  // With its two other timers killed, only the picture's timer and the animation are left, and
  // neither may keep the engine awake.
  a.KillTimer(0);
  EXPECT_FALSE(engine.NeedsRedraw()) << "what work changed is not drawn";
  a.KillTimer(1);
  Settle();
  EXPECT_TRUE(engine.IsAsleep()) << "nor does an animation that loops";
  EXPECT_FALSE(engine.NextWakeTime()) << "a picture's timer wakes nobody";
  const auto transparency = Find("b").GetTransparency();
  Wait(200);
  EXPECT_EQ(Find("b").GetTransparency(), transparency);

  engine.SetSeen(true);
  EXPECT_TRUE(engine.NeedsRedraw());
  RunFrames();
  // Five seconds and more went by unseen, but the picture catches up with a single tick and then
  // returns to its period.
  EXPECT_EQ(ticks[2], 3) << "one tick for all that were missed";
  EXPECT_NE(Find("b").GetTransparency(), transparency) << "the animation goes on";
  Wait(1000);
  EXPECT_EQ(ticks[2], 4);
}

// A key's kind rules the stretch that follows it. Frame 3 holds 0 and frame 5 lies a quarter of
// the way from 100 to 200. Frame 9 is also a quarter along, but eased: 0.25² × (3 - 2 × 0.25) =
// 0.15625 of 160 is 25, which gives 225. Past the last key its value stays.
TEST_F(FrameTest, KeysHoldRunStraightOrEase) {
  const PageRef page =
      LoadPage(R"(<layer name="a"/><animation name="move" stop="12"><track layer="a" property="Position">
      <key time="0" value="0 0" kind="0"/><key time="4" value="100 0"/><key time="8" value="200 0" kind="2"/>
      <key time="12" value="360 0"/></track></animation>)");
  for (const auto& [frame, x] : {std::pair(3.0f, 0), {5, 125}, {9, 225}, {99, 360}}) {
    page.FindAnimation("move").SetFrame(frame);
    EXPECT_FLOAT_EQ(Find("a").GetPosition().x, x) << frame;
  }
}

TEST_F(FrameTest, AnAnimationReportsFromTheFrameLoopAndAnEffectIsFreed) {
  const PageRef page = LoadPage("<layer name='a'/><layer name='b'/>");
  Watch({"a"}, {ON_ANIMATION_START, ON_ANIMATION_END});
  const auto play = [&](const char* layer, bool loop) {
    const AnimationRef fade = page.GetOwnerScene().CreateAnimation("fade");
    fade.AddTrack(Find(layer), Animated::kTransparency, {{0, {0}}, {1, {255}}});
    fade.SetStopTime(1);
    fade.SetPlayTime(0.5f);
    fade.SetLoop(loop);
    fade.SetTransient(true);
    fade.SetListener(Find(layer));
    fade.Play();
  };
  play("a", false);
  play("b", true);
  // Play() itself sends nothing; the messages come with the frames that follow.
  EXPECT_EQ(Heard(), "");
  Wait(500);
  EXPECT_EQ(Heard(), "a:ANIMATION_START a:ANIMATION_END");
  EXPECT_EQ(Find("a").GetTransparency(), 255);
  // The finished animation has been freed. The looping one remains until its layer is deleted.
  EXPECT_EQ(engine.GetStats().animations, 1);
  Find("b").Delete();
  RunFrames();
  EXPECT_EQ(engine.GetStats().animations, 0);
}

TEST_F(FrameTest, OnlyWhatCanBeSeenIsDrawnFarToNear) {
  LoadPage(R"(<layer size="9" color="1 0 0" position="0 0 10"/>
      <layer size="9" color="2 0 0"/>
      <layer size="9" color="3 0 0" rotation="0 180 0"/>
      <layer size="9" color="4 0 0" rotation="0 180 0" doubleSided="true"/>
      <layer visible="false"><layer size="9" color="5 0 0"/></layer>
      <layer name="away" size="9" color="6 0 0" position="900 0"><layer name="back" size="9" color="7 0 0"/></layer>)");
  const auto drawn = [&] {
    std::string reds;
    // The red value names the layer, so the string gives the order of drawing.
    for (const DrawItem& item : Draw().items) reds += std::to_string(item.color.r);
    return reds;
  };
  // Layer 1 is nearest at z 10 and comes last. Layer 3 turns its back, layer 5 has a hidden
  // parent, and 6 and 7 are off the screen. Layer 4 also turns its back but is double-sided.
  EXPECT_EQ(drawn(), "241");
  // The offset cancels the parent's 900, so the child is drawn although its parent is still out of
  // view.
  Find("back").SetPosition(-900, 0, 0);
  EXPECT_NE(drawn().find('7'), std::string::npos);
}

// 127.5 of 255 is an opacity of 0.5. Once the top layer hands it down, it passes through the layer
// in between to the leaf, which can still opt out for itself.
TEST_F(FrameTest, TransparencyIsHandedDownOnlyOnRequest) {
  LoadPage(
      "<layer name='top' transparency='127.5'><layer><layer name='leaf' size='9' "
      "color='#ffffff'/></layer></layer>");
  EXPECT_EQ(Draw().items.at(0).opacity, 1);
  Find("top").SetInheritance(QV_INHERITANCE_TRANSPARENCY);
  EXPECT_EQ(Draw().items.at(0).opacity, 0.5f);
  Find("leaf").SetInheritance(QV_INHERITANCE_DONTCARE);
  EXPECT_EQ(Draw().items.at(0).opacity, 1);
}

TEST_F(FrameTest, TextWrapsAndEndsInAnEllipsis) {
  // At size 20 the tests' letters are 10 wide and their lines 22 high.
  const std::pair<const char*, std::u32string> cases[] = {
      {"size='80 22' text='Calendar'", U"Calendar"},
      {"size='70 22' text='Calendar'", U"Calen…"},
      {"size='60 44' multiline='true' text='one two three'", U"onetwo…"},
      {"size='40 44' multiline='true' text='가나다'", U"가나다"},
  };
  // Spaces yield no glyph. The ellipsis needs more than one letter's width: in 70 units it leaves
  // room for five letters, not six. Hangul letters are 20 wide and may wrap without a space.
  for (const auto& [attributes, shown] : cases) {
    LoadPage(std::string("<layer name='a' ") + attributes + "/>");
    std::u32string drawn;
    for (const Glyph& glyph : Draw().glyphs) drawn += glyph.character;
    EXPECT_TRUE(drawn == shown) << attributes;
  }
  // Belongs to the last case: two letters on the first line make 40, and two lines make 44.
  EXPECT_EQ(Find("a").GetTextSize(), (Vec2{40, 44}));
}

TEST_F(FrameTest, EditingCountsCharactersAndLimitsBytes) {
  LoadPage("<layer name='a' size='200 30' hAlign='LEFT' text='가b나'/>");
  const LayerRef field = Find("a");
  field.SetTextMaxBytes(6);
  // The text starts at x -100, with 20 units for the first letter and 10 for the b. That puts the
  // caret's second position at -70, the nearest to -68.
  field.MoveCaretTo({-68, 0});
  EXPECT_EQ(field.GetCaretPos(), 2);
  // The text has 2 + 1 + 2 = 5 bytes in CP949. Another Hangul letter would make 7 and is refused
  // whole, while the c fits the limit of 6.
  field.InsertText(Utf8ToCp949("다"));
  field.InsertText("c");
  EXPECT_EQ(Cp949ToUtf8(field.GetText()), "가bc나");
  // Only three characters stand before the caret, so asking for nine deletes those three and
  // stops.
  field.DeleteBeforeCaret(9);
  EXPECT_EQ(Cp949ToUtf8(field.GetText()), "나");
  field.SetTextPassword(true);
  // One star stands for one character, although that character takes two bytes.
  EXPECT_EQ(field.GetShownText(), "*");
}

}  // namespace
}  // namespace orvanta
