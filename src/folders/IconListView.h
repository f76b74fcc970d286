#pragma once

#include <functional>
#include <string>
#include <vector>

#include "desk/GridGeometry.h"
#include "folders/IItemContainer.h"
#include "home/DragSource.h"
#include "home/HomeWidget.h"

namespace orvanta {

// The apps and shortcuts of one container of the extra-item store, as a grid that is as high as its rows.
class IconListView : public HomeWidget, public IDropTarget, public IItemContainer {
 public:
  using IDs = const std::vector<std::string>&;

  // No more can be added. A container that holds more still shows them all.
  static constexpr int kCapacity = 12;

  static ClassRecord Record();

  float Width = 480;
  float Height = 400;
  int GridX = 4;
  int GridY = 3;
  float TopMargin = 55;
  float BottomMargin = 5;
  float LeftMargin = 0;
  float CellWidth = 120;
  float CellHeight = 150;
  // A template stays empty. The owner of a copy clears this, names the container and calls OnCreate.
  bool IsTemplate = true;
  std::string ContainerID;

  // For the owner: before the view takes a new height, when it has become empty, and when items came or went.
  std::function<void(const LayerRef& view, float height)> OnRequestSizing;
  std::function<void(const LayerRef&view)> OnItemFlushed, OnChanged;

  void OnCreate() override;

  // Locked icons take no taps, but can be dragged.
  void LockIcons() { lockIcons_ = true; }
  void UnlockIcons() { lockIcons_ = false; }

  // At the end. False when the view is full, the item is no app or shortcut, or the store refuses it.
  bool AddItem(int itemType, const std::string& appID);
  // The same for a drop, whose source is then told to delete its own.
  bool AddItemFromOtherParts(DragEventArgs& args);
  void DeleteItem(const LayerRef& item) override;
  // The stored entries stay.
  void DeleteAllItems();
  // To the cell nearest to that point of the view.
  void MoveItem(const LayerRef& item, float x, float y);
  // From 1; -1 for a layer that is no item of this view.
  int IndexOfItem(const LayerRef& item) const;
  int GetRowCount() const;
  // With preserveOldPosition the items glide to their cells.
  void ArrangeItems(bool preserveOldPosition = false);
  // Where the drag layout brings that child.
  void SetLayoutCellPosition(const LayerRef& layer, float x, float y) const;

  // ---- The home's events, which the owner passes on
  void HandleSettingChanged(int signal);
  void HandlePackageRemoved(IDs appIDs) { DeleteItemsShowing(appIDs); }
  void HandlePackageChanged(const std::vector<PackageRecord>& records);
  void HandleShortcutRemoved(IDs shortcutIDs) { DeleteItemsShowing(shortcutIDs); }

  bool OnDragDrop(DragEventArgs& args) override;

 private:
  void Initialize();
  void InitializeInDesginTime();
  void FindItemTemplate();
  void CreateItemLayer(HomeItem entry);
  void UpdateItemLook(const LayerRef& item) const;
  bool TakeFromList(const LayerRef& item);
  void DeleteItemsShowing(IDs appIDs);
  void ReportChange() const;
  GridGeometry Grid() const;

  static void OnItemRelease(const LayerRef& item);
  static void OnItemClick(const LayerRef& item);
  static void OnItemLongPress(const LayerRef& item);
  void AllowDragging(bool allow) const;
  void HandleDDropStart(const LayerRef& item, const LayerRef& target, float x, float y);
  void HandleDDropMove() { Home().CloseShortcutMenu(); }
  void HandleDDropOver(const LayerRef& item, const LayerRef& target, float x, float y);
  void HandleDDropEnd(const LayerRef& item, const LayerRef& target, float x, float y);

  LayerRef iconTemplate_;
  float nameWidth_ = 110;
  // In the order shown, which is not that of the children.
  std::vector<LayerRef> items_;
  bool lockIcons_ = false;
  DragSource drag_;
};

}  // namespace orvanta
