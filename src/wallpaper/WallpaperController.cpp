/*
 * Loads a wallpaper scene into two copies, inlineLayer_ and inlineAuxLayer_, and moves them as the
 * user slides between desks. LoadWallpaper replaces the scene, sets the visibility and rereads the
 * scene's settings file, which decides the per-page mode and the animations to play. Screen move
 * events then shift the first copy, and in per-page mode the second one fills the gap beside it.
 * oemWallpaperSelected_ and wallpaperLoadingFailed_ carry the outcome of a load into later moves
 * and changes of transparency.
 */
#include "wallpaper/WallpaperController.h"

#include <algorithm>
#include <cmath>

#include "framework/ClassRecord.h"
#include "home/Util.h"

namespace orvanta {
namespace {

constexpr char kSettingsFile[] = "wallpaper.ini";

float WholeScreens(float length, float screen) {
  // With a screen of 480, a length of 1000 gives 960, and one of 300 is raised to 480.
  return std::max(1.0f, std::floor(length / screen)) * screen;
}

// Where the centre of a wallpaper of that width stands when the screen shows it from `offset` on.
float CenterAtOffset(float width, float offset) { return (width - kScreenWidth) / 2 - offset; }

// A wallpaper narrower than the desks moves more slowly, so that both reach their ends together.
float ParallaxCenter(float width, float currentPos, int deskCount) {
  // Take a screen of 480, a width of 960 and 5 desks: the strip is 2400 and the factor 480 / 1920
  // = 0.25, so the centre runs from 240 at position 0 to -240 at position 1920. For a single desk
  // the divisor would be 0; HandleScreenMove turns that case away.
  const float strip = deskCount * kScreenWidth;
  const float factor = width < strip ? (width - kScreenWidth) / (strip - kScreenWidth) : 1;
  return CenterAtOffset(strip, currentPos) * factor;
}

}  // namespace

ClassRecord WallpaperController::Record() {
  using Self = WallpaperController;
  return Describe<Self>("WallpaperController")
      .Property("Width", &Self::Width, &Self::KeepScreenWidth)
      .Property("Height", &Self::Height, &Self::KeepScreenHeight)
      .Scales(&Self::Width, &Self::Height)
      .Property("WallpaperFile", &Self::WallpaperFile, &Self::ApplyWallpaperProperties)
      .Property("WallpaperPage", &Self::WallpaperPage, &Self::ApplyWallpaperProperties)
      .Property("PerPageWallpaper", &Self::PerPageWallpaper, &Self::SetPerPageWallpaper)
      .Ignores(kClickMessages)
      .Ignores(kTouchMessages)
      .Ignores(kLifeMessages)
      .Ignores(kFocusMessages)
      .Ignores({ON_TIMER, ON_SHOW})
      .Unhandled({ON_UPDATE});
}

void WallpaperController::Initialize() {
  SetSize(Width, Height);
  // The layers are found first, as the steps below work on them. The settings file is read after
  // the properties are applied, so its per-page value replaces the property's.
  backLayer_ = FindSubLayer("Back");
  inlineLayer_ = FindSubLayer("InlineLayer");
  inlineAuxLayer_ = FindSubLayer("InlineAuxLayer");
  inlineLayer_.SetClipChild(false);
  inlineAuxLayer_.SetClipChild(false);
  SetPerPageWallpaper(PerPageWallpaper);
  ApplyWallpaperProperties();
  ApplySettingsFromIniFile();
  if (IsDesignTime()) return;
  backLayer_.SetFill(false);
  RegisterEventHandlers();
}

// The controller stands in the main scene, so these outlive every wallpaper.
void WallpaperController::RegisterEventHandlers() {
  HomeApplicationEvents& events = Events();
  events.OnScreenMoveStart.RegisterEventHandler(*this, &WallpaperController::HandleScreenMoveStart);
  events.OnScreenMoveEnd.RegisterEventHandler(*this, &WallpaperController::HandleScreenMoveEnd);
  events.OnScreenMove.RegisterEventHandler(*this, &WallpaperController::HandleScreenMove);
  events.OnAnimationPause.RegisterEventHandler(*this, &WallpaperController::HandleAnimationPause);
  events.OnAnimationResume.RegisterEventHandler(*this, &WallpaperController::HandleAnimationResume);
}

void WallpaperController::KeepScreenWidth() { SetWidth(DEFAULT_SCREEN_WIDTH); }
void WallpaperController::KeepScreenHeight() { SetHeight(DEFAULT_SCREEN_HEIGHT); }

void WallpaperController::LoadWallpaper(const std::string& path, const std::string& defaultPath,
                                        bool forceReloading) {
  if (forceReloading || inlineLayer_.GetInlineURL() != path) ReplaceScene(path, defaultPath);

  oemWallpaperSelected_ = path.empty();
  // An empty path counts as the OEM wallpaper, not as a failure. A given path has failed only if
  // no scene came up, not even the default one.
  wallpaperLoadingFailed_ = !path.empty() && !inlineLayer_.GetInlineScene();
  SetOwnVisible(IsWallpaperAvailable());
  SetSurfaceTransparent(!IsWallpaperAvailable());
  ApplySettingsFromIniFile();

  wallpaperProjections_.clear();
  iconLayouts_.clear();
  if (Home().currentTemplate == TEMPLATE_3DROOM) Init3DRoomWallpaper();
}

void WallpaperController::ReplaceScene(const std::string& path, const std::string& defaultPath) {
  UnloadWallpaper();
  // A sensor in the new scene switches them on again.
  Home().EnableAccelometerSensor(false);
  Home().EnableOrientationSensor(false);
  LoadCopies(path);
  // An empty scene name is taken as the sign that the path did not load.
  if (inlineLayer_.GetInlineScene().GetName().empty()) LoadCopies(defaultPath);
}

void WallpaperController::LoadCopies(const std::string& path) {
  inlineLayer_.SetInlineURL(path);
  // One failure, and one line in the log, is enough.
  inlineAuxLayer_.SetInlineURL(inlineLayer_.GetInlineScene() ? path : "");
}

void WallpaperController::UnloadWallpaper() {
  // The handlers are removed while the old scene is still loaded. The loop table is emptied below
  // because its notes concern that scene, and a filled table would make HandleAnimationPause skip
  // the next wallpaper.
  Home().UnregisterHomeEventHandlers(inlineLayer_);
  LoadCopies("");
  animLoopTable_.clear();
}

void WallpaperController::SetWallpaper(std::string fileName, std::string pageName) {
  WallpaperFile = std::move(fileName);
  WallpaperPage = std::move(pageName);
  LoadCopies(WallpaperFile);
  // Without a scene both copies are hidden and backLayer_ shows in their place.
  const bool loaded = bool(inlineLayer_.GetInlineScene());
  for (const LayerRef& copy : {inlineLayer_, inlineAuxLayer_}) {
    copy.SetInlinePage(WallpaperPage);
    copy.SetVisible(loaded);
  }
  backLayer_.SetVisible(!loaded);
  FloorInlineSize();
}

void WallpaperController::SetPerPageWallpaper(bool perPage) {
  PerPageWallpaper = perPage;
  if (!IsDesignTime()) inlineAuxLayer_.SetVisible(perPage);
}

void WallpaperController::ApplySettingsFromIniFile() {
  const SceneRef scene = inlineLayer_.GetInlineScene();
  if (IsDesignTime() || !scene) return;
  const std::optional<std::string> file = scene.ResolvePath(kSettingsFile);
  // Without a file the values come from an empty table, so the last wallpaper's settings are still
  // overwritten.
  const Util::IniTable ini = file ? Util::ParseIni(GetEngine().GetLog(), *file) : Util::IniTable();
  const auto readAction = [&](const std::string& section) {
    return PageAction{Util::SplitStringWithComma(Util::GetIniValueAsString(ini, section, "animations")),
                      Util::GetIniValueAsBoolean(ini, section, "isReverse")};
  };
  SetPerPageWallpaper(Util::GetIniValueAsBoolean(ini, "wallpaper", "perPageWallpaper"));
  onPageEnterAction_ = readAction("onPageEnter");
  onPageExitAction_ = readAction("onPageExit");
}

void WallpaperController::FloorInlineSize() {
  // Both copies get one size, because WrapAround sets the second exactly one width beside the
  // first.
  const float width = WholeScreens(inlineLayer_.GetWidth(), DEFAULT_SCREEN_WIDTH);
  const float height = WholeScreens(inlineLayer_.GetHeight(), DEFAULT_SCREEN_HEIGHT);
  inlineLayer_.SetSize(width, height);
  inlineAuxLayer_.SetSize(width, height);
}

// The second copy too, here and in a pause: hidden or not, its loops would keep the engine awake.
void WallpaperController::EnableAnimation(bool enable) {
  inlineLayer_.GetInlineScene().EnableAnimation(enable);
  inlineAuxLayer_.GetInlineScene().EnableAnimation(enable);
}

void WallpaperController::OnLiveWallpaperActivated() {
  SetOwnVisible(false);
  oemWallpaperSelected_ = true;
  SetSurfaceTransparent(true);
}

void WallpaperController::OnLiveWallpaperDeactivated() {
  SetOwnVisible(true);
  oemWallpaperSelected_ = false;
  // The surface stays transparent if the last load failed.
  SetSurfaceTransparent(wallpaperLoadingFailed_);
}

void WallpaperController::SetSurfaceTransparent(bool transparent) {
  GetHost().Android_SetTransparent(transparent ? 1 : 0);
}

void WallpaperController::HandleScreenMove(LayerRef, bool, float currentPos, float total, int deskCount) {
  if (deskCount <= 1) return;
  const float width = inlineLayer_.GetWidth();
  // This case goes before the others, which move the inline layers. The host takes a fraction from
  // 0 to 1: position 480 of 1920 gives 0.25, and a total of 0 gives 0 instead of a division by
  // zero.
  if (oemWallpaperSelected_) {
    GetHost().Android_SetLiveWallpaperPosition(total > 0 ? std::clamp(currentPos / total, 0.0f, 1.0f) : 0, 0);
  } else if (PerPageWallpaper) {
    WrapAround(currentPos);
  } else if (HasHome() && Home().currentTemplate == TEMPLATE_3DROOM) {
    // In the 3D room the wallpaper moves one to one with the desks, without the parallax factor.
    inlineLayer_.SetPosition(CenterAtOffset(width, currentPos), 0, 0);
  } else {
    inlineLayer_.SetPosition(ParallaxCenter(width, currentPos, deskCount), 0, 0);
  }
}

void WallpaperController::WrapAround(float currentPos) {
  const float width = inlineLayer_.GetWidth();
  if (width <= 0) return;
  // Not fmod: a position before the first desk must wrap to the wallpaper's end.
  const float x = CenterAtOffset(width, currentPos - std::floor(currentPos / width) * width);
  // With a screen of 480, a width of 960 and a position of -240, the wrapped offset is 720 and x
  // is -480. The first copy then ends at 0, the middle of the screen, and the second begins there.
  // The second is shown only while the first one's right edge lies short of the screen's.
  inlineLayer_.SetPosition(x, 0, 0);
  inlineAuxLayer_.SetPosition(x + width, 0, 0);
  inlineAuxLayer_.SetVisible(x + width / 2 < kScreenWidth / 2);
}

void WallpaperController::HandleScreenMoveStart(LayerRef, int deskIndex) {
  PlayPageAction(onPageExitAction_, deskIndex);
}

void WallpaperController::HandleScreenMoveEnd(LayerRef, int deskIndex) {
  PlayPageAction(onPageEnterAction_, deskIndex);
}

void WallpaperController::PlayPageAction(const PageAction& action, int deskIndex) {
  const std::vector<std::string>& names = action.animationNames;
  if (names.empty() || deskIndex < 1) return;
  // Desks count from 1 and the names repeat: with 3 names, desk 5 takes index (5 - 1) % 3 = 1, the
  // second name.
  const AnimationRef animation = GetWallpaperPage().FindAnimation(names[(deskIndex - 1) % names.size()]);
  animation.SetReverse(action.isReverse);
  // A running animation takes the new direction but is not started again.
  if (!animation.IsRunning()) animation.Play();
}

void WallpaperController::HandleAnimationPause() {
  // A second pause finds every loop off already; noting that would stop them for good.
  if (!animLoopTable_.empty()) return;
  HomeAppUtil::PauseAnimations(inlineAuxLayer_.GetInlineScene(), animLoopTable_);
  HomeAppUtil::PauseAnimations(inlineLayer_.GetInlineScene(), animLoopTable_);
}

void WallpaperController::HandleAnimationResume() {
  HomeAppUtil::ResumeAnimations(inlineAuxLayer_.GetInlineScene(), animLoopTable_);
  HomeAppUtil::ResumeAnimations(inlineLayer_.GetInlineScene(), animLoopTable_);
  // Only an empty table lets the next pause take its notes.
  animLoopTable_.clear();
}

}  // namespace orvanta
