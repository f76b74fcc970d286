#pragma once

#include <string>
#include <vector>

#include "home/DragSource.h"
#include "home/HomeWidget.h"
#include "toolkit/ListForm.h"

namespace orvanta {

// The strip of pinned apps and shortcuts that slides in from the left or the right edge of the screen.
class Dockbar : public HomeWidget {
 public:
  static constexpr float DOCKBAR_WIDTH = 120;
  static constexpr float DOCKBAR_HEIGHT = 800;

  static ClassRecord Record();

  float Width = DOCKBAR_WIDTH;
  float Height = DOCKBAR_HEIGHT;
  std::string BackgroundImage = "*/shared/widgets/images/dockbar_background.png";
  std::string HandleImageNormal = "*/shared/widgets/images/dockbar_handle_normal.png";
  std::string HandleImagePressed = "*/shared/widgets/images/dockbar_handle_pressed.png";
  std::string HandleOpenImageNormal = "*/shared/widgets/images/dockbar_handle_open_normal.png";
  std::string HandleOpenImagePressed = "*/shared/widgets/images/dockbar_handle_open_pressed.png";
  float HandleWidth = 42;
  float HandleHeight = 78;
  // "left" or "right", and "top", "middle" or "bottom". In a running home the user's options decide both.
  std::string DockPosition = "left";
  std::string HandlePosition = "middle";

  void OnCreate() override;

  void OpenDockbar();
  void CloseDockbar();
  void CloseDockbarImmediate();

 private:
  struct HandleLook {
    Texture normal, pressed;
  };

  LayerRef GetHandle() const { return FindSubLayer("HandleLayer"); }
  Ref<ListForm> GetListForm() const { return FindNode("ItemsListForm"); }

  // ---- The panel (Dockbar.cpp)
  void OnUpdate(float frameTime);
  void Initialize();
  void SetupDockbar();
  void SetupHandle();
  void ApplyDockbarOptions();
  // `place` is the option's text; one that names no place leaves the handle alone.
  void PlaceHandle(const std::string& place);

  // The two sides mirror each other, so the rules go by the bar's distance from the middle of the screen.
  float Side() const { return DockPosition == "left" ? -1 : 1; }
  float GetDistance() const { return GetPosition().x * Side(); }
  void SetDistance(float distance);
  void MarkOpen(bool open);
  const HandleLook& GetHandleLook() const { return isDockbarOpen_ ? openHandle_ : closedHandle_; }
  void Slide(float frameTime);

  void OnHandlePress(float x);
  void OnHandleDrag(float x);
  void OnHandleRelease();

  void HandleHomeItemBeginDrag(const LayerRef& sender, const LayerRef& item);
  void HandleKeyDown(int key);

  // ---- The items (DockbarItems.cpp)
  void SetupListForm(ListForm& list);
  void SetupDockbarItems();
  LayerRef CreateAppIconLayer(const HomeItem& record, int insertIndex);
  void ArrangeDockbar(bool scrollToTop);
  void UpdateItemLook(const LayerRef& item);
  void UpdateItemNameLayer(const LayerRef& item, const std::string& name, bool modifyWidth = true);
  // Logs a missing list.
  Ref<ListForm> RequireListForm() const;

  void ApplyThemeSettings(int signal);
  void HandleItemsRemoved(const std::vector<std::string>& appIDs);
  void HandlePackageChanged(const std::vector<PackageRecord>& packages);
  void HandleUpdateMissedBadge();

  static void OnItemClick(const LayerRef& item);
  static void OnItemLongPress(const LayerRef& item, float x, float y);
  static void OnListDDropOver(const LayerRef& list, LayerRef item, LayerRef target, float x, float y);
  static void OnListDDropEnd(const LayerRef& list, LayerRef item, LayerRef target, float x, float y);
  void EndDrag(const LayerRef& item, const LayerRef& target, float x, float y);
  bool TakeDrop(DragEventArgs& args);

  // ---- In the authoring tool (DockbarDesign.cpp)
  void PreviewSide();
  void PreviewHandlePlace();
  void PreviewWidth();
  void PreviewHeight();
  void UpdateItemsInDesignTime();

  int updatedFrameCount_ = 0;
  // Where the bar is meant to be, wherever it stands.
  bool isDockbarOpen_ = false;
  bool firstOpeningStepTaken_ = false;
  bool inAnimating_ = false;
  bool handlePressed_ = false;
  float pressX_ = 0;
  float iconNameLayerWidth_ = 110;
  Texture background_;
  HandleLook closedHandle_, openHandle_;
  DragSource drag_;
};

}  // namespace orvanta
