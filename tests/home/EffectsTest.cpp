/*
 * Plays moving and fading effects on a single card and checks where it ends, whether it is
 * visible, and how often the end function was called. Effects are made through EffectFactory or
 * named by calls in a scene. Several tests also check that the engine's animation count is back at
 * zero.
 */
#include "engine/Registry.h"
#include "home/EffectFactory.h"
#include "home/HomeApplication.h"
#include "support/EngineFixture.h"

namespace orvanta {
namespace {

class EffectsTest : public EngineFixture {
 protected:
  EffectsTest() {
    RegisterHome(engine);
    LoadPage(R"(<layer name="Card" size="100 100" position="10 20 0"/>)");
    card = Find("Card");
  }

  LayerRef card;
  int ends = 0;
  IEffect::EndFunction countEnds = [this](IEffect&) { ++ends; };
};

TEST_F(EffectsTest, AMoveStartsWhereTheLayerStandsAtEachPlay) {
  // x is relative and y absolute: from (30, 20, 5) the card goes to 30 + 100 = 130 and to -50,
  // while z keeps its 5.
  const auto move =
      EffectFactory::CreateEffect<MovingEffect>(card, countEnds, 0.2f, 100, -50, 0, true, false);
  card.SetPosition(30, 20, 5);
  move->Play();
  Wait(100);
  // A second Play halfway adds neither another 100 nor a second end call. Once the move has
  // finished, the next Play starts at 130 and reaches 230.
  move->Play();
  Settle();
  EXPECT_EQ(card.GetPosition(), (Vec3{130, -50, 5}));
  EXPECT_EQ(ends, 1);

  move->Play();
  Settle();
  EXPECT_EQ(card.GetPosition().x, 230);
  EXPECT_EQ(engine.GetStats().animations, 0);
}

TEST_F(EffectsTest, StoppingAndCancellingCallNoEndFunction) {
  const auto move = EffectFactory::CreateEffect<MovingEffect>(card, countEnds, 1, 100);
  move->Play();
  Wait(500);
  move->Cancel();
  Settle();
  // Cancel puts the card back at its start, 10. Stop leaves it where it is: after half the time
  // near 10 + 50 = 60, give or take a few frames.
  EXPECT_EQ(card.GetPosition().x, 10);

  move->Play();
  Wait(500);
  move->Stop();
  Settle();
  EXPECT_NEAR(card.GetPosition().x, 60, 8);
  EXPECT_EQ(ends, 0);
  EXPECT_EQ(engine.GetStats().animations, 0);
}

TEST_F(EffectsTest, AFadeChangesVisibilityOnlyFromOrToInvisible) {
  struct Case {
    float from, to;
    bool before, during, after;
    float transparency;
  };
  // 255 is invisible. End values are clamped, 300 to 255 and -20 to 0, and 127.9 is cut to 127. A
  // fade from 255 shows a hidden card and one to 255 hides it, but 255 to 255 leaves a visible
  // card visible.
  for (const Case& c : {Case{0, 300, true, true, false, 255}, Case{255, -20, false, true, true, 0},
                        Case{0, 127.9f, false, false, false, 127}, Case{255, 255, true, true, true, 255}}) {
    card.SetVisible(c.before);
    EffectFactory::CreateEffect<FadeInOutEffect>(card, {}, 0.3f, true, c.from, c.to)->Play();
    Wait(200);
    EXPECT_EQ(card.GetVisible(), c.during) << c.to;
    Settle();
    EXPECT_EQ(card.GetVisible(), c.after) << c.to;
    EXPECT_EQ(card.GetTransparency(), c.transparency);
  }
  EXPECT_EQ(card.GetInheritance(), QV_INHERITANCE_TRANSPARENCY);
}

TEST_F(EffectsTest, AnEndFunctionMayPlayAgainOrDeleteTheLayer) {
  // The first two ends play the same effect again from inside its own end function, and the third
  // deletes the layer it runs on.
  EffectFactory::CreateEffect<MovingEffect>(
      card, [this](IEffect& effect) { ++ends < 3 ? effect.Play() : card.Delete(); }, 0.1f, 5)
      ->Play();
  Settle();
  EXPECT_EQ(ends, 3);
  EXPECT_FALSE(card);
}

TEST_F(EffectsTest, ScenesChainEffects) {
  LoadScene(R"(<scene name="s" size="480 800">
    <function name="Fade"><call function="FadeInOutEffect.Play" layer="Card" playTime="0.1" endValue="128"/></function>
    <page name="p">
      <layer name="Card"/>
      <call function="MovingEffect.Play" layer="Card" playTime="0.1" x="40" onEnd="Fade"/>
    </page></scene>)");
  Settle();
  EXPECT_EQ(Find("Card").GetPosition().x, 40);
  EXPECT_EQ(Find("Card").GetTransparency(), 128);
}

}  // namespace
}  // namespace orvanta
