// LauncherController: its record, its pages and the moves between them.

#include "launcher/LauncherController.h"

#include <algorithm>

#include "framework/ClassRecord.h"
#include "home/Util.h"
#include "toolkit/ScreenIndicator.h"

namespace orvanta {
namespace {

// Builds the pages by duplicating one template block and turns between them. The first show runs
// Initialize, which makes the pages, then the transition, then registers the event handlers. Touch
// and frame messages are passed on to transition_, which calls back through ITransitionTarget to
// change the current page, take pages out or put them back, and report progress; that progress is
// broadcast on the home's events. Everything rests on pages_ and CurrentLauncherIndex, where page
// 1 is pages_[0]. Whoever adds or deletes pages calls UpdatePages afterwards, which brings the
// indicator, the index and the places in line again.
constexpr char kLauncherBlock[] = "LauncherBlock";

}  // namespace

ClassRecord LauncherController::Record() {
  using Self = LauncherController;
  return Describe<Self>("LauncherController")
      .Size(&Self::Width, &Self::Height)
      .Property("Transition", &Self::Transition)
      .Property("Circular", &Self::Circular)
      .Property("Indicator", &Self::Indicator)
      .On(ON_SHOW, &Self::Initialize)
      .On(ON_PRESS, &Self::OnPress)
      .On(ON_DRAG, &Self::OnDrag)
      .On(ON_RELEASE, &Self::OnRelease)
      .On(ON_UPDATE, &Self::OnUpdate)
      .Ignores(kClickMessages)
      .Ignores(kLifeMessages)
      .Ignores(kFocusMessages)
      .Ignores({ON_FLICKER, ON_TIMER, ON_ANIMATION_START, ON_ANIMATION_END});
}

void LauncherController::OnCreate() {
  Width = GetWidth();
  Height = GetHeight();
  if (IsDesignTime()) return;
  FindNode(kLauncherBlock).SetVisible(false);
  if (HasHome()) Home().SetLauncherType(LC_TYPE_DOCKMENU);
}

void LauncherController::Initialize() {
  // The flag is set before anything else, so a later show neither builds the pages again nor
  // registers the handlers twice.
  if (std::exchange(initialized_, true) || IsDesignTime()) return;
  if (!SetupLauncherController()) return Log("Error: Template launcher not found.");
  UpdatePages();

  // ITransitionTarget is a private base, so the conversion has to be made here, inside the class.
  transition_.emplace(Transition, *this, static_cast<ITransitionTarget&>(*this), kLauncherTransition);
  for (MessageId id : kTouchMessages) SetEventFlag(id, kRecycle);
  Subscribe();
}

void LauncherController::Subscribe() {
  using Self = LauncherController;
  HomeApplicationEvents& events = Events();
  events.OnSettingChanged.RegisterEventHandler(*this, &Self::HandleSettingChanged);
  events.OnBeforeUpdateAppList.RegisterEventHandler(*this, &Self::HandleBeforeUpdateAppList);
  events.OnUpdatePackageList.RegisterEventHandler(*this, &Self::HandleUpdatePackageList);
  events.OnPackageAdded.RegisterEventHandler(*this, &Self::HandleUpdatePackageList);
  events.OnPackageRemoved.RegisterEventHandler(*this, &Self::HandleUpdatePackageList);
  events.OnPackageChanged.RegisterEventHandler(*this, &Self::HandlePackageChanged);
  events.OnLauncherOptionMenuClick.RegisterEventHandler(*this, &Self::HandleLauncherOptionMenuClick);
  events.OnKeyDown.RegisterEventHandler(*this, &Self::HandleKeyDown);
  events.OnUpdateMissedBadge.RegisterEventHandler(*this, &Self::HandleUpdateMissedBadge);
}

// ---- Pages

bool LauncherController::SetupLauncherController() {
  template_ = FindTemplate();
  if (!template_) return false;
  // FindTemplate has already put the block among the sub layers; it must outlive this call, as
  // AddLauncher duplicates it.
  DeleteLayerAll();
  while (LauncherCount() < EvaluateLauncherCount()) AddLauncher();
  return true;
}

Ref<Launcher> LauncherController::FindTemplate() {
  const Ref<Launcher> block = FindNode(kLauncherBlock);
  if (!block) return {};
  AddSubLayer(block);
  if (block->GridX != LauncherPositions::kColumns || block->GridY != LauncherPositions::kRows) {
    Log(Format("Warning: a launcher page has 4 x 4 cells, not %g x %g.", block->GridX, block->GridY));
  }
  return block;
}

int LauncherController::EvaluateLauncherCount() const {
  // With 16 positions to a page, a last position of 33 asks for 3 pages. An empty launcher still
  // gets one.
  return std::max(1, LauncherPositions::PageOf(Launcher::GetLastPosition(*this)));
}

Ref<Launcher> LauncherController::AddLauncher() {
  // Stored first, so LauncherCount() below already includes the new page and is its number: the
  // first one gets index 1.
  const Ref<Launcher> page = pages_.emplace_back(template_.Duplicate());
  AddLayer(page);
  page.SetName("Launcher_" + std::to_string(LauncherCount()));
  page.SetVisible(true);
  page.SetSelectable(false);
  // In a transition's slot the page is no child, and a press on an icon must still reach the controller.
  page.SetEventFlag(ON_PRESS, kRecycle);
  page->SetWidth(Width);
  page->SetHeight(Height);
  page->GridX = LauncherPositions::kColumns;
  page->GridY = LauncherPositions::kRows;
  page->LauncherIndex = LauncherCount();
  page->IsTemplate = false;
  page->IsPaging = true;
  page->Controller = *this;
  page->Mode = Mode;
  page->Initialize();
  // The controller's EnableIconMove reaches only the pages of that moment; a page added in
  // mid-move has to accept the icon too.
  if (iconMoving_) page->EnableIconMove();
  return page;
}

void LauncherController::AddEmptyLaunchers(int count) {
  // Callers may pass a plain difference: with 3 pages, an icon due on page 5 asks for 2 more,
  // while one due on page 2 gives -1 and adds none.
  if (count <= 0) return;
  for (int i = 0; i < count; ++i) AddLauncher()->GetListForm().DeleteLayerAll();
  UpdatePages();
}

// Leaves the index and the indicator alone, so that a caller can delete several pages and call
// UpdatePages once. pages_ must not be empty.
void LauncherController::DeleteLastLauncher() {
  // Without its source, a drag would never be reported as ended.
  pages_.back()->CancelDrag();
  pages_.back().Delete();
  pages_.pop_back();
}

Ref<Launcher> LauncherController::GetLauncherByIndex(int index) const {
  return index >= 1 && index <= LauncherCount() ? pages_[index - 1] : Ref<Launcher>();
}

Launcher::Range LauncherController::GetItemRange(int index) {
  return {LauncherPositions::FirstOf(index), LauncherPositions::LastOf(index)};
}

Ref<Launcher> LauncherController::GetOwnerLauncher(int position) const {
  return position < 1 ? Ref<Launcher>() : GetLauncherByIndex(LauncherPositions::PageOf(position));
}

void LauncherController::MoveLauncherController(float dx, float dy) {
  for (const LayerRef& page : GetLayers())
    page.SetPosition(page.GetPosition().x + dx, page.GetPosition().y + dy, 0);
}

void LauncherController::UpdatePages() {
  SetupIndicator();
  // Setting the index to itself clamps it: on page 3 with 2 pages left it becomes 2.
  SetCurrentSheetIndex(CurrentLauncherIndex);
}

void LauncherController::UpdateLauncherPositions() {
  for (const Ref<Launcher>& page : pages_) {
    // Pages in the transition's slots have another parent and are left to it. At a Width of 480
    // with page 2 current, page 1 lies at -480 and page 3 at 480.
    if (page.GetParent() == *this)
      page.SetPosition((page->LauncherIndex - CurrentLauncherIndex) * Width, 0, 0);
  }
}

Ref<ScreenIndicator> LauncherController::FindIndicator() const {
  return Indicator.empty() ? LayerRef() : GetOwnerPage().FindLayer(Indicator);
}

void LauncherController::SetupIndicator() {
  if (const Ref<ScreenIndicator> indicator = FindIndicator()) indicator->SetPageCount(LauncherCount());
}

void LauncherController::SetCurrentLauncherIndex(int index) {
  // The outer max wins, so the index is 1 even while there are no pages.
  CurrentLauncherIndex = std::max(1, std::min(index, LauncherCount()));
  if (const Ref<ScreenIndicator> indicator = FindIndicator()) indicator->SetActivePage(CurrentLauncherIndex);
}

void LauncherController::MoveToLauncher(int index) {
  // First, so that the pages are children again when OnTransitionEnd puts them in their places.
  EndTransitionMode();
  SetCurrentLauncherIndex(index);
  OnTransitionEnd();
}

// ---- Page moves

void LauncherController::MovePrevious() {
  if (transition_) transition_->MovePrevious();
}

void LauncherController::MoveNext() {
  if (transition_) transition_->MoveNext();
}

void LauncherController::EndTransitionMode() {
  if (transition_) transition_->EndTransitionMode();
}

void LauncherController::OnPress(float x, float y) {
  if (transition_) transition_->OnPress(x, y);
}

// A key may have closed the launcher under the finger; its pages must not come back.
void LauncherController::OnDrag(float x, float y) {
  if (transition_ && IsShown()) transition_->OnDrag(x, y);
}

void LauncherController::OnRelease() {
  if (transition_) transition_->OnRelease();
}

void LauncherController::OnUpdate(float frameTime) {
  if (transition_) transition_->OnUpdate(frameTime);
}

void LauncherController::SetCurrentSheetIndex(int index) {
  SetCurrentLauncherIndex(index);
  UpdateLauncherPositions();
}

void LauncherController::AttachSheet(const LayerRef& sheet) {
  AddLayer(sheet);
  UpdateLauncherPositions();
}

void LauncherController::NotifyLauncherMoveStart() {
  Events().OnLauncherMoveStart.BroadcastEvent(*this, CurrentLauncherIndex);
}

void LauncherController::NotifyLauncherMove(float x, float y) {
  const bool vertical = Transition.ends_with(".Vert");
  const float length = vertical ? Height : Width;
  // The offset is added to the start of the current page: on page 2 of 3, 480 wide, an x of 120
  // reports 600. The limit, here 960, matters when a circular turn leaves the first or the last
  // page.
  const float position = (CurrentLauncherIndex - 1) * length + (vertical ? y : x);
  Events().OnLauncherMove.BroadcastEvent(
      *this, vertical, Util::LimitValue(position, 0, (LauncherCount() - 1) * length), LauncherCount());
}

void LauncherController::OnTransitionEnd() {
  UpdateLauncherPositions();
  NotifyLauncherMove(0, 0);
  NotifyLauncherMoveEnd();
}

void LauncherController::NotifyLauncherMoveEnd() {
  Events().OnLauncherMoveEnd.BroadcastEvent(*this, CurrentLauncherIndex);
}

}  // namespace orvanta
