// What the room and folder-home templates change about the desks.
#include <algorithm>

#include "desk/DeskController.h"
#include "home/EffectFactory.h"
#include "wallpaper/WallpaperController.h"

namespace orvanta {
namespace {

constexpr int kRoomDesks = 4;
constexpr int kOtherRoomDesks = 2;
constexpr float kInvisible = 255;
constexpr float kIndicatorFadeSeconds = 0.3f;

Ref<IconLayout> FindIconLayout(const Desk& desk) {
  const auto* wallpaper = desk.Home().wallpaperController.As<WallpaperController>();
  return wallpaper ? wallpaper->GetIconLayout(desk.DeskIndex).layout : Ref<IconLayout>();
}

GridSpan CellsOf(const IconLayout& layout) { return {layout.GetCellXCount(), layout.GetCellYCount()}; }

// What the layout leaves of a desk's screen. The desks stand side by side, centred on the wallpaper.
GridMargins MarginsAround(const IconLayout& layout, int deskIndex, int deskCount) {
  const Vec2 deskCenter{(deskIndex - (deskCount + 1) / 2.0f) * kScreenWidth, 0};
  const Box screen = Box::Around(deskCenter, {kScreenWidth, kScreenHeight});
  const Box grid = Box::Around(layout.GetPosition().xy(), layout.GetSize());
  return {.top = screen.max.y - grid.max.y,
          .bottom = grid.min.y - screen.min.y,
          .left = grid.min.x - screen.min.x,
          .right = screen.max.x - grid.max.x};
}

}  // namespace

// ---- Rooms

int DeskController::GetRoomDeskCount() const {
  return Home().homeMode == HOME_MODE_ANOTHER ? kOtherRoomDesks : kRoomDesks;
}

// The items load last: against the template's grid, those in a larger room's outer cells would be lost.
void DeskController::FitDesksToRoom() const {
  Is3DRoom() ? AttachDesksToWallpaper() : ApplyIconLayout();
  for (const Ref<Desk>& desk : GetNormalDesks()) desk->OnCreate();
}

// In the flat room each desk's grid covers its layout.
void DeskController::ApplyIconLayout() const {
  for (const Ref<Desk>& desk : GetNormalDesks()) {
    const Ref<IconLayout> layout = FindIconLayout(*desk);
    if (!layout) continue;
    desk->SetGrid(CellsOf(*layout), MarginsAround(*layout, desk->DeskIndex, DeskCount));
    desk->ItemScale = layout->ItemScale;
  }
}

// In the 3D room each desk hangs in its layout, and moves with the wallpaper from then on.
void DeskController::AttachDesksToWallpaper() const {
  for (const Ref<Desk>& desk : GetNormalDesks()) {
    const Ref<IconLayout> layout = FindIconLayout(*desk);
    if (!layout) {
      Log("Warning: IconLayout not found : " + std::to_string(desk->DeskIndex));
      // With the switch that ShowDesks leaves alone.
      desk.SetOwnVisible(false);
      continue;
    }
    layout.AddLayer(desk);
    desk.SetPosition({});
    desk.SetSize(layout.GetWidth(), layout.GetHeight());
    desk->SetGrid(CellsOf(*layout), {});
    desk->iconLayout = layout;
  }
}

// ---- The folder home. Its underlay is the controller's own fill.

void DeskController::Ext_Initialize() {
  if (!IsFolderHome()) return;
  SetFill(true);
  SetColor(0, 0, 0);
  SetTransparent(kInvisible);
}

void DeskController::Ext_HandleScreenMove(float currentPos) {
  if (!IsFolderHome()) return;
  FadeUnderlay(currentPos);
  FadeIndicator(currentPos >= GetFolderDeskIndex() * kScreenWidth);
}

// The text desk's colour turns white and clear on the way to the second desk.
void DeskController::FadeUnderlay(float currentPos) {
  IDeskDelegate* textDesk = useTextHome_ ? FindDelegate(1) : nullptr;
  const std::optional<UnderlayInfo> info = textDesk ? textDesk->GetUnderlayInfo() : std::nullopt;
  if (!info) return SetTransparent(kInvisible);
  const float away = std::clamp(currentPos / kScreenWidth, 0.0f, 1.0f);
  const auto fade = [away](float value) { return value + (255 - value) * away; };
  SetTransparent(fade(info->transparency));
  SetColor(fade(info->color.r), fade(info->color.g), fade(info->color.b));
}

void DeskController::FadeIndicator(bool visible) {
  if (!indicatorWidget_ || std::exchange(indicatorVisible_, visible) == visible) return;
  EffectFactory::CreateEffect<FadeInOutEffect>(indicatorWidget_, {}, kIndicatorFadeSeconds, true,
                                               visible ? kInvisible : 0, visible ? 0 : kInvisible)
      ->Play();
}

bool DeskController::CanDesksHiding() const {
  return !IsFolderHome() || CurrentDeskIndex != GetFolderDeskIndex();
}

}  // namespace orvanta
