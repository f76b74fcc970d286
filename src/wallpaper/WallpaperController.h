#pragma once

#include <string>
#include <vector>

#include "home/HomeAppUtil.h"
#include "home/HomeWidget.h"
#include "wallpaper/IconLayout.h"
#include "wallpaper/WallpaperProjection.h"

namespace orvanta {

// Shows the theme's wallpaper scene, moves it with the desks and plays its page animations. In a room it also
// tells the desk controller where each desk belongs: home.wallpaperController.As<WallpaperController>().
class WallpaperController : public HomeWidget, public IWallpaperController {
 public:
  // The layout is empty for a desk that has none.
  struct IconPlace {
    Ref<IconLayout> layout;
    float depth = 0;
  };

  static ClassRecord Record();

  float Width = DEFAULT_SCREEN_WIDTH;
  float Height = DEFAULT_SCREEN_HEIGHT;
  std::string WallpaperFile;
  std::string WallpaperPage;
  // The wallpaper scrolls one to one with the desks and repeats.
  bool PerPageWallpaper = false;

  void OnCreate() override { Initialize(); }
  void Initialize();

  // ---- IWallpaperController. A path of "" selects the system's wallpaper.
  void LoadWallpaper(const std::string& path, const std::string& defaultPath, bool forceReloading) override;
  void UnloadWallpaper() override;
  void EnableAnimation(bool enable) override;
  bool IsWallpaperAvailable() const override { return !oemWallpaperSelected_ && !wallpaperLoadingFailed_; }
  void OnLiveWallpaperActivated() override;
  void OnLiveWallpaperDeactivated() override;

  void SetWallpaper(std::string fileName, std::string pageName);
  void SetPerPageWallpaper(bool perPage);
  void ApplySettingsFromIniFile();
  // Cuts both copies down to whole screens.
  void FloorInlineSize();
  Vec2 GetWallpaperSize() const { return inlineLayer_.GetSize(); }
  PageRef GetWallpaperPage() const { return inlineLayer_.GetInlineCurrentPage(); }

  // ---- Rooms (WallpaperRooms.cpp). Desks count from 1.
  void Init3DRoomWallpaper();
  Ref<WallpaperProjection> GetWallpaperProjection(int deskIndex) const;
  IconPlace GetIconLayout(int deskIndex) const;
  // The gap between two desks' screen views; 0 when one is missing.
  float GetSpaceBetween(int deskA, int deskB) const;

 private:
  // What is played as a desk is entered or left. A list shorter than the desks repeats.
  struct PageAction {
    std::vector<std::string> animationNames;
    bool isReverse = false;
  };

  void KeepScreenWidth();
  void KeepScreenHeight();
  void ApplyWallpaperProperties() { SetWallpaper(WallpaperFile, WallpaperPage); }
  void RegisterEventHandlers();
  void ReplaceScene(const std::string& path, const std::string& defaultPath);
  void LoadCopies(const std::string& path);
  void SetSurfaceTransparent(bool transparent);

  void HandleScreenMoveStart(LayerRef controller, int deskIndex);
  void HandleScreenMoveEnd(LayerRef controller, int deskIndex);
  void HandleScreenMove(LayerRef sender, bool isVertical, float currentPos, float total, int deskCount);
  void HandleAnimationPause();
  void HandleAnimationResume();
  void WrapAround(float currentPos);
  void PlayPageAction(const PageAction& action, int deskIndex);

  IconPlace FindProjectedLayout(int deskIndex) const;

  // The auxiliary layer holds a second copy of the scene, which follows the first when it wraps around.
  LayerRef backLayer_, inlineLayer_, inlineAuxLayer_;
  bool oemWallpaperSelected_ = false;
  bool wallpaperLoadingFailed_ = false;
  HomeAppUtil::LoopRecord animLoopTable_;
  PageAction onPageEnterAction_, onPageExitAction_;
  std::vector<Ref<WallpaperProjection>> wallpaperProjections_;
  std::vector<LayerRef> iconLayouts_;
};

}  // namespace orvanta
