#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "desk/CellsTable.h"
#include "desk/IDeskDelegate.h"
#include "engine/LayoutRef.h"
#include "home/DragSource.h"
#include "home/HomeWidget.h"

namespace orvanta {

// Attached to every item of a desk, beside its HomeItem. The layer's position follows from it.
struct DeskItem {
  int refDeskIndex = 0;
  GridBlock block;
};

// One home screen: a grid of cells that shows the items of one desk of the host's store. At run time its
// children are exactly its items.
class Desk : public HomeWidget, public IDeskDelegate, public IDropTarget {
 public:
  static constexpr int FOLDER_NORMAL = 1;
  static constexpr int FOLDER_SPECIAL = 2;
  // The layer that the desk controller copies for each desk.
  static constexpr char kTemplateName[] = "DeskBlock";

  static ClassRecord Record();

  float Width = 480;
  float Height = 800;
  int GridX = 4;
  int GridY = 4;
  float TopMargin = 80;
  float BottomMargin = 120;
  float LeftMargin = 0;
  float RightMargin = 0;
  int DeskIndex = 1;
  bool IsTemplate = false;
  float ItemScale = 1;
  // In the 3D room, the IconLayout whose disabled cells count as taken.
  LayerRef iconLayout;

  void OnCreate() override;
  void SetFormSize(float width, float height);
  // The number by which the host's store knows this desk.
  int GetDeskIndex() const;
  // The store number of a desk of that home.
  static int StoreIndex(int deskIndex, HomeMode mode);
  void SetDeskIndex(int deskIndex);

  // ---- The grid (DeskGrid.cpp)
  static bool IsDeskItemLayer(const LayerRef& layer) { return layer.Find<DeskItem>() != nullptr; }
  GridMargins GetMargins() const { return {TopMargin, BottomMargin, LeftMargin, RightMargin}; }
  void SetGrid(GridSpan cells, GridMargins margins);
  GridGeometry GetLayoutFactors() const;
  GridSpan GetItemLayerCellSize(const LayerRef& item) const;
  CellsTable GetEmptyCellsTable() const;
  CellsTable GetCellsTable(const LayerRef& excluded = {}) const;
  std::optional<GridCell> FindAdjacentEmptyCell(Vec2 point, GridSpan span,
                                                const LayerRef& excluded = {}) const;
  // The block that the layer covers where it stands now.
  GridBlock GetGridRect(const LayerRef& item) const;
  LayerRef GetItemLayerInCell(GridBlock block, const LayerRef& excluded = {}) const;
  // Where the drag layout brings the item back to.
  std::optional<CellPose> FindOriginCell(const LayerRef& item) const;

  // ---- Items (DeskItems.cpp)
  void SetupDesk();
  // Puts every item where its record says.
  void ArrangeDesk();
  // Arranges, and makes those places the ones to which the drag layout brings the items back.
  void Rearrange();
  // Moves, in memory only, or deletes what no longer fits.
  void ResolveLayoutConflicts();
  void ApplyThemeSettings();
  // From the store and from the desk.
  void DeleteDeskItem(const LayerRef& item, bool canUninstall);
  LayerRef FindItemLayer(Text itemID) const;
  LayerRef FindItemLayerByAppID(Text appID) const;
  bool ExistsDeskItemOfType(int itemType) const;
  bool AddOrvantaWidget(Text widgetID, Vec2 pos);

  // ---- IDropTarget (DeskDrag.cpp)
  bool OnDragDrop(DragEventArgs& args) override;

  // ---- IDeskDelegate (DeskEvents.cpp, DeskAppWidgets.cpp, DeskSceneWidgets.cpp)
  void InitializeDesk(int deskIndex) override { SetDeskIndex(deskIndex); }
  bool ExistsOrvantaWidget(Text widgetID, const LayerRef& except) override;
  bool HandleFolderCreated(int folderKind, Text newFolderID, Vec2 pos) override;
  bool HandleShortcutCreated(Text newShortcutID, Vec2 pos) override;
  void HandleOrvantaWidgetCreated(Text widgetID, Vec2 pos) override;
  void HandleCreateWidget(Text widgetID, Text itemID, Vec2 pos) override;
  void HandleWidgetSizeChanged(Text widgetID) override;
  void UpdateWidgetPosition(Text widgetID) override;
  int RequestItemPosition(float width, float height) override;
  void HandleUpdateWidgetLayout(Text widgetID, Text itemID) override;
  void HandleUpdateDeskLayout() override { ArrangeDesk(); }
  void HandleFolderNameChanged(Text folderID, Text newName) override;
  void HandleHomeItemBeginDrag(const LayerRef& source, const LayerRef& item, float x, float y) override;
  void HandleHomeItemEndDrag(const LayerRef& source, const LayerRef& item, float x, float y) override;
  void HandleSettingChanged(int signal) override;
  void HandlePackageRemoved(IDs appIDs) override { RemoveItemLayers(appIDs); }
  void HandlePackageChanged(const std::vector<PackageRecord>& records) override;
  void HandleShortcutRemoved(IDs shortcutIDs) override { RemoveItemLayers(shortcutIDs); }
  void HandleScreenMoveStart(const LayerRef& sender, int deskIndex, int deskCount) override;
  void HandleScreenMoveEnd(const LayerRef& sender, int deskIndex, int deskCount) override;
  void HandleDeskItemDeletedByAgent(Text appID) override;
  void HandleUpdateMissedBadge(int signal) override;

