/*
 * Tests how an ActionController turns its rule text into animations and sounds. Most tests load a
 * small scene with a Pad, a controller and four animations, act on it by finger, page change or
 * home event, and compare what was heard. The Note handler gathers names in the order they come,
 * so the expected strings check order as well as content. Sounds are read from FakeMedia instead.
 */
#include "engine/Registry.h"
#include "support/HomeFixture.h"
#include "toolkit/ActionRule.h"

namespace orvanta {
namespace {

// An empty field closes up, so in "a,click,,b.mmf" the sound's name moves to third place. A dash
// keeps its place as an empty text. Empty rules vanish, the space before rub stays, and an eighth
// field is ignored.
TEST(ActionRule, EmptyFieldsVanishAndDashesAreAbsent) {
  EXPECT_EQ(ParseActions("|a,click,,b.mmf||a, rub,-,-,-,all,2,spare"),
            (std::vector<ActionRule>{{"a", "click", "b.mmf"}, {"a", " rub", "", "", "", "all", "2"}}));
}

// `heard` notes what the page's and the pad's own handlers get: the animations that start, and the touches.
class ActionControllerTest : public HomeFixture {
 protected:
  ActionControllerTest() {
    engine.GetRegistry().AddHandler("Note", [this](const LayerRef&, const MessageArgs& args) {
      // An animation's start is noted by the text it carries; a touch carries none and is noted by
      // its message's name.
      heard_ += (args.text.empty() ? std::string(MessageName(engine.GetCurrentEvent().id)) : args.text) + " ";
    });
  }

  static std::string Document(const std::string& actions) {
    std::string animations;
    for (const char* name : {"a", "b", "c", "d"}) {
      animations += Format("<animation name='%s' stop='1' playTime='1'/>", name);
    }
    return R"(<scene name="s" size="480 800"><page name="Page">
      <on message="ON_ANIMATION_START" handler="Note"/>
      <layer name="Pad" size="400 400">
        <on message="ON_RELEASE" handler="Note"/><on message="ON_CLICK" handler="Note"/>
      </layer>
      <ActionController name="Rules" position="0 350" Actions=")" +
           actions + "\"/>" + animations + "</page><page name='Other'/></scene>";
  }
  void Show(const std::string& actions) {
    LoadScene(Document(actions));
    RunFrames();
  }
  // Runs two frames first, so that what the last step set off is still heard, then empties the
  // notes for the next call.
  std::string Heard() {
    RunFrames(2);
    return std::exchange(heard_, "");
  }
  // Offsets count from the first point, not from one another, so {0, 0} brings the finger back to
  // where it began.
  void Touch(const std::vector<Vec2>& offsets) {
    Down({240, 400});
    for (Vec2 offset : offsets) MoveTo(Vec2{240, 400} + offset);
    Up();
  }
  bool Runs(const char* name) { return engine.GetMainScene().FindAnimation(name).IsRunning(); }

