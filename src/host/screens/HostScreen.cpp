#include "host/screens/HostScreen.h"

#include <algorithm>
#include <cmath>

#include "engine/Encoding.h"
#include "engine/Registry.h"

namespace orvanta {
namespace {

constexpr int kToastTimer = 1;
constexpr double kToastMs = 2800;
constexpr float kToastTextWidth = 400;
constexpr Vec2 kToastPadding{48, 28};
constexpr float kToastBorder = 2;

// Even sizes put the edges of a centred layer on whole pixels.
float EvenAbove(float length) { return 2 * std::ceil(length / 2); }

}  // namespace

HostScreen::HostScreen(Engine& engine) : engine_(engine) {
  engine.GetRegistry().AddHandler("HostToast_OnTimer", [this](const LayerRef& toast, const MessageArgs&) {
    toast.KillTimer(kToastTimer);
    Play("toast", true);
  });
}

LayerRef HostScreen::Find(std::string_view name) const {
  return engine_.GetMainScene().GetCurrentPage().FindLayer(name);
}

void HostScreen::Play(std::string_view animation, bool reverse) {
  const AnimationRef found = engine_.GetMainScene().FindAnimation(animation);
  found.SetReverse(reverse);
  found.Play();
}

void HostScreen::ShowToast(const std::string& text) {
  if (text.empty()) return;
  const LayerRef toast = Find("HostToast");
  const LayerRef label = toast.FindLayer("HostToastText");
  label.SetTextWidth(kToastTextWidth);
  label.SetText(Utf8ToCp949(text));
  const Vec2 size = label.GetTextSize() + kToastPadding;
  label.SetSize(EvenAbove(size.x), EvenAbove(size.y));
  toast.SetSize(label.GetWidth() + kToastBorder, label.GetHeight() + kToastBorder);
  toast.SetVisible(true);
  toast.SetTimer(kToastTimer, kToastMs);
  Play("toast", false);
}

void HostScreen::OpenCard(const App& app, const std::string& icon, Vec2 from) {
  cardApp_ = app.id;
  const LayerRef card = Find("HostCard");
  card.FindLayer("HostCardIcon").SetTextureFileName(icon);
  card.FindLayer("HostCardName").SetText(Utf8ToCp949(app.name));
  card.FindLayer("HostCardDescription").SetText(Utf8ToCp949(app.description));
  card.SetPivot({from.x / kScreenWidth, 1 - from.y / kScreenHeight, 0});
  card.SetSelectable(true);
  card.SetVisible(true);
  Play("card", false);
}

void HostScreen::CloseCard() {
  cardApp_.clear();
  // The home takes touches again while the card is still shrinking.
  Find("HostCard").SetSelectable(false);
  Play("card", true);
}

void HostScreen::ShowSystemWallpaper(bool show) { Find("SystemWallpaper").SetVisible(show); }

void HostScreen::ScrollSystemWallpaper(float offset) {
  const LayerRef wallpaper = Find("SystemWallpaper");
  const float spare = wallpaper.GetWidth() - kScreenWidth;
  wallpaper.SetPosition(std::round(spare * (0.5f - std::clamp(offset, 0.0f, 1.0f))), 0, 0);
}

}  // namespace orvanta
