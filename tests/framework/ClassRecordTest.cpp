/*
 * Registers a small widget class and checks what the engine makes of its description: properties
 * read from a page and edited later, sizes kept in step with the layer, duplicates, lists of
 * names, and handlers bound to messages. The fixture registers Sign in its constructor, ahead of
 * the page that each test loads, so that the pages can use it as a tag. Tests then look at a layer
 * from two sides: through the handle for its state, and through the object behind it for the
 * members that the record bound.
 */
#include "framework/ClassRecord.h"

#include <cmath>
#include <set>

#include "EngineFixture.h"

namespace orvanta {
namespace {

class Sign : public Widget {
 public:
  // The order of the calls is the order of the property list: Width and Height from Size are 0 and
  // 1, Caption is 2 and ellapsedTime is 3. ellapsedTime has no member behind it; it is kept under
  // its name and starts at "0".
  static ClassRecord Record() {
    return Describe<Sign>("Sign")
        .Size(&Sign::Width, &Sign::Height)
        .Property("Caption", &Sign::Caption, &Sign::SetText)
        .Fields({"ellapsedTime"}, "0")
        .Method("Blink", "times")
        .Ignores(kDragDropMessages)
        .On(ON_TIMER, &Sign::OnTimer)
        .On(ON_FLICK, &Sign::OnFlicker);
  }

  float Width = 200, Height = 50;
  std::string Caption = "Sign";
  int timer = 0;
  Vec2 flick;

