#pragma once

#include <string>
#include <string_view>

#include "engine/Engine.h"
#include "host/apps/App.h"

namespace orvanta {

// What the host itself draws in the main scene: the toast, a sample app's card and the system's wallpaper.
// Texts are UTF-8.
class HostScreen {
 public:
  explicit HostScreen(Engine& engine);

  // Takes the place of the toast that is showing. "" shows nothing.
  void ShowToast(const std::string& text);

  // The card grows out of that screen point and shrinks back into it.
  void OpenCard(const App& app, const std::string& icon, Vec2 from);
  void CloseCard();
  // "" while no card is open.
  const std::string& CardApp() const { return cardApp_; }

  void ShowSystemWallpaper(bool show);
  // From 0, its left end, to 1.
  void ScrollSystemWallpaper(float offset);

  // One of the main page's own layers.
  LayerRef Find(std::string_view name) const;

 private:
  void Play(std::string_view animation, bool reverse);

  Engine& engine_;
  std::string cardApp_;
};

}  // namespace orvanta
