// Monkey: what the finger does. It aims at the layers that show, or it would seldom move an item.
#include <algorithm>
#include <cmath>

#include "home/HomeItem.h"
#include "monkey/Monkey.h"

namespace orvanta {
namespace {

// Builds random gestures out of Press, Slide and Lift, which pass their events to Do, where each
// one is logged and audited. Gesture draws a habit, and the habit picks its target through PointOn
// with one of the predicates below. The finger's last point is kept in finger_, from which later
// slides start and by which Lift judges what the finger is over. Press and Lift also note what the
// ledger must accept as a cause, so gestures should go through them and not call Down or Up
// directly.
constexpr int kLongPress = 550;

bool IsBin(const LayerRef& layer) {
  return layer.GetClassName() == "Drawer" || layer.GetClassName() == "DockMenu";
}
bool IsDeleteButton(const LayerRef& layer) { return layer.GetName() == "edit_delete"; }
// A widget drawn by the host has a layer of its own without a HomeItem, and is known by its name.
bool IsItem(const LayerRef& layer) {
  return layer.Find<HomeItem>() || layer.GetName().starts_with("WidgetView_");
}
bool IsDropTarget(const LayerRef& layer) { return layer.GetCanDrop() && layer.GetSelectable(); }

bool IsControl(const LayerRef& layer) {
  return !layer.GetEventHandler(ON_CLICK).empty() || !layer.GetEventHandler(ON_PRESS).empty() ||
         IsItem(layer);
}

bool IsQuickMenuButton(const LayerRef& layer) { return layer.GetParent().GetName() == "QuickMenu"; }
// Leaves out the bins and the desks, so that folders, lists and the like are aimed at more often
// than their size would bring about.
bool IsSmallDropTarget(const LayerRef& layer) {
  return IsDropTarget(layer) && !IsBin(layer) && layer.GetClassName() != "Desk";
}
bool OpensLauncher(const LayerRef& layer) {
  return layer.GetName() == "Drawer" || layer.GetName() == "ModeIconLayer";
}

bool OpensContainer(const LayerRef& layer) {
  const std::string& name = layer.GetName();
  const HomeItem* item = layer.Find<HomeItem>();
  return OpensLauncher(layer) || name == "HandleLayer" || name == "TitleBarLayer" ||
         (item && item->refItemType == ITEM_FOLDER);
}

// Keeps a point at least one unit inside the screen and on whole coordinates: (-30.4, 12.6)
// becomes (1, 13).
Vec2 OnScreen(Vec2 point) {
  return {std::round(std::clamp(point.x, 1.0f, kScreenWidth - 1)),
          std::round(std::clamp(point.y, 1.0f, kScreenHeight - 1))};
}

}  // namespace

void Monkey::Gesture() {
  // Has to be static, because Follow remembers each habit's weight for the round by its address.
  // Before that scaling the weights add up to 106, so Interrupt has 30 chances in 106.
  static constexpr Habit kHabits[] = {{14, &Monkey::TapControl},  {4, &Monkey::TapAnywhere},
                                      {16, &Monkey::Flick},       {4, &Monkey::HoldControl},
                                      {14, &Monkey::DragItem},    {14, &Monkey::OpenContainerAndDrag},
                                      {2, &Monkey::Pinch},        {4, &Monkey::EditLauncher},
                                      {4, &Monkey::UseQuickMenu}, {30, &Monkey::Interrupt}};
  if (host().CoversHome() && Chance(75)) return AnswerHost();
  if (home().homeScreenHided && Chance(50)) return Do("key back", [this] { PressKey(KEY_BACK); });
  Follow(kHabits);
}

// ---- Aiming

Vec2 Monkey::AnyPoint() {
  // The two draws happen in this order, so a seed repeats the same point. As arguments of one
  // function call their order would be open.
  const int x = Between(0, kScreenWidth), y = Between(0, kScreenHeight);
  return OnScreen({float(x), float(y)});
}

Vec2 Monkey::PointOn(bool (*qualifies)(const LayerRef&)) {
  Layers layers = engine.GetShownLayers();
  // Dropping layers without a screen rectangle is what allows the unchecked dereference further
  // down.
  std::erase_if(layers, [&](const LayerRef& layer) { return !qualifies(layer) || !layer.GetScreenRect(); });
  if (layers.empty()) return AnyPoint();
  // The frontmost container is the one that has just been opened.
  if (const LayerRef front = layers.back().GetParent(); qualifies == IsItem && Chance(50))
    std::erase_if(layers, [&](const LayerRef& layer) { return layer.GetParent() != front; });

  const ScreenRect rect = *OneOf(layers).GetScreenRect();
  // Percentages of the size, which keep off the borders: in a rectangle from 100 with width 50, an
  // across of 20 gives 110.
  const int across = Between(10, 90), down = Between(10, 90);
  return OnScreen({rect.left + rect.width * across / 100, rect.top + rect.height * down / 100});
}

// Asks about any shown layer under the finger, not just the frontmost. The extra unit on each side
// makes up for the rounding in OnScreen.
bool Monkey::FingerIsOn(bool (*qualifies)(const LayerRef&)) {
  return std::ranges::any_of(engine.GetShownLayers(), [&](const LayerRef& layer) {
    const ScreenRect rect = layer.GetScreenRect().value_or(ScreenRect{});
    const Vec2 offset = OnScreen(finger_) - rect.Center();
    return qualifies(layer) && std::abs(offset.x) <= rect.width / 2 + 1 &&
           std::abs(offset.y) <= rect.height / 2 + 1;
  });
}

// ---- Single events, after each of which anything may happen

void Monkey::Press(Vec2 point, int milliseconds) {
  finger_ = point;
  // Looked up before the event, since the press may change what is shown.
  pressedDelete_ = FingerIsOn(IsDeleteButton);
  Do(
      Format("down %g %g", point.x, point.y), [&] { Down(point); }, milliseconds);
  MaybeInterrupt();
}

void Monkey::Slide(Vec2 point, int milliseconds) {
  finger_ = point;
  Do(Format("move %g %g %d", point.x, point.y, milliseconds), [&] { MoveTo(point, milliseconds); });
  MaybeInterrupt();
}

void Monkey::Lift() {
  // The drag and both causes have to be read before Up, which ends the drag. Do hands the causes
  // to the audit and clears them afterwards.
  const LayerRef dragged = engine.GetDraggingObject();
  const HomeItem* item = dragged.Find<HomeItem>();
  // With a drag, the place of release decides; without one, a deletion is expected only if the
  // press began on the delete button.
  causes_.deleted = dragged ? FingerIsOn(IsBin) : pressedDelete_;
  // An item without an ID is not in the store yet, so dropping it may add one.
  causes_.added = item && item->refItemID.empty();
  Do(
      "up" + (dragged ? " with " + dragged.GetName() : ""), [this] { Up(); }, OneOf({0, 0, 50, 200, 600}));
}

// ---- Gestures

void Monkey::TapOn(Vec2 point) {
  Press(point, OneOf({0, 50}));
  Lift();
}

void Monkey::TapControl() { TapOn(PointOn(IsControl)); }

void Monkey::Flick() {
  Press(Chance(50) ? PointOn(IsControl) : AnyPoint(), 0);
  const bool sideways = Chance(70);
  for (int legs = OneOf({1, 1, 2, 3}); legs > 0; --legs) {
    const float along = Between(-500, 500), across = Between(-20, 20);
    // Each leg starts where the last one ended and may leave the screen: from x 200, an along of
    // -350 leads to -150.
    Slide(finger_ + (sideways ? Vec2{along, across} : Vec2{across, along}), OneOf({0, 80, 200}));
  }
  Lift();
}

void Monkey::HoldControl() {
  Press(Chance(50) ? PointOn(IsControl) : PointOn(IsItem), kLongPress);
  Lift();
}

void Monkey::DragItem() {
  // Something may also happen between the press and the long press.
  const bool inTwoHalves = Chance(20);
  // Two halves of 275 ms still make up the long press of 550, but the interruption that may follow
  // Press now falls before it is complete.
  Press(PointOn(IsItem), inTwoHalves ? kLongPress / 2 : kLongPress);
  if (inTwoHalves)
    Do(
        "hold", [] {}, kLongPress / 2);
  for (int legs = Between(1, 3); legs > 0; --legs) CarryAbout();
  Lift();
}

void Monkey::OpenContainerAndDrag() {
  TapOn(PointOn(OpensContainer));
  // In one case out of five the drag begins without waiting, while the container may still be
  // opening.
  if (Chance(80))
    Do(
        "pause", [] {}, 600);
  DragItem();
}

void Monkey::EditLauncher() {
  if (host().menus.IsHomeGroup()) TapOn(PointOn(OpensLauncher));
  Do(
      "pause", [] {}, 600);
  for (int commands = Between(1, 3); commands > 0; --commands) SendCommand();
  for (int drags = Between(1, 4); drags > 0; --drags) DragItem();
}

void Monkey::UseQuickMenu() {
  Press(PointOn(IsItem), kLongPress);
  Lift();
  MaybeInterrupt();
  // If no quick menu has opened, PointOn finds no button and the tap lands anywhere.
  TapOn(PointOn(IsQuickMenuButton));
}

void Monkey::CarryAbout() {
  const bool toEdge = Chance(20);
  const float edge = OneOf({8.0f, kScreenWidth - 8});
  const Vec2 point =
      toEdge ? Vec2{edge, AnyPoint().y} : PointOn(Chance(50) ? IsSmallDropTarget : IsDropTarget);
  Slide(Chance(15) ? AnyPoint() : point, OneOf({0, 50, 150}));
  // A carry towards the edge goes on to the dwell each time, other carries in 15 of 100 cases. The
  // rest move on at once.
  if (!toEdge && !Chance(15)) return;
  Do(
      "dwell", [] {}, Between(300, 1700));
  MaybeInterrupt();
}

// As the program reports it, with or without a first finger that is down.
void Monkey::Pinch() {
  const float from = Between(20, 400), to = Between(20, 400);
  const auto send = [this](void (HomeApplication::*report)(float, float, float, float), float apart) {
    const Box fingers = Box::Around({kScreenWidth / 2, kScreenHeight / 2}, {apart, apart});
    (home().*report)(fingers.min.x, fingers.min.y, fingers.max.x, fingers.max.y);
  };
  // Asks at the moment of sending, because an interruption between the steps may have covered the
  // home.
  const auto sendUncovered = [&](auto report, float apart) {
    if (!host().CoversHome()) send(report, apart);
  };
  const auto secondFinger = [&] {
    engine.SecondFingerDown();
    sendUncovered(&HomeApplication::Android_OnMultiTouchDown, from);
  };
  Do(Format("pinch from %g", from), secondFinger, 20);
  MaybeInterrupt();
  Do(
      Format("pinch to %g", to), [&] { sendUncovered(&HomeApplication::Android_OnMultiTouchMove, to); }, 50);
  MaybeInterrupt();
  // Sent even when the home is covered, so that a pinch it saw begin is also ended.
  Do("pinch ends", [&] { send(&HomeApplication::Android_OnMultiTouchUp, to); });
}

}  // namespace orvanta
