/*
 * Builds the home's desks from the options and rebuilds them when the options or the wallpaper
 * call for it. OnUpdate counts the first frames and runs Initialize, then SetupTransition.
 * Initialize has to adopt the sublayers and prepare the template before SetupDeskController, which
 * reads the options, drops the old desks, and fills desks_ with copies of the template or with
 * custom scenes. GetDeskByIndex finds a desk there by its number, so the entries must stay in
 * order without gaps. A move still running is finished before desks or transitions are replaced,
 * because the transition holds the sheets.
 */
#include "desk/DeskController.h"

#include <algorithm>

#include "framework/ClassRecord.h"
#include "framework/Inline.h"
#include "home/Util.h"

namespace orvanta {
namespace {

// The scenes that load after the screen, the transitions among them, are there by then.
constexpr int kDeskSetupFrame = 2;
constexpr int kTransitionSetupFrame = 4;

constexpr int TIMER_INTERVAL_INIT = 100;
constexpr int kLongestWaitForHome = 2000;
constexpr int MSG_DELETE_ALL_DESKS = 5;
constexpr char kEditTransition[] = "Slide.Horz";
constexpr char kTextDeskFile[] = "modules/com.orvanta.desk.texthome/textdesk.qvf";
constexpr char kFolderDeskFile[] = "modules/com.orvanta.desk.folderhome/folderdesk.qvf";

// Stored cells must mean the same in every theme.
void FixDeskLayout(Desk& desk) { desk.SetGrid({4, 4}, {78, 122, desk.LeftMargin, desk.RightMargin}); }

}  // namespace

ClassRecord DeskController::Record() {
  using Self = DeskController;
  return Describe<Self>("DeskController")
      .Size(&Self::Width, &Self::Height)
      .Property("DeskCount", &Self::DeskCount)
      .Property("DefaultDesk", &Self::DefaultDesk)
      .Property("Transition", &Self::Transition)
      .Fields({"Circular"}, "false")
      .Property("Indicator", &Self::Indicator)
      .Ignores(kClickMessages)
      .Ignores(kLifeMessages)
      .Ignores(kFocusMessages)
      .Ignores({ON_FLICKER, ON_ANIMATION_START})
      .On(ON_LONG_PRESS, &Self::OnLongPress)
      .On(ON_PRESS, &Self::OnPress)
      .On(ON_DRAG, &Self::OnDrag)
      .On(ON_RELEASE, &Self::OnRelease)
      .On(ON_CANCEL_TOUCH, &Self::OnCancelTouch)
      .On(ON_TIMER, &Self::OnTimer)
      .On(ON_UPDATE, &Self::OnUpdate)
      .On(ON_ANIMATION_END, &Self::OnAnimationEnd)
      .On(ON_SHOW, &Self::OnShow);
}

// ---- Start-up

void DeskController::OnCreate() {
  Width = GetWidth();
  Height = GetHeight();
  if (HasHome()) Home().deskController = *this;
  FindLayer(Desk::kTemplateName).SetVisible(false);
}

void DeskController::OnUpdate(float frameTime) {
  // The count stops at 4, so each step runs once: Initialize on the second counted frame,
  // SetupTransition on the fourth. Without a home, or at design time, neither runs.
  if (updatedFrameCount_ < kTransitionSetupFrame && HasHome() && !IsDesignTime()) {
    ++updatedFrameCount_;
    if (updatedFrameCount_ == kDeskSetupFrame) Initialize();
    if (updatedFrameCount_ == kTransitionSetupFrame) SetupTransition();
  }
  if (IsMoving()) GetTransitionController()->OnUpdate(frameTime);
}

void DeskController::OnTimer(int timerID) {
  if (timerID == TIMER_ID_INIT) WaitForHome();
  if (timerID == TIMER_ID_DRAGGING_IN_EDGE) CountInEdge();
}

void DeskController::Initialize() {
  initialized_ = true;
  // Read before the desks are built, because SetupDeskController applies it to them.
  desksVisible_ = !Home().homeScreenHided;
  AdoptSubLayers();
  PrepareDeskTemplate();
  SetupDeskController();
  LinkHomeApplicationEventHandlers();
  // Touches go on to the wallpaper and, in the 3D room, to the icons in it.
  for (MessageId id : kTouchMessages) SetEventFlag(id, kRecycle);
  SetTimer(TIMER_ID_INIT, TIMER_INTERVAL_INIT);
  Ext_Initialize();
}

// Tells the parts that have subscribed meanwhile where the desks stand.
void DeskController::WaitForHome() {
  // Tested before the tick is added: tick n sees (n - 1) * 100, so the 21st still sees 2000 and
  // waits, and the 22nd gives up. After giving up no notice is sent.
  const bool gaveUp = timeAmountFromInit_ > kLongestWaitForHome;
  timeAmountFromInit_ += TIMER_INTERVAL_INIT;
  if (gaveUp || Home().initialized) KillTimer(TIMER_ID_INIT);
  if (!gaveUp && Home().initialized) NotifyScreenMove({});
}

void DeskController::AdoptSubLayers() {
  // The references are taken before RemoveSubLayerAll, so that the root layer and the edges can be
  // put back, the root layer first.
  rootLayer_ = FindSubLayer("RootLayer");
  if (!rootLayer_) rootLayer_ = GetOwnerScene().CreateLayer("RootLayer");
  leftEdge_ = FindSubLayer("LeftEdge");
  rightEdge_ = FindSubLayer("RightEdge");
  RemoveSubLayerAll();
  for (const LayerRef& layer : {rootLayer_, leftEdge_, rightEdge_}) AddLayer(layer);
  SetupEdge(leftEdge_, Edge::kLeft);
  SetupEdge(rightEdge_, Edge::kRight);
  HideEdges();
}

void DeskController::PrepareDeskTemplate() {
  deskTemplate_ = FindLayer(Desk::kTemplateName);
  if (!deskTemplate_) return Log("Error: Template desk not found.");
  rootLayer_.AddLayer(deskTemplate_);
  deskTemplate_.SetVisible(false);
  // Each copy takes its grid and margins from the template, so fixing them here fixes them for the
  // copied desks.
  FixDeskLayout(*deskTemplate_);
}

// ---- Building the desks

void DeskController::SetupDeskController() {
  // Finish the move first: the sheets are still in the transition's slots.
  FinishMoveAtOnce();
  UpdatePropertiesFromOption();
  DeleteAllDesks();
  // The counter is a member because a custom desk's scene registers its delegate while SetURL
  // loads it, and the delegate belongs to the desk being loaded. Zero afterwards means that no
  // desk is loading.
  for (currentLoadingDesk_ = 1; currentLoadingDesk_ <= DeskCount; ++currentLoadingDesk_) {
    const std::string customPath = FindCustomDeskFile(currentLoadingDesk_);
    customPath.empty() ? CreateDesk(currentLoadingDesk_) : CreateCustomDesk(customPath);
  }
  currentLoadingDesk_ = 0;
  if (IsRoom()) FitDesksToRoom();
  // The copies start out visible, so a hidden state has to be applied again after each rebuild.
  SetDesksVisible(desksVisible_);
  MoveToDesk(DefaultDesk);
  SetupIndicator();
}

std::string DeskController::FindCustomDeskFile(int deskIndex) const {
  // With the text home in use, desk 1 looks for the text desk and desk 2 for the folder desk;
  // without it, desk 1 looks for the folder desk. Later desks, and those whose file does not
  // resolve, are copies of the template.
  if (deskIndex > GetFolderDeskIndex()) return "";
  const SceneRef scene = GetOwnerScene();
  const std::string path =
      scene.GetFolder() + (deskIndex == GetFolderDeskIndex() ? kFolderDeskFile : kTextDeskFile);
  return scene.ResolvePath(path) ? path : "";
}

// Its items are not loaded yet: they are laid out and repaired against the grid that it has by then.
Ref<Desk> DeskController::CopyDeskTemplate(const SceneRef& scene, int deskIndex) const {
  const Ref<Desk> desk = deskTemplate_.Duplicate(scene);
  if (!desk) return {};
  desk.SetName("Desk_" + std::to_string(deskIndex));
  desk.SetSize(Width, Height);
  desk.SetVisible(true);
  desk.SetSelectable(false);
  desk.SetFill(false);
  desk->SetGrid({deskTemplate_->GridX, deskTemplate_->GridY}, deskTemplate_->GetMargins());
  desk->DeskIndex = deskIndex;
  desk->IsTemplate = false;
  return desk;
}

Ref<Desk> DeskController::GetCopyOfDeskTemplate(const SceneRef& scene, int deskIndex) {
  // The copy is not entered in desks_, so GetDeskByIndex does not find it and DeleteAllDesks does
  // not delete it.
  const Ref<Desk> desk = CopyDeskTemplate(scene, deskIndex);
  if (desk) desk->OnCreate();
  return desk;
}

void DeskController::CreateDesk(int deskIndex) {
  const Ref<Desk> desk = CopyDeskTemplate(GetOwnerScene(), deskIndex);
  // An empty entry is kept for a failed copy; otherwise the later desks would slip to a wrong
  // number.
  desks_.push_back({desk});
  if (!desk) return;
  rootLayer_.AddLayer(desk);
  // A room gives the desk its grid first.
  if (!IsRoom()) desk->OnCreate();
}

// The desk is listed before its scene loads, which registers the delegate.
void DeskController::CreateCustomDesk(const std::string& customPath) {
  const Ref<Inline> desk = GetOwnerScene().CreateWidget("Inline", "", rootLayer_);
  desk.SetClipChild(false);
  desks_.push_back({desk});
  desk->SetURL(customPath);
}

void DeskController::DeleteAllDesks() {
  // Its container must still be there to end a drag for the rest of the home.
  if (!desks_.empty() && GetEngine().GetDraggingObject()) GetEngine().CancelTouch();
  // The list is emptied first, so a lookup by number during the deletion finds no half-deleted
  // desk.
  for (const DeskEntry& desk : std::exchange(desks_, {})) {
    Home().UnregisterHomeEventHandlers(desk.layer);
    desk.layer.Delete();
  }
  GetHost().Agent_PostHomeMessage(MSG_DELETE_ALL_DESKS, "0", 0);
}

LayerRef DeskController::GetDeskByIndex(int deskIndex) const {
  return deskIndex >= 1 && deskIndex <= std::ssize(desks_) ? desks_[deskIndex - 1].layer : LayerRef();
}

std::vector<Ref<Desk>> DeskController::GetNormalDesks() const {
  std::vector<Ref<Desk>> desks;
  for (const DeskEntry& entry : desks_) {
    if (const Ref<Desk> desk = entry.layer) desks.push_back(desk);
  }
  return desks;
}

// ---- Options

std::vector<DeskController::Reset> DeskController::UpdatePropertiesFromOption() {
  const std::pair desksBefore{DeskCount, useTextHome_};
  const std::string transitionBefore = Transition;
  const auto number = [this](const char* key) { return Util::ToInteger(GetOption(*this, key)); };
  DeskCount =
      IsRoom() ? GetRoomDeskCount() : std::clamp(number("common:DeskCount"), kFewestDesks, kMostDesks);
  // Uses the DeskCount just set: with 3 desks, a default of 5 becomes 3.
  DefaultDesk = IsRoom() ? 1 : std::clamp(number("common:DefaultDesk"), 1, DeskCount);
  if (std::string name = GetOption(*this, "common:DeskTransition"); !name.empty())
    Transition = std::move(name);
  useTextHome_ = Util::ToBoolean(GetOption(*this, "common:useTextHome"), true);
  indicatorOption_ = number("common:ScreenIndicator");

  std::vector<Reset> resets;
  if (desksBefore != std::pair{DeskCount, useTextHome_}) resets.push_back(RESET_DESK_CONTROLLER);
  if (transitionBefore != Transition) resets.push_back(RESET_TRANSITION);
  return resets;
}

void DeskController::SetupTransition() {
  FinishMoveAtOnce();
  // The controller is kept while the transition's name is unchanged; the one for edit mode has a
  // fixed transition and is made once.
  if (!normalModeTransController_ || normalModeTransController_->transitionName() != Transition) {
    if (normalModeTransController_) normalModeTransController_->Free();
    normalModeTransController_ = std::make_unique<TransitionController>(Transition, *this, *this);
  }
  if (!editModeTransController_)
    editModeTransController_ = std::make_unique<TransitionController>(kEditTransition, *this, *this);
  SetTransitionMode(TRANS_MODE_NORMAL);
}

void DeskController::HandleSettingChanged(int signal) {
  FinishMove();
  if (signal == SETTING_SCREEN_CONFIG) ApplyScreenOptions();
  if (signal == SETTING_WALLPAPER_CHANGED || signal == AGENT_WALLPAPER_THEME_APPLIED) ApplyWallpaperChange();
  // Comes last, so that desks rebuilt above get the signal too.
  ExecuteMethodToAllDesk([&](IDeskDelegate& desk) { desk.HandleSettingChanged(signal); });
}

void DeskController::ApplyScreenOptions() {
  // The options are compared once, before the loop. SetupDeskController reads them again, but
  // finds them already applied, and its result is not used, so a pending transition reset is not
  // lost.
  for (const Reset reset : UpdatePropertiesFromOption())
    reset == RESET_DESK_CONTROLLER ? SetupDeskController() : SetupTransition();
  UpdateIndicatorVisibility();
}

void DeskController::ApplyWallpaperChange() {
  // The desks of a 3D room went with its scene.
  const bool lostDesks = std::ranges::any_of(desks_, [](const DeskEntry& desk) { return !desk.layer; });
  if (Is3DRoom() && lostDesks) {
    FinishMoveAtOnce();
    // The rebuild ends at the default desk, which is 1 in a room, so the desk shown before has to
    // be remembered.
    const int shown = CurrentDeskIndex;
    SetupDeskController();
    MoveToDesk(shown);
  }
  NotifyScreenMove({});
}

}  // namespace orvanta
