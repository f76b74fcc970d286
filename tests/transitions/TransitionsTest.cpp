#include "transitions/Transitions.h"

#include "engine/Registry.h"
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
    EXPECT_EQ(Find("T").GetEventHandler(ON_LOAD), "w" + name + "_OnLoad");
  }
}

}  // namespace
}  // namespace orvanta