 private:
  // The two records of a desk item.
  static HomeItem& RecordOf(const LayerRef& item) { return item.Ensure<HomeItem>(); }
  static GridBlock& BlockOf(const LayerRef& item) { return item.Ensure<DeskItem>().block; }
  static bool IsIconType(int itemType) { return IsAppOrShortcut(itemType) || IsFolderOrLiveFolder(itemType); }

  // Desk.cpp
  bool LoadsItems() const;
  void SetupDragLayout();
  void ApplySize();
  void UpdateItemsInDesignTime();

  // DeskItems.cpp
  std::vector<LayerRef> GetItems() const;
  LayerRef FindItem(const std::function<bool(const HomeItem&)>& matches) const;
  bool FindItemTemplate();
  void MeasureNameLayer(const LayerRef& block);
  void LoadItem(Text itemID);
  LayerRef CreateAppIconLayer(int itemType, Text appID, GridCell cell);
  LayerRef CreateAppIconLayer2(int itemType, Text appID);
  static void UpdateItemIconLayer(const LayerRef& item, Text iconPath);
  void UpdateItemNameLayer(const LayerRef& item, Text name) const;
  void UpdateItemLook(const LayerRef& item) const;
  void FillDeskItemInfo(const LayerRef& item, HomeItem record, GridBlock block);
  void ConnectDeskItemEventHandlers(const LayerRef& item) const;
  LayerRef AddIcon(int itemType, Text appID, Vec2 pos);
  bool AddItem(const LayerRef& item, int itemType, Text appID, Vec2 pos, GridSpan span);
  void DeleteItemLayer(const LayerRef& item) const;
  void RemoveItemLayers(IDs appIDs);
  void ReportOutOfSpace() const;
  std::optional<GridCell> FindRepairedCell(const LayerRef& item, bool allGiveWay) const;

  // DeskSceneWidgets.cpp
  static bool IsThemeWidget(const HomeItem& record);
  LayerRef CreateExtWidgetLayer(Text widgetID);
  bool LoadExtWidget(const LayerRef& item, Text widgetID) const;
  GridSpan GetExtWidgetSpan(const LayerRef& item) const;
  bool ReloadExtWidget(const LayerRef& item);

  // DeskAppWidgets.cpp
  Vec2 GetWidgetSize(Text widgetID) const;
  LayerRef CreateWidgetProxy(Text widgetID, Vec2 size);
  std::optional<GridCell> PlaceNewWidget(Text widgetID, GridSpan span, Vec2 pos) const;
  std::optional<GridCell> PlaceStoredWidget(Text widgetID, Text itemID, GridSpan span) const;
  void ReportWidgetPosition(Text widgetID, Vec2 position, Vec2 size) const;

  // DeskEvents.cpp
  void OnItemPress(const LayerRef& item, Vec2 point);
  void OnItemRelease(const LayerRef& item, Vec2 point);
  void OnItemClick(const LayerRef& item, Vec2 point);
  void OnItemLongPress(const LayerRef& item, Vec2 point);
  void SendWidgetTouch(const LayerRef& item, int action, Vec2 point) const;

  // DeskDrag.cpp
  void AllowDrag(bool allow) const;
  void OnDDropStart(const LayerRef& item, const LayerRef& target, float x, float y);
  void OnDDropMove(const LayerRef& item, const LayerRef& target, float x, float y);
  void OnDDropOver(const LayerRef& item, const LayerRef& target, float x, float y);
  void OnDDropEnd(const LayerRef& item, const LayerRef& target, float x, float y);
  void MoveDeskItem(const LayerRef& item);
  void StoreCell(Text itemID, GridCell cell) const;
  bool AddDeskItemFromOtherParts(const LayerRef& source, Text appID, int itemType);
  void GlideFrom(const LayerRef& item, Vec2 point) const;
  static void MakeFolderDropTarget(const LayerRef& icon);
  static void FolderIcon_OnDragOver(const LayerRef& icon, const DragEventArgs& args);
  static void FolderIcon_OnDragLeave(const LayerRef& icon);
  static bool FolderIcon_OnDragDrop(const LayerRef& icon, DragEventArgs& args);

  LayerRef appIconTemplate_;
  float iconNameLayerWidth_ = 110;
  bool isInTransition_ = false;
  Vec2 pressPoint_, dragStartPoint_;
  DragSource drag_;
};

}  // namespace orvanta