  // Hands the members to the layer, so a Sign whose tag gives no size or caption still gets 200 by
  // 50 and the text "Sign".
  void OnCreate() override {
    SetSize(Width, Height);
    SetText(Caption);
  }
  void OnTimer(int id) { timer = id; }
  void OnFlicker(float dx, float dy, float) { flick = {dx, dy}; }
};

class ClassRecordTest : public EngineFixture {
 protected:
  ClassRecordTest() { RegisterObject(engine, Sign::Record()); }
};

TEST_F(ClassRecordTest, PropertiesComeFromTheSceneAreScaledAndCanBeEdited) {
  engine.SetDisplayScale({0.5f, 2});
  LoadPage("<Sign name='a' Caption='Open' size='300 40'/><Sign name='b'/>");
  const Ref<Sign> a = Find("a"), b = Find("b");
  // The scale is 0.5 across and 2 down: 300 x 0.5 = 150 and 40 x 2 = 80. The Sign without a size
  // has its defaults scaled in the same way, 200 to 100 and 50 to 100.
  EXPECT_EQ(a.GetSize(), (Vec2{150, 80}));
  EXPECT_EQ(b.GetSize(), (Vec2{100, 100}));

  EXPECT_TRUE(a->SetProperty("Caption", "Closed"));
  EXPECT_FALSE(a->SetProperty("Width", "wide"));
  EXPECT_TRUE(a->SetProperty("ellapsedTime", "7"));
  EXPECT_EQ(a.GetText(), "Closed");
  EXPECT_EQ(a->GetProperty("ellapsedTime"), "7");
  EXPECT_EQ(b->GetProperty("ellapsedTime"), "0");
  a->SetWidth(120);
  // A width set from code is not scaled again: 120 stays 120 although the scale across is 0.5.
  EXPECT_EQ(a->Width, 120);
}

TEST_F(ClassRecordTest, ASizeSetThroughAnyHandleIsKeptInWidthAndHeight) {
  LoadPage("<Sign name='a' size='300 40'/><layer name='plain' size='300 40'/>");
  const Ref<Sign> sign = Find("a");
  // layer is the same object as sign, seen through a handle that does not know its class. plain is
  // an ordinary layer for comparison.
  const LayerRef layer = sign, plain = Find("plain");
  // Each case starts from the size that the one before it left, so their order matters: 300 by 40
  // becomes 120 by 40, 120 by 66 and then 80 by 90. A number that is not finite keeps the old
  // value on its own side alone, so NAN with 30 gives 80 by 30.
  const struct {
    void (*set)(const LayerRef&);
    Vec2 size;
  } cases[] = {
      {[](const LayerRef& l) { l.SetWidth(120); }, {120, 40}},
      {[](const LayerRef& l) { l.SetHeight(66); }, {120, 66}},
      {[](const LayerRef& l) { l.SetSize(80, 90); }, {80, 90}},
      {[](const LayerRef& l) { l.SetSize(NAN, 30); }, {80, 30}},
      {[](const LayerRef& l) { l.SetWidth(INFINITY); }, {80, 30}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(&c - cases);
    c.set(layer);
    c.set(plain);
    EXPECT_EQ(sign.GetSize(), c.size);
    EXPECT_EQ((Vec2{sign->Width, sign->Height}), c.size);
    EXPECT_EQ(plain.GetSize(), c.size);
  }
  EXPECT_EQ(sign->GetProperty("Width"), "80");
  EXPECT_EQ(plain.As<Widget>()->GetPropertyCount(), 0);
}

TEST_F(ClassRecordTest, ADuplicateStartsFromWhatTheDocumentSaid) {
  LoadPage("<layer name='block'><sub><Sign name='a' Caption='Open'/></sub></layer>");
  const Ref<Sign> original = Find("a");
  // The edit and the attached int belong to the live object alone, so neither may turn up in the
  // copy.
  original->SetProperty("Caption", "Closed");
  original.Attach<int>(1);
  const Ref<Sign> copy = Find("block").Duplicate().FindSubLayer("a");
  EXPECT_EQ(copy.GetText(), "Open");
  EXPECT_FALSE(copy.Find<int>());
}

TEST_F(ClassRecordTest, TheAuthoringToolListsPropertiesAndMethods) {
  LoadPage("<Sign name='a'/><layer name='plain'/>");
  const Ref<Widget> sign = Find("a"), plain = Find("plain");
  ASSERT_EQ(sign->GetPropertyCount(), 4);
  EXPECT_EQ(sign->GetPropertyAt(2), "Caption");
  // Indexes run from 0 to 3; the one past the end gives an empty name and does not fail.
  EXPECT_EQ(sign->GetPropertyAt(4), "");
  EXPECT_EQ(sign->GetMethodAt(0), "Blink");
  EXPECT_EQ(plain->GetPropertyCount() + plain->GetMethodCount(), 0);
}

TEST_F(ClassRecordTest, AWidgetListsEveryOperationThatItAnswersAndALayerItsOwn) {
  LoadPage("<Widget name='w'/><Layer name='l'/>");
  // The set drops repeats, so its size falls below the method count if a name is listed twice.
  const auto names = [](const Widget& object) {
    std::set<std::string> listed;
    for (int i = 0; i < object.GetMethodCount(); ++i) listed.insert(object.GetMethodAt(i));
    EXPECT_EQ(int(listed.size()), object.GetMethodCount()) << "each once";
    return listed;
  };
  const std::set<std::string> widget = names(*Find("w").As<Widget>()), layer = names(*Find("l").As<Widget>());
  for (const char* name :
       {"GetName", "SetWidth", "SetHeight", "SetSize", "SetTexture", "SetEventHandler", "SetClipOffsetBottom",
        "OnPropertyUpdate", "OnUpdate", "AnimateEntrance", "GetFirstVisibleItem"}) {
    EXPECT_TRUE(widget.contains(name)) << name;
  }
  // An exact count: adding or removing an operation of Widget means changing this number too.
  EXPECT_EQ(widget.size(), 180u);
  EXPECT_EQ(layer, (std::set<std::string>{"OnCreate", "OnPropertyUpdate", "GetName", "GetParent", "SetSelect",
                                          "SetPosition", "GetPosition", "SetScale", "SetRotation"}));
}

TEST_F(ClassRecordTest, HandlersAreBoundByNameAndMessagesSentInTheirForm) {
  LoadPage("<Sign name='a'/>");
  const Ref<Sign> sign = Find("a");
  EXPECT_EQ(sign.GetEventHandler(ON_DDROP_OVER), "Sign_OnDDropOver");
  SendEvent(sign, ON_TIMER, 7);
  SendEvent(sign, ON_FLICKER, 3, 4);
  EXPECT_EQ(sign->timer, 7);
  EXPECT_EQ(sign->flick, (Vec2{3, 4}));

  sign.SetEventHandler(ON_SHOW, "Sign_OnTimer");
  SendEvent(sign, ON_SHOW, 9);
  // ON_SHOW has no id to pass on, so the 9 is lost and OnTimer stores 0 over the 7.
  EXPECT_EQ(sign->timer, 0);
  sign.SetEventHandler(ON_TIMER, "");
  SendEvent(sign, ON_TIMER, 5);
  EXPECT_EQ(sign->timer, 0);
}

}  // namespace
}  // namespace orvanta
