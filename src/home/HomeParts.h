#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/SceneRef.h"

// All that the core knows of the parts that stand on it. The home runs without any of them.
namespace orvanta {

// Enters itself in HomeApplication::deskController when it is created.
class IDeskController {
 public:
  virtual ~IDeskController() = default;
  virtual void ShowDesks() = 0;
  virtual void HideDesks() = 0;
  // Whether the home holds that built-in widget elsewhere than in `carried`. A widget that is carried in
  // also counts those that the theme's desks do not show, so that no later theme shows two.
  virtual bool ExistsOrvantaWidget(const std::string& widgetID, const LayerRef& carried) = 0;
};

// The class of the main page's layer "WallpaperController".
class IWallpaperController {
 public:
  virtual ~IWallpaperController() = default;
  virtual void LoadWallpaper(const std::string& path, const std::string& defaultPath,
                             bool forceReloading) = 0;
  virtual void UnloadWallpaper() = 0;
  virtual void EnableAnimation(bool enable) = 0;
  virtual bool IsWallpaperAvailable() const = 0;
  virtual void OnLiveWallpaperActivated() = 0;
  virtual void OnLiveWallpaperDeactivated() = 0;
};

// The two launcher containers. Each calls HomeApplication::SetLauncherContainer when it is created.
class IDrawer {
 public:
  virtual ~IDrawer() = default;
  // "UP" or "DOWN".
  virtual void SetState(const std::string& state) = 0;
};

class IDockMenu {
 public:
  virtual ~IDockMenu() = default;
  virtual void SetModeAsLauncher() = 0;
};

class IFolder {
 public:
  virtual ~IFolder() = default;
  virtual void OpenFolder(const std::string& folderID) = 0;
};

class IShortcutMenu {
 public:
  virtual ~IShortcutMenu() = default;
  virtual void Popup(const LayerRef& item) = 0;
};

// How the folder pop-up and the quick menu are made, anew at every theme load, on the pages of their scenes.
// The page's earlier subscriptions are dropped first. Their library fills this in when it registers:
//
//   engine.Ensure<PopupFactories>().folder = &Folder::CreateInstance;
struct PopupFactories {
  std::function<std::shared_ptr<IFolder>(const PageRef& page)> folder;
  std::function<std::shared_ptr<IShortcutMenu>(const PageRef& page)> shortcutMenu;
};

// Attached to the screen-selector scene's page by its call of "ScreenSelector.Set".
struct ScreenSelector {
  bool enable = true;
  bool activated = false;
  bool locked = false;
};

}  // namespace orvanta
