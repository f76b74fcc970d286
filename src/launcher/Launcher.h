#pragma once

#include <optional>
#include <string>
#include <vector>

#include "desk/GridGeometry.h"
#include "home/DragSource.h"
#include "home/HomeWidget.h"
#include "launcher/LauncherPositions.h"
#include "toolkit/ListForm.h"

namespace orvanta {

class LauncherController;

// A grid of app icons: all of them in one list that scrolls, inside a Drawer, or one page of a
// LauncherController. Its scene gives it the list "ItemsListForm" and the icon template "AppIconBlock".
class Launcher : public HomeWidget {
 public:
  enum LauncherMode { MODE_NORMAL, MODE_EDIT_ICON, MODE_UNINSTALL };

  static ClassRecord Record();
  // The mode that an option-menu command asks for, if any.
  static std::optional<LauncherMode> ModeOfCommand(int command);
  // Whether a setting signal means that icons or names may have changed.
  static bool ChangesIcons(int signal);
  // HOME or BACK, on a device that has these keys.
  static bool IsLeavingKey(const HomeApplication& home, int key);
  // The last position that any app has in the present order; 0 without apps.
  static int GetLastPosition(const LayerRef& anyLayer);

  float Width = 480;
  float Height = 800;
  float GridX = 4;
  float GridY = 4;
  float TopMargin = 100;
  float BottomMargin = 140;
  float LeftMargin = 0;
  float RightMargin = 0;
  bool IsTemplate = false;

  // A controller sets these three on its pages.
  Ref<LauncherController> Controller;
  bool IsPaging = false;
  int LauncherIndex = 1;
  LauncherMode Mode = MODE_NORMAL;

  void OnCreate() override;
  void Initialize();
  bool IsInitialized() const { return initialized_; }
  void SetFormSize(float width, float height);
  Ref<ListForm> GetListForm() const;
  void SetScrollPos(float position);

  // ---- Icons (LauncherItems.cpp)
  std::vector<LayerRef> GetItemLayers() const;
  LayerRef FindItemLayer(const std::string& appID) const;
  // Shows the home's app list as it is now, each icon in its cell.
  void HandleUpdatePackageList();
  void HandleUpdateMissedBadge();
  void ApplyThemeSettings();
  void SetMode(LauncherMode mode);
  // Enters every icon at the position that the host has stored for it.
  void BuildAppListTable(LauncherPositions& table) const;

  // ---- Cells
  struct Range {
    int first = 1, last = 0;

    bool Contains(int position) const { return position >= first && position <= last; }
  };
  Range GetItemRange() const;
  void ArrangeLauncher();
  // The icons glide to the cells of their positions.
  void RebuildLayoutCells();

  // ---- Moving an icon (LauncherDrag.cpp)
  bool CanMoveIcon() const;
  void EnableIconMove();
  void DisableIconMove();
  void InsertItem(const LayerRef& item);
  // The icon lives on, for another page.
  void RemoveItem(const LayerRef& item);
  // Ends a drag that began here, as if the icon were dropped nowhere.
  void CancelDrag();

 private:
  enum class Edge { kLeft, kRight };
  struct EdgeDwell {
    Edge direction;
    int ellapsedTime = 0;
  };
  // The drag that began here. The layer is a copy of an icon on its way out, or an icon that is being moved.
  struct Drag {
    LayerRef layer;
    bool isCopy = false;
  };

  static Launcher& OwnerOf(const LayerRef& item) { return *Ref<Launcher>(item.GetParent().GetParent()); }

  void OnShow();
  void ApplySize();
  void SubscribeAsDrawer();
  void HandleSettingChanged(int signal);
  void HandleLauncherOptionMenuClick(int command);
  void SetupLauncher();
  void SetupListForm(const Ref<ListForm>& list);
  void SetupDragLayout();

  GridGeometry GetGrid() const;
  GridCell GetCellPosition(int itemIndex) const;
  GridCell GetGridPosByPosition(Vec2 point) const;
  int GetItemIndexByGridPos(GridCell cell) const;
  void RebuildLayout();

  void SetupLauncherItems();
  LayerRef AddItemLayer(const LayerRef& block);
  void UpdateItemLook(const LayerRef& item, const std::string& iconPath, const std::string& name);
  void UpdateItemBadgeLayer(const LayerRef& item);
  void ApplyMode(const LayerRef& item);
  void UpdateItemsInDesignTime();
  void OnItemClick(const LayerRef& item);

  void OnItemLongPress(const LayerRef& item, float x, float y);
  void DragCopy(const LayerRef& item, float x, float y);
  void DragIcon(const LayerRef& item);
  void OnDDropEnd(const LayerRef& item, const LayerRef& target, float x, float y);
  void HandleLauncherMoveStart() { inTransition_ = true; }
  void HandleLauncherMoveEnd() { inTransition_ = false; }

  void OnDragOver(const DragEventArgs& args);
  bool OnDragDrop(const DragEventArgs& args);
  void MoveIconToPoint(const DragEventArgs& args);
  void StartCountInEdge(Edge direction);
  void EndCountInEdge();
  void OnTimer(int id);

  bool initialized_ = false;
  // The pages are moving.
  bool inTransition_ = false;
  DragSource source_;
  Drag drag_;
  std::optional<EdgeDwell> draggingInEdge_;
};

}  // namespace orvanta
