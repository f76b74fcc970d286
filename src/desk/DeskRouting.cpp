// The controller is the one receiver of the home's desk events, and hands them on to the desks.
#include "desk/DeskController.h"

namespace orvanta {
namespace {

// Answers `Result()` when there is no desk to ask.
template <class Result, class... Parameters, class... Args>
Result Ask(IDeskDelegate* desk, Result (IDeskDelegate::*operation)(Parameters...), const Args&... args) {
  return desk ? (desk->*operation)(args...) : Result();
}

}  // namespace

void DeskController::RegisterCurrentDeskDelegate(std::shared_ptr<IDeskDelegate> deskDelegate) {
  const LayerRef desk = GetDeskByIndex(currentLoadingDesk_);
  if (!desk || desk.As<Desk>() || !deskDelegate) return;
  desks_[currentLoadingDesk_ - 1].delegate = deskDelegate;
  deskDelegate->InitializeDesk(currentLoadingDesk_);
}

IDeskDelegate* DeskController::FindDelegate(int deskIndex) const {
  const LayerRef layer = GetDeskByIndex(deskIndex);
  if (Desk* desk = layer.As<Desk>()) return desk;
  return layer ? desks_[deskIndex - 1].delegate.get() : nullptr;
}

void DeskController::ExecuteMethodToAllDesk(const std::function<void(IDeskDelegate&)>& method) const {
  for (int deskIndex = 1; deskIndex <= std::ssize(desks_); ++deskIndex) {
    if (IDeskDelegate* desk = FindDelegate(deskIndex)) method(*desk);
  }
}

bool DeskController::ExistsOrvantaWidget(const std::string& widgetID) {
  bool exists = false;
  ExecuteMethodToAllDesk([&](IDeskDelegate& desk) { exists = exists || desk.ExistsOrvantaWidget(widgetID); });
  return exists;
}

void DeskController::LinkHomeApplicationEventHandlers() {
  using D = IDeskDelegate;
  HomeApplicationEvents& events = Events();
  const auto on = [this](auto& event, auto handler) { event.RegisterEventHandler(*this, handler); };

  const auto toAll = [this](auto operation) {
    return [=, this](const auto&... args) {
      ExecuteMethodToAllDesk([&](IDeskDelegate& desk) { (desk.*operation)(args...); });
    };
  };
  const auto toCurrent = [this](auto operation) {
    return [=, this](const auto&... args) { return Ask(FindDelegate(CurrentDeskIndex), operation, args...); };
  };
  const auto toNamed = [this](auto operation) {
    return [=, this](int deskID, const auto&... args) { return Ask(FindDelegate(deskID), operation, args...); };
  };
  // A new item goes near the last long press.
  const auto withPlace = [this](auto route) {
    return [=, this](const auto&... args) { return route(args..., longPressPos_); };
  };

  on(events.OnFolderCreated, withPlace(toCurrent(&D::HandleFolderCreated)));
  on(events.OnFolderNameChanged, toAll(&D::HandleFolderNameChanged));
  on(events.OnShortcutCreated, withPlace(toCurrent(&D::HandleShortcutCreated)));
  on(events.OnOrvantaWidgetCreated, withPlace(toCurrent(&D::HandleOrvantaWidgetCreated)));
  on(events.OnHomeItemBeginDrag, [=, this](const auto&... args) {
    ShowEdges(true);
    toAll(&D::HandleHomeItemBeginDrag)(args...);
  });
  on(events.OnHomeItemEndDrag, [=, this](const auto&... args) {
    ShowEdges(false);
    toAll(&D::HandleHomeItemEndDrag)(args...);
  });
  on(events.OnCreateWidget, withPlace(toNamed(&D::HandleCreateWidget)));
  on(events.OnDeleteWidget, toCurrent(&D::HandleDeleteWidget));
  on(events.OnUpdateWidget, toCurrent(&D::HandleUpdateWidget));
  on(events.OnWidgetSizeChanged, toNamed(&D::HandleWidgetSizeChanged));
  on(events.UpdateWidgetPosition, toNamed(&D::UpdateWidgetPosition));
  on(events.RequestItemPosition, toNamed(&D::RequestItemPosition));
  on(events.OnUpdateWidgetLayout, toNamed(&D::HandleUpdateWidgetLayout));
  on(events.OnUpdateDeskLayout, toNamed(&D::HandleUpdateDeskLayout));
  on(events.OnSettingChanged, &DeskController::HandleSettingChanged);
  on(events.OnPackageRemoved, toAll(&D::HandlePackageRemoved));
  on(events.OnPackageChanged, toAll(&D::HandlePackageChanged));
  on(events.OnShortcutRemoved, toAll(&D::HandleShortcutRemoved));
  on(events.OnScreenMoveStart, toAll(&D::HandleScreenMoveStart));
  on(events.OnScreenMove, [=, this](const LayerRef& sender, bool isVertical, float pos, float total, int count) {
    toAll(&D::HandleScreenMove)(sender, isVertical, pos, total, count);
    Ext_HandleScreenMove(pos);
  });
  on(events.OnScreenMoveEnd, toAll(&D::HandleScreenMoveEnd));
  on(events.OnDeskItemDeletedByAgent, toAll(&D::HandleDeskItemDeletedByAgent));
  on(events.OnUpdateMissedBadge, toAll(&D::HandleUpdateMissedBadge));
  on(events.OnKeyDown, &DeskController::HandleKeyDown);
  on(events.OnMultiTouchDown, &DeskController::HandleMultiTouchDown);
  on(events.OnMultiTouchMove, &DeskController::HandleMultiTouchMove);
  on(events.OnMultiTouchUp, [this] { PreventTransition = false; });
}

}  // namespace orvanta
