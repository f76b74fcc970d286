/*
 * Sets up the bar of pinned items and slides it in and out at one edge of the screen. OnCreate
 * loads the textures and puts the bar outside; OnUpdate calls Initialize on the third frame and
 * runs Slide while inAnimating_ is set. OpenDockbar and CloseDockbar only record the goal in
 * isDockbarOpen_ and start that motion, while a drag of the handle moves the bar directly.
 * Positions are reckoned as distances from the middle of the screen, so the same rules serve both
 * sides.
 */
#include "launcher/Dockbar.h"

#include <algorithm>

#include "framework/ClassRecord.h"
#include "home/HomeAppUtil.h"

namespace orvanta {
namespace {

// Distances of the bar's centre from the middle of the screen: where it is flush with the screen's edge
// inside and outside, and where it rests.
constexpr float kInside = 180;
// The bar is 120 wide: centred at 180 it spans 120 to 240, and at 300 it spans 240 to 360, so the
// screen's edge is at 240.
constexpr float kOutside = 300;
// Both resting places lie 5 further out than the flush ones. So at rest when shut, 305 is beyond
// kOutside, and CloseDockbar starts no motion.
constexpr float kOpen = 185;
constexpr float kClosed = 305;
// Units per second.
constexpr float kFirstOpeningSpeed = 10;
constexpr float kClosingSpeed = 1000;

constexpr int kSetupFrame = 3;
constexpr float kHandleX = 80;
constexpr float kHandleTouchMargin = 30;
// Clear of the names on a desk's four rows, 150 apart from 95 below the top of the screen: above the first
// row, and in the gaps before the third and the fourth, where an icon leaves a margin at the edge.
constexpr std::pair<const char*, float> kHandlePlaces[] = {{"0", 350}, {"1", 8}, {"2", -142}};

// The handle lies in the bar's sub layer.
Ref<Dockbar> BarOf(const LayerRef& handle) { return handle.GetParent().GetParent(); }

// An option that is not set counts as "0", which is the left side and the topmost place.
std::string GetChoice(const LayerRef& layer, const std::string& key) {
  const std::string value = GetOption(layer, key);
  return value.empty() ? "0" : value;
}

}  // namespace

// The names of the handle's handlers must match those that SetupHandle binds.
ClassRecord Dockbar::Record() {
  return Describe<Dockbar>("Dockbar")
      .Property("Width", &Dockbar::Width, &Dockbar::PreviewWidth)
      .Property("Height", &Dockbar::Height, &Dockbar::PreviewHeight)
      .Scales(&Dockbar::Width, &Dockbar::Height)
      .Property("BackgroundImage", &Dockbar::BackgroundImage, &Dockbar::SetTextureFileName)
      .Property("HandleImageNormal", &Dockbar::HandleImageNormal,
                [](Dockbar& bar, const std::string& image) { bar.GetHandle().SetTextureFileName(image); })
      .Property("HandleImagePressed", &Dockbar::HandleImagePressed)
      .Property("HandleOpenImageNormal", &Dockbar::HandleOpenImageNormal)
      .Property("HandleOpenImagePressed", &Dockbar::HandleOpenImagePressed)
      .Property("HandleWidth", &Dockbar::HandleWidth,
                [](Dockbar& bar, float width) { bar.GetHandle().SetWidth(width); })
      .Property("HandleHeight", &Dockbar::HandleHeight,
                [](Dockbar& bar, float height) { bar.GetHandle().SetHeight(height); })
      .Property("DockPosition", &Dockbar::DockPosition, &Dockbar::PreviewSide)
      .Property("HandlePosition", &Dockbar::HandlePosition, &Dockbar::PreviewHandlePlace)
      .On(ON_UPDATE, &Dockbar::OnUpdate)
      .Ignores({ON_ANIMATION_START, ON_ANIMATION_END, ON_RECALC_LAYOUT, ON_CANCEL_TOUCH, ON_FLICKER, ON_TIMER,
                ON_SHOW})
      .Ignores(kClickMessages)
      .Ignores(kTouchMessages)
      .Ignores(kDragDropMessages)
      .Ignores(kLifeMessages)
      .Ignores(kFocusMessages)
      .Handler("DockbarHandle_OnPress",
               [](const LayerRef& handle, float x, float) { BarOf(handle)->OnHandlePress(x); })
      .Handler("DockbarHandle_OnDrag",
               [](const LayerRef& handle, float x, float) { BarOf(handle)->OnHandleDrag(x); })
      .Handler("DockbarHandle_OnRelease", [](const LayerRef& handle) { BarOf(handle)->OnHandleRelease(); })
      .Handler("DockbarItem_OnPress", &HomeAppUtil::TintPressed)
      .Handler("DockbarItem_OnRelease", &HomeAppUtil::UndoTint)
      .Handler("DockbarItem_OnClick", &Dockbar::OnItemClick)
      .Handler("DockbarItem_OnLongPress", &Dockbar::OnItemLongPress)
      .EmptyHandlers({"DockbarItemsListForm_OnDDropStart"})
      .Handler("DockbarItemsListForm_OnDDropOver", &Dockbar::OnListDDropOver)
      .Handler("DockbarItemsListForm_OnDDropEnd", &Dockbar::OnListDDropEnd);
}

// ---- Setting up

void Dockbar::OnCreate() {
  const SceneRef scene = GetOwnerScene();
  background_ = scene.CreateTexture(BackgroundImage);
  closedHandle_ = {scene.CreateTexture(HandleImageNormal), scene.CreateTexture(HandleImagePressed)};
  openHandle_ = {scene.CreateTexture(HandleOpenImageNormal), scene.CreateTexture(HandleOpenImagePressed)};
  // Until the third frame the bar waits on the side that DockPosition names; the user's option is
  // read only then. The textures must be loaded first, since closing also sets the handle's
  // picture.
  if (!IsDesignTime()) CloseDockbarImmediate();
}

void Dockbar::OnUpdate(float frameTime) {
  // The count stops at 3, so the setup runs once.
  if (updatedFrameCount_ < kSetupFrame && ++updatedFrameCount_ == kSetupFrame) Initialize();
  if (inAnimating_) Slide(frameTime);
}

void Dockbar::Initialize() {
  if (IsDesignTime()) return;
  SetupDockbar();
  ArrangeDockbar(true);

  HomeApplicationEvents& events = Events();
  // SetupDockbar may have returned early for want of a list, and the handlers are registered all
  // the same, so those that use the list have to check for it.
  events.OnHomeItemBeginDrag.RegisterEventHandler(*this, &Dockbar::HandleHomeItemBeginDrag);
  events.OnDeskControllerPress.RegisterEventHandler(*this, &Dockbar::CloseDockbar);
  events.OnScreenMoveStart.RegisterEventHandler(*this, &Dockbar::CloseDockbar);
  events.OnSettingChanged.RegisterEventHandler(*this, &Dockbar::ApplyThemeSettings);
  events.OnPackageRemoved.RegisterEventHandler(*this, &Dockbar::HandleItemsRemoved);
  events.OnPackageChanged.RegisterEventHandler(*this, &Dockbar::HandlePackageChanged);
  events.OnShortcutRemoved.RegisterEventHandler(*this, &Dockbar::HandleItemsRemoved);
  events.OnKeyDown.RegisterEventHandler(*this, &Dockbar::HandleKeyDown);
  events.OnUpdateMissedBadge.RegisterEventHandler(*this, &Dockbar::HandleUpdateMissedBadge);
}

void Dockbar::SetupDockbar() {
  SetSize(DOCKBAR_WIDTH, DOCKBAR_HEIGHT);
  SetEventHandler(ON_LONG_PRESS, "ListForm_OnLongPress", kStopsHere);
  SetupHandle();

  const Ref<ListForm> list = GetListForm();
  if (!list) return Log("Error: ItemsListForm in dockbar not found.");
  SetupListForm(*list);
  SetTexture(background_);
  SetFill(true);
  SetTransparentRecursive(0);

  SetupDockbarItems();
  ApplyDockbarOptions();
  FindSubLayer("Back").SetVisible(true);
}

void Dockbar::SetupHandle() {
  const LayerRef handle = GetHandle();
  handle.SetCanDrop(false);
  handle.SetTexture(closedHandle_.normal);
  handle.SetSize(HandleWidth, HandleHeight);
  handle.SetSelectOffsetX(kHandleTouchMargin);
  handle.SetEventHandler(ON_PRESS, "DockbarHandle_OnPress", kStopsHere);
  handle.SetEventHandler(ON_DRAG, "DockbarHandle_OnDrag", kStopsHere);
  handle.SetEventHandler(ON_RELEASE, "DockbarHandle_OnRelease", kStopsHere);
}

void Dockbar::ApplyDockbarOptions() {
  const bool left = GetChoice(*this, "common:DockbarDockPosition") == "0";
  DockPosition = left ? "left" : "right";
  CloseDockbar();
  // Jumps to the chosen side, as Slide would carry the bar across the screen: a bar at x = -305
  // has the distance -305 once its side is the right. If CloseDockbar started a motion, the next
  // Slide ends it, since 305 is not below kOutside.
  SetPosition(kClosed * Side(), 0, 0);
  PlaceHandle(GetChoice(*this, "common:DockbarHandlePosition"));
  // One picture serves both sides: on the right it is seen from behind.
  GetHandle().SetRotation(0, left ? 0 : 180, 0);
  if (!left) GetHandle().SetDoubleSided(true);
}

void Dockbar::PlaceHandle(const std::string& place) {
  for (const auto& [name, y] : kHandlePlaces) {
    // The minus points from the bar into the screen. On the left, "1" puts the handle at (80, 8);
    // with the bar shut at -305 its centre is then at -225, 15 inside the edge.
    if (place == name) GetHandle().SetPosition(-Side() * kHandleX, y, 0);
  }
}

// ---- Opening and closing

void Dockbar::OpenDockbar() {
  if (GetDistance() >= kInside) inAnimating_ = true;
  MarkOpen(true);
}

void Dockbar::CloseDockbar() {
  // A drag stops at kOutside at the latest, so the equal case must slide too, or the bar would
  // stay there short of its resting place.
  if (GetDistance() <= kOutside) inAnimating_ = true;
  MarkOpen(false);
}

void Dockbar::CloseDockbarImmediate() {
  SetDistance(kOutside);
  MarkOpen(false);
}

void Dockbar::MarkOpen(bool open) {
  // Set before the texture, because GetHandleLook chooses by it.
  isDockbarOpen_ = open;
  GetHandle().SetTexture(GetHandleLook().normal);
}

// It snaps open after one small step, and slides shut.
void Dockbar::Slide(float frameTime) {
  // With a frame time of 0.02, opening goes from 305 to 304.8 and then straight to 185. Closing
  // adds 20 a frame, from 185 to 305 in six steps, and the next call settles it at kClosed.
  // Sliding shut also clears firstOpeningStepTaken_, so that the next opening takes its small step
  // again.
  const float distance = GetDistance();
  if (isDockbarOpen_) {
    inAnimating_ = distance > kInside && !std::exchange(firstOpeningStepTaken_, true);
    SetDistance(inAnimating_ ? distance - kFirstOpeningSpeed * frameTime : kOpen);
  } else {
    firstOpeningStepTaken_ = false;
    inAnimating_ = distance < kOutside;
    SetDistance(inAnimating_ ? distance + kClosingSpeed * frameTime : kClosed);
  }
}

void Dockbar::SetDistance(float distance) {
  SetPosition(distance * Side(), GetPosition().y, GetPosition().z);
}

// ---- The handle. Its frame moves with the bar and points into the screen on either side, so the finger's
// offset from the press is the step to make.

void Dockbar::OnHandlePress(float x) {
  handlePressed_ = true;
  pressX_ = x;
  GetEngine().SetTouchBounding(false);
  GetHandle().SetTexture(GetHandleLook().pressed);
  if (HasHome()) Home().CloseShortcutMenu();
}

void Dockbar::OnHandleDrag(float x) {
  // Moving into the screen lessens the distance: at 300, pressed at 10 and now at 30, the bar goes
  // to 280.
  if (handlePressed_) SetDistance(std::clamp(GetDistance() - (x - pressX_), kOpen, kOutside));
}

void Dockbar::OnHandleRelease() {
  // A release without a press is ignored, so touch bounding is switched back on only after
  // OnHandlePress has switched it off.
  if (!std::exchange(handlePressed_, false)) return;
  GetEngine().SetTouchBounding(true);
  // The state from before the press decides, not how far the bar was dragged: a tap and a drag
  // both toggle it.
  isDockbarOpen_ ? CloseDockbar() : OpenDockbar();
}

// ---- What else closes it

// It makes way for what it cannot take: widgets and folders.
void Dockbar::HandleHomeItemBeginDrag(const LayerRef&, const LayerRef& item) {
  const HomeItem* record = item.Find<HomeItem>();
  // The test relies on the order of the item types: whatever stands between ITEM_WIDGET and
  // ITEM_LIVE_FOLDER closes the bar. A layer without a HomeItem does not.
  if (record && record->refItemType >= ITEM_WIDGET && record->refItemType <= ITEM_LIVE_FOLDER) CloseDockbar();
}

void Dockbar::HandleKeyDown(int key) {
  if (key == KEY_BACK && HasHome() && Home().targetPlatform == "Android") CloseDockbar();
}

}  // namespace orvanta