 private:
  std::string heard_;
};

// A move of 30 is still a click, one of 40 a swipe, and an even diagonal counts as up. A swipe
// without a rule leaves just the Pad's release. Going right and back twice is a rub, which keeps
// even the release from the Pad; the same begun to the left is none.
TEST_F(ActionControllerTest, TellsGesturesApartAndPassesOnWhatTheyLeave) {
  const std::pair<std::vector<Vec2>, const char*> cases[] = {
      {{{30, 0}}, "ON_RELEASE ON_CLICK a "},
      {{{40, 0}}, "ON_RELEASE b "},
      {{{40, -40}}, "ON_RELEASE c "},
      {{{-40, 0}}, "ON_RELEASE "},
      {{{40, 0}, {0, 0}, {40, 0}, {0, 0}}, "d "},
      {{{-40, 0}, {0, 0}, {-40, 0}, {0, 0}}, "ON_RELEASE "},
  };
  for (const auto& [offsets, heard] : cases) {
    Show("Pad,click,a|Pad,drag_right,b|Pad,drag_up,c|Pad,rub,d");
    Touch(offsets);
    EXPECT_EQ(Heard(), heard);
  }
}

// The finger went 60 to the right, enough for a swipe, yet only the release is heard.
TEST_F(ActionControllerTest, ACancelledTouchIsNoSwipe) {
  Show("Pad,drag_right,b");
  Down({240, 400});
  MoveTo({300, 400});
  engine.CancelTouch();
  EXPECT_EQ(Heard(), "ON_RELEASE ");
}

TEST_F(ActionControllerTest, RulesChainAndStopAnimations) {
  Show("Page,load,a,-,missing|Page,idle,a,-,b|Page,show,c|Pad,drag_left,d,-,-,all");
  EXPECT_EQ(Heard(), "a c ");
  // 66 frames, by which time b has had its turn after a.
  Wait(1100);
  EXPECT_EQ(Heard(), "b ");
  // The last rule's "all" stops the running b but spares d, which the same rule starts.
  Touch({{-40, 0}});
  RunFrames(2);
  EXPECT_FALSE(Runs("b"));
  EXPECT_TRUE(Runs("d"));
}

TEST_F(ActionControllerTest, FollowsItsPage) {
  files.Write("bye.mmf", "");
  Show("Page,load,a|Page,show,b|Page,hide,-,bye.mmf");
  Settle();
  // Throws away what the first showing started, so that the last check hears only the return: show
  // fires again, load doesn't.
  Heard();
  engine.GetMainScene().ShowPage("Other");
  RunFrames();
  EXPECT_EQ(media.sounds.size(), 1u);
  engine.GetMainScene().ShowPage("Page");
  RunFrames();
  EXPECT_EQ(Heard(), "b ");
}

TEST_F(ActionControllerTest, FollowsTheHomeOnceShown) {
  HomeApplicationEvents& events = home().events;
  LoadScene(
      Document("Rules,sms,a|Rules,screen_move_start,b,-,-,-,2|Rules,screen_move_end,c|Rules,screen_move,d"));
  // LoadScene runs no frame, so the controller has not been shown yet. This event is lost, not
  // kept for later: the two frames in Heard bring nothing.
  events.OnUpdateMissedBadge.BroadcastEvent(AGENT_RECEIVESMS);
  EXPECT_EQ(Heard(), "");
  events.OnUpdateMissedBadge.BroadcastEvent(72);
  // The rule for b asks for 2 in its last field, so a start with 1 passes it by. The rule for c
  // has no number, yet an end with 1 of 3 does not set it off, while 3 of 3 below does.
  events.OnScreenMoveStart.BroadcastEvent({}, 1, 3);
  events.OnScreenMoveEnd.BroadcastEvent({}, 1, 3);
  EXPECT_EQ(Heard(), "");
  events.OnUpdateMissedBadge.BroadcastEvent(AGENT_RECEIVESMS);
  events.OnScreenMoveStart.BroadcastEvent({}, 2, 3);
  events.OnScreenMoveEnd.BroadcastEvent({}, 3, 3);
  events.OnScreenMove.BroadcastEvent({}, false, 0, 0, 3);
  EXPECT_EQ(Heard(), "a b c d ");
}

TEST_F(ActionControllerTest, ASoundIsTheScenesOwnAndGoesWithItsAnimation) {
  TemporaryFolder outside;
  const std::string stranger = outside.Write("tap.mmf", "");
  // Seven steps up are more than enough to reach the root from either scene's folder, so the
  // second rule names the stranger by a relative path and the third by its full one.
  const std::string rules =
      "Pad,click,a,tap.mmf|Pad,click,-,../../../../../../.." + stranger + "|Pad,click,-,:" + stranger;
  const std::string first = files.Write("first/tap.mmf", ""), second = files.Write("second/tap.mmf", "");
  files.Write("first/pad.qvf", Document(rules));
  files.Write("second/pad.qvf", Document(rules));
  LoadPage(
      "<Inline InlineURL='first/pad.qvf' position='0 200'/><Inline InlineURL='second/pad.qvf' position='0 "
      "-200'/>");
  RunFrames();
  // Two refused sounds in each of two scenes make four lines.
  EXPECT_EQ(TakeLog("outside the theme"), 4);
  // The second tap comes while the first scene's animation still runs and adds no sound, so three
  // taps make two. Both scenes name tap.mmf, and each plays the one in its own folder.
  Tap({240, 200});
  Tap({240, 200});
  Tap({240, 600});
  EXPECT_EQ(media.sounds, (std::vector{first, second}));
}

}  // namespace
}  // namespace orvanta
