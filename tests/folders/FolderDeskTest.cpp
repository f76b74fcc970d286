/*
 * Drives the folder desk with finger, keys and prompts and compares the layers on the screen with
 * what the store holds. The folders stand at the lower end of a scrolling list and grow upwards as
 * they open, lifting the inner desk above them, so many checks measure lower edges against
 * kListBottom. Movements run over many frames, which is why Settle comes before a final position
 * is read. The page-dot tests keep the theme's text desk, which the folder tests before them start
 * without.
 */
#include "folders/FolderDeskFixture.h"
#include "folders/MovingStep.h"

namespace orvanta {
namespace {

// Where the list ends on the screen.
constexpr float kListBottom = 642;

class FolderDeskTest : public FolderDeskFixture {
 protected:
  LayerRef InnerDesk() { return List().FindLayer("Desk_1"); }
  bool IsOpen(const std::string& folder) { return !Part(folder, "TitleBarLayer").IsShown(); }
  // ASSERT_TRUE leaves just this function when no prompt takes the text; the calling test runs on.
  void Answer(const std::string& text) {
    ASSERT_TRUE(prompts().Answer(text));
    Settle();
  }
  // The finger rests before it lifts, so nothing glides on.
  void Scroll(Vec2 from, float down) {
    Down(from);
    MoveTo(from + Vec2{0, down}, 200);
    Wait(200);
    Up();
    Settle();
  }
};

TEST(MovingStepTest, GrowsWithTheDistanceAndNeverPassesTheTarget) {
  const std::pair<float, int> steps[] = {{0, 1},  {5, 1},   {6, 3},     {14, 3},   {15, 5},
                                         {55, 8}, {56, 12}, {-100, 16}, {285, 27}, {506, 40}};
  // The sign of the distance does not change the step, as -100 gives 16; StepTowards applies it,
  // so 100 goes to 84 on the way to 0. The smallest step listed is 1, so from 0 to 0.5 StepTowards
  // has to cut it short and land on the target.
  for (const auto& [distance, step] : steps) EXPECT_EQ(GetMovingStep(distance), step) << distance;
  EXPECT_EQ(StepTowards(100, 0), 84);
  EXPECT_EQ(StepTowards(0, 0.5f), 0.5f);
}

TEST_F(FolderDeskTest, AFolderEasesOpenAndItsIconsAnswerOnlyThen) {
  const std::string folder = StoreFolder("Things", {"mail", "maps", "notes", "books", "music"});
  Start();
  const LayerRef layer = FolderLayer(folder);
  const float closed = layer.GetHeight();

  Tap(BarOf(folder));
  // Far enough to be under way but not yet open. The ASSERT guards the single step measured next,
  // which depends on the height still lacking.
  RunFrames(12);
  const float height = layer.GetHeight();
  ASSERT_LT(height, 360);
  RunFrames();
  EXPECT_EQ(layer.GetHeight(), height + GetMovingStep(360 - height));
  EXPECT_EQ(BottomOf(layer), kListBottom);
  EXPECT_EQ(BottomOf(InnerDesk()), kListBottom - layer.GetHeight());
  Tap(CenterOf(Icon("music")));
  EXPECT_TRUE(TakeRequests("Android_ExecuteApp").empty());

  Settle();
  EXPECT_EQ(layer.GetHeight(), 360);
  Tap(CenterOf(Part(folder, "CloseButton")));
  Settle();
  EXPECT_EQ(layer.GetHeight(), closed);
  EXPECT_TRUE(engine.IsAsleep());

  Open(folder);
  Tap(CenterOf(Icon("music")));
  const auto started = TakeRequests("Android_ExecuteApp");
  ASSERT_EQ(started.size(), 1u);
  EXPECT_EQ(std::get<std::string>(started[0].arguments[0]), SampleAppID("music"));
}

TEST_F(FolderDeskTest, AFingerScrollsOrPagesButNeverBothAndStartsNothing) {
  const std::string folder = StoreFolder("Things", {"mail", "maps", "notes", "books", "music"});
  Start();
  Open(folder);

  // More down than sideways, 380 against 330, so the list takes it and the desk stays. The later
  // swipe, 350 sideways and 20 down, turns the page instead.
  Swipe(CenterOf(Icon("books")), CenterOf(Icon("books")) + Vec2{-330, 380});
  Settle();
  EXPECT_EQ(Controller().CurrentDeskIndex, 1);
  EXPECT_EQ(BottomOf(InnerDesk()), kListBottom) << "scrolled to the top of the desk, and no further";

  Scroll({240, 600}, -500);
  EXPECT_EQ(BottomOf(FolderLayer(folder)), kListBottom);

  Swipe(CenterOf(Icon("books")), CenterOf(Icon("books")) + Vec2{-350, 20});
  Settle();
  EXPECT_EQ(Controller().CurrentDeskIndex, 2);
  EXPECT_TRUE(TakeRequests("Android_ExecuteApp").empty());
  EXPECT_EQ(Icon("books").FindLayer("AppIconLayer").GetColor(), Color());
}

TEST_F(FolderDeskTest, OtherDesksStillPageAfterADragThatBeganInTheList) {
  StoreOnDesk("music", 2, 2);
  Start();
  // Whatever the list holds back for this drag must be released by the drop, or the swipe on the
  // other desk would not page.
  Carry(CenterOf(Icon("music")), {300, 400});
  Controller().MoveToDesk(2);

  Swipe({60, 400}, {420, 400});
  Settle();
  EXPECT_EQ(Controller().CurrentDeskIndex, 1);
}

TEST_F(FolderDeskTest, ClosingAScrolledFolderLeavesNoGapAboveTheDesk) {
  const std::string folder = StoreFolder("Things", {"mail", "maps", "notes", "books", "music"});
  Start();
  Open(folder);
  Scroll({240, 100}, 200);
  ASSERT_NEAR(BottomOf(FolderLayer(folder)), kListBottom + 200, 0.01);

  // The folder loses height while the list is scrolled by 200, so the scroll has to shrink too
  // until the inner desk ends at kListBottom again.
  Tap(CenterOf(Part(folder, "CloseButton")));
  Settle();
  EXPECT_FALSE(IsOpen(folder));
  EXPECT_EQ(BottomOf(InnerDesk()), kListBottom);
}

TEST_F(FolderDeskTest, APinchClosesEveryFolderButOnlyOnThisDesk) {
  const std::string low = StoreFolder("Low"), high = StoreFolder("High");
  Start();
  Open(high);
  Open(low);
  const auto pinch = [this](float x, float y) {
    home().Android_OnMultiTouchDown(0, 0, 200, 200);
    home().Android_OnMultiTouchMove(0, 0, x, y);
    home().Android_OnMultiTouchUp(0, 0, x, y);
    Settle();
  };

  Controller().MoveToDesk(2);
  pinch(100, 100);
  PressKey(KEY_BACK);
  Controller().MoveToDesk(1);
  // Both sides must come in below 150: 100 by 150 does nothing, 149 by 149 closes the folders.
  pinch(100, 150);
  EXPECT_TRUE(IsOpen(low) && IsOpen(high));

  Scroll({240, 50}, 150);
  pinch(149, 149);
  EXPECT_FALSE(IsOpen(low) || IsOpen(high));
  EXPECT_EQ(BottomOf(FolderLayer(low)), kListBottom);
  EXPECT_FALSE(home().homeScreenHided);
}

TEST_F(FolderDeskTest, FoldersAreMadeByPromptAndByDropWithTheLowestFreeNumber) {
  StoreFolder("Folder 1");
  StoreFolder("Folder 3");
  StoreOnDesk("music", 2, 3);
  Start();

  Tap(AddBar());
  ASSERT_TRUE(prompts().Current());
  EXPECT_EQ(prompts().Current()->initialText, "Folder 2");
  // The ID -1 is not that of the open prompt, so this answer must have no effect.
  home().Android_OnTextInputed(-1, "Somebody else's answer");
  Answer("Work");
  // A dropped icon makes its folder without asking. The prompt's folder was named Work, so 2 is
  // still the lowest free number.
  Carry(CenterOf(Icon("music")), AddBar());

  EXPECT_EQ(Titles(), (Texts{"Folder 1", "Folder 3", "Work", "Folder 2"}));
  const std::string newest = profile().items.List(Store::kExtra, FolderDesk::CONTAINER_FOLDER_DESK).back().id;
  EXPECT_EQ(Contents(newest), Apps({"music"}));
  EXPECT_TRUE(Refs(Store::kDesk, "1").empty());
  EXPECT_EQ(BottomOf(InnerDesk()), BottomOf(FolderLayer(newest)) - FolderLayer(newest).GetHeight());
}

TEST_F(FolderDeskTest, HoveringOpensAFolderWhileTheIconStaysInTheHand) {
  const std::string folder = StoreFolder("Things", {"mail"});
  StoreOnDesk("music", 2, 3);
  Start();
  const Vec2 bar = BarOf(folder);

  Hold(CenterOf(Icon("music")));
  MoveTo(bar, 100);
  Wait(1200);
  // Leaving the bar starts the wait anew: twice 1200 does not open the folder, though it is 2400
  // in all, while 1200 and 1500 without a break do.
  MoveTo({240, 200});
  Wait(1200);
  MoveTo(bar);
  Wait(1200);
  EXPECT_EQ(FolderLayer(folder).GetHeight(), Part(folder, "TitleBarLayer").GetHeight());

  Wait(1500);
  EXPECT_TRUE(IsOpen(folder));
  EXPECT_LT((CenterOf(Icon("music")) - bar).Length(), 1);
  Up();
  Settle();
  EXPECT_EQ(Contents(folder), Apps({"mail", "music"}));
  EXPECT_TRUE(Refs(Store::kDesk, "1").empty());
}

TEST_F(FolderDeskTest, TheOrderThatADragShowsIsStored) {
  const std::string a = StoreFolder("A"), b = StoreFolder("B"), c = StoreFolder("C");
  Start();
  const Vec2 low = BarOf(a), high = BarOf(c);

  Hold(low);
  MoveTo(high + Vec2{100, -30}, 200);
  // A bar in the hand moves up and down but not sideways, though the finger is 100 to the right.
  EXPECT_EQ(BarOf(a).x, low.x);
  Up();
  Settle();
  // A was let go over the highest bar, so it comes last in a list read from the bottom up.
  EXPECT_EQ(Titles(), (Texts{"B", "C", "A"}));
  EXPECT_EQ(BarOf(a), high);
  EXPECT_FALSE(Part(a, "EditFolderIconLayer").IsShown());

  Carry(high, AddBar());  // through the list and out of it
  // The order follows the bar on its way down through the list, and the folder keeps the lowest
  // place when it is let go outside. The add bar makes nothing of a folder.
  EXPECT_EQ(Titles(), (Texts{"A", "B", "C"}));
  EXPECT_EQ(BarOf(a), low);
  EXPECT_FALSE(prompts().Current());

  Open(b);
  EXPECT_TRUE(IsOpen(b)) << "the bars take touches again";
}

TEST_F(FolderDeskTest, AFolderHeldInPlaceOffersRenamingUntilAnyOtherInput) {
  StoreFolder("A");
  const std::string b = StoreFolder("B");
  Start();
  const LayerRef edit = Part(b, "EditFolderIconLayer");
  const auto select = [&] {
    Hold(BarOf(b));
    Wait(500);
    Up();
    Settle();
    EXPECT_TRUE(edit.IsShown());
  };

  // MENU too, though the host opens its menu on it.
  for (const int key : {KEY_BACK, KEY_MENU}) {
    select();
    PressKey(key);
    EXPECT_FALSE(edit.IsShown()) << key;
  }
  ASSERT_TRUE(prompts().Current());
  EXPECT_EQ(prompts().Current()->title, "Menu");
  PressKey(KEY_BACK);
  select();
  Tap({240, 100});
  EXPECT_FALSE(edit.IsShown());

  // Scrolled, so that the lower folder glides past the held one.
  Scroll({240, 100}, 60);
  select();
  Tap(CenterOf(edit));
  ASSERT_TRUE(prompts().Current());
  EXPECT_EQ(prompts().Current()->initialText, "B");
  Answer("Better");
  EXPECT_EQ(Titles(), (Texts{"A", "Better"}));
  EXPECT_EQ(Part(b, "CaptionLayer").GetText(), "Better");
}

TEST_F(FolderDeskTest, ABinnedFolderTakesItsIconsAlongAndItsLateNewNameIsDropped) {
  const std::string a = StoreFolder("A", {"mail"}), b = StoreFolder("B");
  Start();
  // Setting the folder down where it was taken up brings out its rename icon.
  Carry(BarOf(a), BarOf(a));
  Tap(CenterOf(Part(a, "EditFolderIconLayer")));
  ASSERT_TRUE(prompts().Current());
  // A copy, as Cancel ends the prompt. Calling it later plays an answer that arrives after the
  // folder is gone.
  const auto answerLate = prompts().Current()->onAnswer;
  prompts().Cancel();
  Settle();

  Carry(BarOf(a), {240, 765});
  answerLate("Too late");
  Settle();

  EXPECT_EQ(Titles(), Texts{"B"});
  EXPECT_TRUE(Contents(a).empty());
  EXPECT_FALSE(FolderLayer(a));
  EXPECT_EQ(BottomOf(FolderLayer(b)), kListBottom);
}

TEST_F(FolderDeskTest, TheInnerDeskIsTheStoredDeskOfItsNumber) {
  StoreOnDesk("music", 1, 1);
  PutOnDesk(2, 1, 4, ITEM_APP, SampleAppID("maps"));
  Start();
  EXPECT_EQ(BottomOf(InnerDesk()), kListBottom);
  EXPECT_EQ(CenterOf(Icon("music")), (Vec2{60, 117}));
  EXPECT_FALSE(Icon("maps"));

  Hold({300, 300});
  Up();
  EXPECT_EQ(TakeRequests("Android_ShowContextMenu").size(), 1u);
  prompts().Close();
  const std::string shortcut = host().additions.AddShortcut(SampleAppID("mail"));
  EXPECT_EQ(Refs(Store::kDesk, "1"), (Texts{SampleAppID("music"), shortcut}));
  EXPECT_TRUE(InnerDesk().FindLayer("App_" + shortcut));

  // With the text desk back as desk 1 the folder desk becomes desk 2, so its inner desk now shows
  // what is stored for 2: maps alone.
  SetOption("common:useTextHome", "true");
  const LayerRef second = Controller().GetDeskByIndex(2).GetInlineCurrentPage().FindLayer("Desk_2");
  EXPECT_TRUE(second.FindLayer("App_" + SampleAppID("maps")));
  EXPECT_EQ(second.GetLayerCount(), 1);
}

TEST_F(FolderDeskTest, TheHostsWidgetsMoveWithTheInnerDesk) {
  const std::string folder = StoreFolder("Things");
  Start();
  Hold({120, 450});
  Up();
  prompts().Close();
  host().additions.AddWidget("org.orvanta.widget.counter");
  Settle();
  const Vec2 place = CenterOf(Find("Count"));
  // An empty folder opens to 210, so what stands above it rises by that less its closed height.
  const float lift = 210 - FolderLayer(folder).GetHeight();

  Open(folder);
  EXPECT_EQ(CenterOf(Find("Count")), (place - Vec2{0, lift}));
  Scroll({400, 100}, 100);
  EXPECT_EQ(CenterOf(Find("Count")), (place - Vec2{0, lift - 100}));
}

TEST_F(FolderDeskTest, WhatTheStoreRefusesLeavesNoLayerAndIsNotTaken) {
  const std::string folder = StoreFolder("Things");
  Start();
  // The trigger makes the database refuse every new row in items, as a full disk would.
  profile().db.Write(
      "CREATE TRIGGER full BEFORE INSERT ON items BEGIN SELECT RAISE(ABORT, 'disk full'); END");
  profile().db.Commit();

  // Three places that take icons: the list inside a folder, the folder's bar, and the add bar,
  // which has to make a folder first.
  for (const LayerRef& target :
       {Part(folder, "IconListView"), Part(folder, "TitleBarLayer"), Find("AddBarLayer")}) {
    DragEventArgs drop{.appID = SampleAppID("mail"), .objectType = ITEM_APP};
    EXPECT_FALSE(FindDropTarget(target)->OnDragDrop(drop)) << target.GetName();
  }
  EXPECT_FALSE(Icon("mail"));
  EXPECT_EQ(List().GetLayerCount(), 2) << "the inner desk and the one folder";
  TakeLog("disk full");
}

// By the page-dot option: 1 shows them with the desks, 2 only while a finger moves them, others never.
class FolderHomeDotsTest : public FolderDeskTest, public testing::WithParamInterface<int> {};

TEST_P(FolderHomeDotsTest, TheUnderlayIsForTheTextDeskAndThePageDotsForOrdinaryDesks) {
  const int option = GetParam();
  profile().SetOption("common:DeskCount", "3");
  profile().SetOption("common:ScreenIndicator", std::to_string(option));
  // Not Start(), which would switch the text desk off.
  StartHome("folders");
  const LayerRef dots = Controller().GetOwnerPage().FindLayer(Controller().Indicator);

  for (const int desk : {1, 2, 3}) {
    ASSERT_EQ(Controller().CurrentDeskIndex, desk);
    EXPECT_EQ(Controller().GetTransparency() < 255, desk == 1) << desk;
    EXPECT_EQ(dots.IsShown(), desk == 3 && option == 1) << desk;
    // From desk 3 the swipe wraps round to the text desk, where the next gesture begins.
    Swipe({420, 400}, {60, 400});
    Settle();
  }
  // Back from the text desk to an ordinary one, with the finger still down.
  Down({60, 400});
  MoveTo({420, 400}, 200);
  // Option 2 counts here because the finger is still moving the desks; the loop above looked at
  // them at rest.
  EXPECT_EQ(dots.IsShown(), option == 1 || option == 2);
  Up();
}

INSTANTIATE_TEST_SUITE_P(Option, FolderHomeDotsTest, testing::Values(0, 1, 2));

}  // namespace
}  // namespace orvanta
