/*
 * Checks the registered transition types from both ends: what the registry declares and what a
 * loaded page makes of them. RegisterTransitions has to run first in both tests, since the pages
 * name those types. The colour rule is tried on two routes, scene markup and SetProperty, which
 * must accept and refuse the same texts.
 */
#include "transitions/Transitions.h"

#include "engine/Registry.h"
#include "engine/SceneRef.h"
#include "framework/Widget.h"
#include "support/EngineFixture.h"

namespace orvanta {
namespace {

using TransitionsTest = EngineFixture;

TEST_F(TransitionsTest, TypesAreDeclaredWithOneColourAndCanBePlaced) {
  RegisterTransitions(engine);
  for (const std::string name : {"ActiveNoteTransition", "LandScapeTransition", "WipeTransition"}) {
    const ObjectType* type = engine.GetRegistry().FindType(name);
    ASSERT_NE(type, nullptr) << name;
    ASSERT_EQ(type->properties.size(), 1u);
    EXPECT_EQ(type->properties[0].type, "color3");
    EXPECT_EQ(type->properties[0].maxValue, "1 1 1");

    LoadPage("<" + name + " name='T'/>");
    EXPECT_EQ(Find("T").As<Widget>()->GetProperty("transition"), "0.5 0.5 0.5");
    // The default handler name is built from the type, as in wWipeTransition_OnLoad.
    EXPECT_EQ(Find("T").GetEventHandler(ON_LOAD), "w" + name + "_OnLoad");
  }
}

TEST_F(TransitionsTest, TheColourMustBeThreeNumbersWithinItsBounds) {
  RegisterTransitions(engine);
  const std::pair<std::string, bool> cases[] = {
      {"0 1 0.25", true},  {"1 1 1", true},        {"abc", false},      {"0.1 0.2", false},
      {"5 -1 nan", false}, {"0.5 0.5 1.5", false}, {"-0.1 0 0", false}, {"0 0 0 0", false},
      {"", false},         {"#808080", false},
  };
  for (const auto& [text, good] : cases) {
    SCOPED_TRACE(text);
    const SceneRef scene = LoadScene("<scene>\n<page name='Main'>\n<FadeTransition name='T' transition='" +
                                     text + "'/></page></scene>");
    EXPECT_EQ(bool(scene), good);
    EXPECT_EQ(TakeLog("main.qvf:3: bad value \"" + text + "\" for transition"), good ? 0 : 1);

    // At run time a refused value leaves the widget usable, still with its default colour.
    LoadPage("<CubeTransition name='T'/>");
    Widget& transition = *Find("T").As<Widget>();
    EXPECT_EQ(transition.SetProperty("transition", text), good);
    EXPECT_EQ(transition.GetProperty("transition"), good ? text : "0.5 0.5 0.5");
  }
}

}  // namespace
}  // namespace orvanta
