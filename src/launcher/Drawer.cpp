/*
 * Moves the drawer between its two ends and tells the home how it stands. A release, a tap, a key
 * or the start of an item drag picks an end through RunTo, which sets State and running_; OnUpdate
 * then covers the way frame by frame with the numbers in run_, and FinishRun settles the drawer
 * and calls UpdateFunction. While the finger holds the handle, running_ is false and OnDrag moves
 * it. Between runs OnUpdate reports the mode, and mode_ keeps the home from being told the same
 * twice. OnCreate must set the ends of run_ before the first frame.
 */
#include "launcher/Drawer.h"

#include "framework/ClassRecord.h"
#include "home/HomeAppUtil.h"

namespace orvanta {
namespace {

constexpr float kVisibleRows = 4.8f;
constexpr float kScrollMargin = 30;
constexpr float kLongestFrame = 0.1f;
constexpr float kKeySpeed = DrawerRun::kFullSpeed / 1.5f;

}  // namespace

ClassRecord Drawer::Record() {
  return Describe<Drawer>("Drawer")
      .Property("UpdateFunction", &Drawer::UpdateFunction)
      .Property("State", &Drawer::State)
      .Property("Caption", &Drawer::Caption, &Drawer::SetText)
      .Size(&Drawer::Width, &Drawer::Height)
      .Fields({"RoundX", "RoundY"}, "20")
      .Property("HandleImage", &Drawer::HandleImage, &Drawer::SetTextureFileName)
      .Property("HandlePressedImage", &Drawer::HandlePressedImage)
      .Property("HandleRecycleBinImage", &Drawer::HandleRecycleBinImage)
      .On(ON_UPDATE, &Drawer::OnUpdate)
      .On(ON_PRESS, &Drawer::OnPress)
      .On(ON_DRAG, &Drawer::OnDrag)
      .On(ON_RELEASE, &Drawer::OnRelease)
      .On(ON_CLICK, &Drawer::OnClick)
      .Ignores({ON_DBL_CLICK, ON_LONG_CLICK, ON_LONG_PRESS, ON_TIMER, ON_FOCUS_OUT, ON_KEY_DOWN, ON_KEY_UP})
      .Ignores(kDragDropMessages)
      .Ignores(kLifeMessages)
      .Unhandled({ON_FLICKER});
}

void Drawer::OnCreate() {
  if (HasHome()) Home().SetLauncherContainer(*this);
  SetSize(Width, Height);
  SetCanDrop(true);
  const SceneRef scene = GetOwnerScene();
  handleTexture_ = scene.CreateTexture(HandleImage);
  pressedTexture_ = scene.CreateTexture(HandlePressedImage);
  recycleBinTexture_ = scene.CreateTexture(HandleRecycleBinImage);
  SetTexture(handleTexture_);
  for (MessageId id : {ON_PRESS, ON_RELEASE, ON_DRAG, ON_CLICK}) SetEventFlag(id, kStopsHere);

  Events().OnHomeItemBeginDrag.RegisterEventHandler(*this, &Drawer::HandleHomeItemBeginDrag);
  Events().OnHomeItemEndDrag.RegisterEventHandler(*this, &Drawer::HandleHomeItemEndDrag);
  Events().OnKeyDown.RegisterEventHandler(*this, &Drawer::HandleKeyDown);

  SetupLauncher();
  // With a page 800 high and a handle of 86 the bottom is (86 - 800) / 2 = -357, which puts the
  // handle's lower edge on the page's, at -400.
  run_.bottom = (Height - GetOwnerPage().GetHeight()) / 2;
  run_.top = run_.bottom + GetBBoxSize(true).y - 1;
  RunTo(false);
}

void Drawer::SetupLauncher() {
  Launcher* launcher = GetLauncher();
  if (!launcher) return;
  launcher->GridY = kVisibleRows;
  if (launcher->IsInitialized()) launcher->ArrangeLauncher();
  if (const Ref<ListForm> list = launcher->GetListForm()) list->SetMargin(kScrollMargin);
}

// The panel shows as soon as a run up starts; on the way down it stays until FinishRun hides it.
void Drawer::SetState(const std::string& state) {
  State = state;
  running_ = true;
  if (IsUp()) GetPanel().SetVisible(true);
}

void Drawer::SetHide() {
  RunTo(false);
  // running_ is still set, so a following OnUpdate finds the drawer arrived, and FinishRun calls
  // UpdateFunction here too.
  SetPosition(0, run_.bottom, 0);
  GetPanel().SetVisible(false);
}

void Drawer::SetDrawerSize(float width, float height) {
  SetWidth(width);
  SetHeight(height);
}

void Drawer::SetY(float y) { SetPosition(GetPosition().x, y, GetPosition().z); }

// A theme that leaves a picture out keeps the one that shows.
void Drawer::ShowHandle(const Texture& texture) {
  if (texture) SetTexture(texture);
}

// ---- The handle. Its frame moves with it, so the finger's offset from the press is the step to make.

void Drawer::OnPress(float, float y) {
  // A touch that comes from a child, such as the launcher, must not move the handle.
  if (GetCurrentEvent().fromChild) return;
  if (!IsUp() && HasHome()) Home().OnDrawerUp();
  pressY_ = y;
  lastStep_ = 0;
  running_ = false;
  GetEngine().SetTouchBounding(false);
  SetTexture(pressedTexture_);
}

void Drawer::OnDrag(float, float y) {
  if (GetCurrentEvent().fromChild) return;
  lastStep_ = y - pressY_;
  const float next = GetPosition().y + lastStep_;
  // A step that would reach or pass an end is left out whole, not cut short.
  if (next > run_.bottom && next < run_.top) SetY(next);
  if (lastStep_ > 0) GetPanel().SetVisible(true);
  dragged_ = true;
  if (HasHome()) Home().CloseShortcutMenu();
}

void Drawer::OnRelease() {
  if (GetCurrentEvent().fromChild) return;
  dragged_ = false;
  SetTexture(handleTexture_);
  GetEngine().SetTouchBounding(true);
  RunTo(run_.DecideAtRelease(GetPosition().y, lastStep_, IsUp()));
}

void Drawer::OnClick() {
  // After a tap at the bottom the release chose to stay there, and this sends the drawer up
  // instead. Without an answer the run that the release chose goes on.
  if (const std::optional<bool> up = run_.DecideAtClick(GetPosition().y, lastStep_)) RunTo(*up);
}

// ---- The run, and the reports between runs

void Drawer::OnUpdate(float frameTime) {
  if (IsDesignTime()) return;
  if (running_) GetEngine().Wake();
  // After a stall the drawer goes on from where it was seen last.
  if (frameTime > kLongestFrame) return;
  const float y = GetPosition().y;
  if (running_ && run_.HasArrived(y, IsUp())) return FinishRun();
  if (running_) return SetY(run_.Advance(y, IsUp(), frameTime));

  if (!HasHome()) return;
  if (!IsUp()) return ReportMode(DRAWER_MODE_DOWN);
  Home().CloseShortcutMenu();
  ReportMode(dragged_ ? DRAWER_MODE_MOVE : DRAWER_MODE_UP);
}

void Drawer::FinishRun() {
  running_ = false;
  // Braking, a gentle release or a key may have left it lower.
  run_.speed = DrawerRun::kFullSpeed;
  SetY(IsUp() ? run_.top : run_.bottom);
  GetPanel().SetVisible(IsUp());
  Call call{*this};
  GetEngine().CallFunction(UpdateFunction, call);
}

void Drawer::ReportMode(DrawerMode mode) {
  // The new mode is stored before the home is told. A repeat ends here, so OnUpdate can report in
  // every frame.
  if (std::exchange(mode_, mode) == mode) return;
  Home().OnDrawerModChange(mode);
  if (mode == DRAWER_MODE_DOWN) SetLauncherModeAsNormal();
}

void Drawer::SetLauncherModeAsNormal() {
  Launcher* launcher = GetLauncher();
  if (launcher && launcher->Mode != Launcher::MODE_NORMAL) launcher->SetMode(Launcher::MODE_NORMAL);
}

void Drawer::HandleKeyDown(int key) {
  if (!Launcher::IsLeavingKey(Home(), key) || mode_ != DRAWER_MODE_UP || !IsUp()) return;
  const Launcher* launcher = GetLauncher();
  // BACK first ends the edit or uninstall mode with the drawer still up; the next BACK closes it.
  // HOME closes it at once.
  if (key == KEY_BACK && launcher && launcher->Mode != Launcher::MODE_NORMAL)
    return SetLauncherModeAsNormal();
  run_.speed = kKeySpeed;
  RunTo(false);
  // Told now and not at the end of the run; OnUpdate's later report of the same mode does nothing.
  ReportMode(DRAWER_MODE_DOWN);
}

// ---- The recycle bin

void Drawer::HandleHomeItemBeginDrag() {
  ShowHandle(recycleBinTexture_);
  SetHide();
}

void Drawer::OnDragOver(const DragEventArgs& args) {
  HomeAppUtil::ChangeColor(*this, HomeAppUtil::kRecycleTint, CP_SCOPE_ONLY_SELF);
  HomeAppUtil::ChangeColor(args.dragObject, HomeAppUtil::kRecycleTint);
}

void Drawer::OnDragLeave(const DragEventArgs& args) {
  HomeAppUtil::RestoreColor(*this, CP_SCOPE_ONLY_SELF);
  HomeAppUtil::RestoreColor(args.dragObject);
}

bool Drawer::OnDragDrop(DragEventArgs& args) {
  OnDragLeave(args);
  if (!args.dragObject) return false;
  ShowHandle(handleTexture_);
  // Nothing is deleted here: that is left to the drag's source, as Dockbar::EndDrag does it for
  // its items.
  args.operation = DropOperation::kDelete;
  return true;
}

}  // namespace orvanta
