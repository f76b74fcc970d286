// The controller is the one receiver of the home's desk events, and hands them on to the desks.
#include <algorithm>

#include "desk/DeskController.h"
#include "home/Host.h"
#include "home/Util.h"

namespace orvanta {

// Must run while currentLoadingDesk_ still names the desk being loaded. A null delegate, or a desk
// that is not custom, changes nothing. The delegate is stored before InitializeDesk runs, so
// FindDelegate already returns it if the desk is looked up during that call.
void DeskController::RegisterCurrentDeskDelegate(std::shared_ptr<IDeskDelegate> deskDelegate) {
  const LayerRef desk = GetDeskByIndex(currentLoadingDesk_);
  if (!IsCustomDesk(desk) || !deskDelegate) return;
  desks_[currentLoadingDesk_ - 1].delegate = deskDelegate;
  deskDelegate->InitializeDesk(currentLoadingDesk_);
}

// Gives a custom desk's registered delegate, and for other desks the layer itself seen as a Desk.
// The result is null for a custom desk that has not registered yet, so callers must test it. The
// pointer owns nothing: a custom desk's delegate is kept alive by desks_.
IDeskDelegate* DeskController::FindDelegate(int deskIndex) const {
  const LayerRef layer = GetDeskByIndex(deskIndex);
  return IsCustomDesk(layer) ? desks_[deskIndex - 1].delegate.get() : layer.As<Desk>();
}

// Goes through the slots of desks_ in order, by indices from 1. Desks without a delegate are
// passed over, so `method` needs no test of its own.
void DeskController::ExecuteMethodToAllDesk(const std::function<void(IDeskDelegate&)>& method) const {
  for (int deskIndex = 1; deskIndex <= std::ssize(desks_); ++deskIndex) {
    if (IDeskDelegate* desk = FindDelegate(deskIndex)) method(*desk);
  }
}

// Parameters and Args are deduced apart, so an event's arguments may convert to the types that the
// desk's method takes. When the index has no desk, the caller gets an empty result: false, 0, or
// nothing for void.
template <class Result, class... Parameters, class... Args>
Result DeskController::ExecuteFunctionToDesk(Result (IDeskDelegate::*operation)(Parameters...), int deskIndex,
                                             const Args&... args) const {
  IDeskDelegate* desk = FindDelegate(deskIndex);
  return desk ? (desk->*operation)(args...) : Result();
}

bool DeskController::ExistsOrvantaWidget(const std::string& widgetID, const LayerRef& carried) {
  bool exists = false;
  // Once one desk says yes, the others are not asked.
  ExecuteMethodToAllDesk(
      [&](IDeskDelegate& desk) { exists = exists || desk.ExistsOrvantaWidget(widgetID, carried); });
  // The store is searched only while something is carried. The carried item's own record is left
  // out, or the widget would be taken for a second copy of itself.
  return exists || (carried && StoresOrvantaWidget(widgetID, carried.Find<HomeItem>()->refItemID));
}

// Also the desks that a custom desk covers, or that the desk count leaves out, and the text desk's entries,
// which another theme or the text desk's option shows.
bool DeskController::StoresOrvantaWidget(const std::string& widgetID, const std::string& exceptItemID) const {
  Host& host = GetHost();
  // The two member pointers choose the getters, so one test serves both the desks' records and the
  // text desk's entries.
  const auto holds = [&](const std::string& list, auto type, auto ref) {
    return std::ranges::any_of(Util::SplitStringWithTab(list), [&](const std::string& itemID) {
      return itemID != exceptItemID && (host.*type)(itemID) == ITEM_EXT_WIDGET &&
             (host.*ref)(itemID) == widgetID;
    });
  };
  for (int deskIndex = 1; deskIndex <= kMostDesks; ++deskIndex) {
    if (holds(host.Android_GetDeskItems(Desk::StoreIndex(deskIndex, Home().homeMode)),
              &Host::Android_GetDeskItemType, &Host::Android_GetDeskItemAppID)) {
      return true;
    }
  }
  return holds(host.Android_GetExtItems(kTextDeskContainer, ITEM_EXT_WIDGET), &Host::Android_GetExtItemType,
               &Host::Android_GetExtItemRefID);
}

void DeskController::HandleHomeItemBeginDrag(const LayerRef& source, const LayerRef& item, float x, float y) {
  ShowEdges();
  ExecuteMethodToAllDesk([&](IDeskDelegate& desk) { desk.HandleHomeItemBeginDrag(source, item, x, y); });
}

void DeskController::HandleHomeItemEndDrag(const LayerRef& source, const LayerRef& item, float x, float y) {
  HideEdges();
  ExecuteMethodToAllDesk([&](IDeskDelegate& desk) { desk.HandleHomeItemEndDrag(source, item, x, y); });
}

void DeskController::HandleScreenMove(const LayerRef& sender, bool isVertical, float currentPos, float total,
                                      int deskCount) {
  ExecuteMethodToAllDesk(
      [&](IDeskDelegate& desk) { desk.HandleScreenMove(sender, isVertical, currentPos, total, deskCount); });
  Ext_HandleScreenMove(currentPos);
}

void DeskController::LinkHomeApplicationEventHandlers() {
  using D = IDeskDelegate;
  HomeApplicationEvents& events = Events();
  const auto on = [this](auto& event, auto handler) { event.RegisterEventHandler(*this, handler); };

  const auto toAll = [this](auto operation) {
    // The handler outlives this method, so it holds `operation` by copy.
    return [=, this](const auto&... args) {
      ExecuteMethodToAllDesk([&](IDeskDelegate& desk) { (desk.*operation)(args...); });
    };
  };
  const auto toCurrent = [this](auto operation) {
    return [=, this](const auto&... args) {
      // CurrentDeskIndex is read when the event comes, not when the handler is registered.
      return ExecuteFunctionToDesk(operation, CurrentDeskIndex, args...);
    };
  };
  const auto toNamed = [this](auto operation) {
    // The event's first argument picks the desk and is used up here; the desk's method gets the
    // rest.
    return [=, this](int deskID, const auto&... args) {
      return ExecuteFunctionToDesk(operation, deskID, args...);
    };
  };
  // A new item goes near the last long press.
  const auto withPlace = [this](auto route) {
    // The position is also read when the event comes. It goes last, where the desks' methods take
    // `pos`.
    return [=, this](const auto&... args) { return route(args..., longPressPos_); };
  };

  on(events.OnFolderCreated, withPlace(toCurrent(&D::HandleFolderCreated)));
  on(events.OnFolderNameChanged, toAll(&D::HandleFolderNameChanged));
  on(events.OnShortcutCreated, withPlace(toCurrent(&D::HandleShortcutCreated)));
  on(events.OnOrvantaWidgetCreated, withPlace(toCurrent(&D::HandleOrvantaWidgetCreated)));
  on(events.OnHomeItemBeginDrag, &DeskController::HandleHomeItemBeginDrag);
  on(events.OnHomeItemEndDrag, &DeskController::HandleHomeItemEndDrag);
  // Both wrappers apply: an event with desk 2, a widget ID and an item ID calls
  // HandleCreateWidget(widgetID, itemID, pos) on desk 2.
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
  on(events.OnScreenMove, &DeskController::HandleScreenMove);
  on(events.OnScreenMoveEnd, toAll(&D::HandleScreenMoveEnd));
  on(events.OnDeskItemDeletedByAgent, toAll(&D::HandleDeskItemDeletedByAgent));
  on(events.OnUpdateMissedBadge, toAll(&D::HandleUpdateMissedBadge));
  on(events.OnKeyDown, &DeskController::HandleKeyDown);
  on(events.OnMultiTouchDown, &DeskController::HandleMultiTouchDown);
  on(events.OnMultiTouchMove, &DeskController::HandleMultiTouchMove);
  on(events.OnMultiTouchUp, &DeskController::HandleMultiTouchUp);
}

}  // namespace orvanta
