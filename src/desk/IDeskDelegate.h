#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/LayerRef.h"
#include "home/AppList.h"

namespace orvanta {

// What the desk controller paints behind a custom desk.
struct UnderlayInfo {
  bool used = false;
  Color color;
  float transparency = 255;
};

// What the desk controller asks of a desk and tells it. A desk takes no part in what it does not override.
// `pos` is where the user last long-pressed the controller.
class IDeskDelegate {
 public:
  using Text = const std::string&;
  using IDs = const std::vector<std::string>&;

  virtual ~IDeskDelegate() = default;

  virtual void InitializeDesk(int deskIndex) = 0;
  virtual std::optional<UnderlayInfo> GetUnderlayInfo() { return std::nullopt; }
  // Whether a drag may go beyond this desk when it is the first or the last.
  virtual bool CanBounce() { return true; }
  // Whether it holds that built-in widget in a layer other than `except`.
  virtual bool ExistsOrvantaWidget(Text /*widgetID*/, const LayerRef& /*except*/) { return false; }

  // ---- New items, for the current desk. True when the item was placed.
  virtual bool HandleFolderCreated(int /*folderKind*/, Text /*newFolderID*/, Vec2 /*pos*/) { return false; }
  virtual bool HandleShortcutCreated(Text /*newShortcutID*/, Vec2 /*pos*/) { return false; }
  virtual void HandleOrvantaWidgetCreated(Text /*widgetID*/, Vec2 /*pos*/) {}

  // ---- The host's app widgets, for the desk that the host names; deletion and update for the current one
  virtual void HandleCreateWidget(Text /*widgetID*/, Text /*itemID*/, Vec2 /*pos*/) {}
  virtual void HandleDeleteWidget(Text /*widgetID*/) {}
  virtual void HandleUpdateWidget(Text /*widgetID*/) {}
  virtual void HandleWidgetSizeChanged(Text /*widgetID*/) {}
  virtual void UpdateWidgetPosition(Text /*widgetID*/) {}
  // 1 when there is room for an item of that size.
  virtual int RequestItemPosition(float /*width*/, float /*height*/) { return 0; }
  virtual void HandleUpdateWidgetLayout(Text /*widgetID*/, Text /*itemID*/) {}
  virtual void HandleUpdateDeskLayout() {}

  // ---- For every desk. The item of a drag's end is empty when it was deleted.
  virtual void HandleFolderNameChanged(Text /*folderID*/, Text /*newName*/) {}
  virtual void HandleHomeItemBeginDrag(const LayerRef& /*source*/, const LayerRef& /*item*/, float /*x*/,
                                       float /*y*/) {}
  virtual void HandleHomeItemEndDrag(const LayerRef& /*source*/, const LayerRef& /*item*/, float /*x*/,
                                     float /*y*/) {}
  virtual void HandleSettingChanged(int /*signal*/) {}
  virtual void HandlePackageRemoved(IDs /*appIDs*/) {}
  virtual void HandlePackageChanged(const std::vector<PackageRecord>& /*records*/) {}
  virtual void HandleShortcutRemoved(IDs /*shortcutIDs*/) {}
  virtual void HandleScreenMoveStart(const LayerRef& /*sender*/, int /*deskIndex*/, int /*deskCount*/) {}
  virtual void HandleScreenMove(const LayerRef& /*sender*/, bool /*isVertical*/, float /*currentPos*/,
                                float /*total*/, int /*deskCount*/) {}
  virtual void HandleScreenMoveEnd(const LayerRef& /*sender*/, int /*deskIndex*/, int /*deskCount*/) {}
  virtual void HandleDeskItemDeletedByAgent(Text /*appID*/) {}
  virtual void HandleUpdateMissedBadge(int /*signal*/) {}
};

}  // namespace orvanta
