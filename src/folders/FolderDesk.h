#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "desk/Desk.h"
#include "folders/DeskFolder.h"
#include "home/ScrollDelegate.h"

namespace orvanta {

class DeskController;

// A custom desk: a stack of folders with an ordinary desk on top, which scroll together above a bar that adds
// folders. Its scene calls "FolderDesk.Create", and the scene's page keeps it.
class FolderDesk final : public IDeskDelegate {
 public:
  static constexpr char CONTAINER_FOLDER_DESK[] = "com.kelvo.quandrix.folderDesk";

  static void Register(Engine& engine);
  // Does nothing without a home, or for a page that has its desk. Throws when a needed layer is missing.
  static void Create(const PageRef& page);
  explicit FolderDesk(const PageRef& page);

  // ---- IDeskDelegate (FolderDeskDelegate.cpp): nearly all is the inner desk's business
  void InitializeDesk(int deskIndex) override { deskIndex_ = deskIndex; }
  bool ExistsOrvantaWidget(Text widgetID, const LayerRef& except) override;
  bool HandleFolderCreated(int folderKind, Text newFolderID, Vec2 pos) override;
  bool HandleShortcutCreated(Text newShortcutID, Vec2 pos) override;
  void HandleOrvantaWidgetCreated(Text widgetID, Vec2 pos) override;
  void HandleCreateWidget(Text widgetID, Text itemID, Vec2 pos) override;
  void HandleDeleteWidget(Text widgetID) override;
  void HandleUpdateWidget(Text widgetID) override;
  void HandleWidgetSizeChanged(Text widgetID) override;
  void UpdateWidgetPosition(Text widgetID) override;
  int RequestItemPosition(float width, float height) override;
  void HandleUpdateWidgetLayout(Text widgetID, Text itemID) override;
  void HandleUpdateDeskLayout() override;
  void HandleFolderNameChanged(Text folderID, Text newName) override;
  void HandleHomeItemBeginDrag(const LayerRef& source, const LayerRef& item, float x, float y) override;
  void HandleHomeItemEndDrag(const LayerRef& source, const LayerRef& item, float x, float y) override;
  void HandleSettingChanged(int signal) override;
  void HandlePackageRemoved(IDs appIDs) override;
  void HandlePackageChanged(const std::vector<PackageRecord>& records) override;
  void HandleShortcutRemoved(IDs shortcutIDs) override;
  void HandleScreenMoveStart(const LayerRef& sender, int deskIndex, int deskCount) override;
  void HandleScreenMove(const LayerRef& sender, bool isVertical, float currentPos, float total,
                        int deskCount) override;
  void HandleScreenMoveEnd(const LayerRef& sender, int deskIndex, int deskCount) override;
  void HandleDeskItemDeletedByAgent(Text appID) override;
  void HandleUpdateMissedBadge(int signal) override;

 private:
  static constexpr int TIMER_TITLE_BAR_DRAG_OVER = 7100;

  // What a touch on the list has turned out to be.
  enum class DragMode { kNone, kVertical, kDeskSwipe };
  // The text that is awaited: the new name of the folder with that ID, else the name of a new one.
  struct Prompt {
    int textInputId = 0;
    std::string renamingFolder;
  };
  // Stands in for the inner desk of a screen that has no desk template.
  struct NoDesk final : IDeskDelegate {
    void InitializeDesk(int) override {}
  };

  // Set-up and the folders (FolderDesk.cpp)
  template <void (FolderDesk::*operation)(DeskFolder&)>
  static void OnFolderPart(const LayerRef& part);
  void Initialize(const std::shared_ptr<FolderDesk>& self);
  void ConnectLayers(const std::shared_ptr<FolderDesk>& self);
  void LinkHomeApplicationEventHandlers();
  void FixLayout();
  void CreateInnerDesk(DeskController& controller);
  void LoadFolders();
  DeskFolder& CreateFolder(const HomeItem& entry, std::string title);
  // The records are shared with the folders' layers and handlers. A link is made only to a listed folder, and
  // reaches it only while its record and its layer live, whatever path deleted it.
  using FolderLink = std::weak_ptr<DeskFolder>;
  static DeskFolder* Reach(const FolderLink& link);
  FolderLink LinkTo(const DeskFolder& folder) const;
  void ConnectFolder(const std::shared_ptr<DeskFolder>& folder);
  DeskFolder* AddFolder(const std::string& title);
  void DeleteFolder(DeskFolder& folder);
  void RenameFolder(DeskFolder& folder, Text newName);
  std::string IssueFolderName() const;
  Host& GetHost() const { return HostOf(page_); }
  DeskController* FindController() const;

  // Opening, closing and scrolling (FolderDeskLayout.cpp)
  void OpenFolder(DeskFolder& folder);
  void CloseFolder(DeskFolder& folder);
  void CloseAllFolders();
  void HandleItemListViewRequestSizing(DeskFolder& folder, float height);
  void MarkFoldersArrangement() const { page_.GetEngine().RequestRedraw(); }
  void ScrollToBottom();
  void ArrangeFolders();
  void HandleUpdate();
  void FollowScroller();
  void UpdateBaseY();
  void StackFolders(bool glide);
  void PlaceInnerDesk(float bottom);
  float ListBottom() const;
  bool IsReordering() const;
  void OnPress(float x, float y);
  void OnDrag(float x, float y);
  void OnRelease(float x, float y);
  void HoldBackDeskSwipes(bool hold) const;
  void HandleMultiTouchDown(float x1, float y1, float x2, float y2);
  void HandleMultiTouchMove(float x1, float y1, float x2, float y2);

  // Edit mode, prompts and drops (FolderDeskEditing.cpp)
  bool IsEditMode() const { return selectedFolder_.has_value(); }
  void EnterEditMode(DeskFolder& folder);
  void ExitEditMode();
  void AllowReordering(bool allow) const;
  void HandleTouchPreview(MessageId kind, const LayerRef& layer);
  void OnLongPress();
  void OnDDropStart(const LayerRef& item, const LayerRef& target, float x, float y);
  void OnDDropMove(const LayerRef& item, const LayerRef& target, float x, float y);
  void OnDDropOver(const LayerRef& item, const LayerRef& target, float x, float y);
  void OnDDropEnd(const LayerRef& item, const LayerRef& target, float x, float y);
  void SortFoldersByYPos();
  void UpdateFolderIndexes();
  void AskForNewFolder();
  void AskForNewName(DeskFolder& folder);
  void Ask(Text titleKey, Text initialText, std::string renamingFolder);
  void HandleTextInputed(int id, Text text);
  void MakeListDropTarget();
  void MakeAddBarDropTarget();
  void HandleAddBarFocusChange(bool focused);
  void MakeTitleBarDropTarget(const std::shared_ptr<DeskFolder>& folder);
  void HoverOver(const FolderLink& folder);
  void OnTimer(int timerID);

  // FolderDeskDelegate.cpp
  IDeskDelegate& InnerDesk();

  const PageRef page_;
  const LayerRef root_, folderList_, folderTemplate_, addBar_;
  int deskIndex_ = 2;
  Ref<Desk> innerDesk_;
  NoDesk noDesk_;
  // From the bottom up.
  std::vector<std::shared_ptr<DeskFolder>> folders_;

  ScrollDelegate scrollDelegate_;
  // The bottom edge of the stack, in the list.
  float baseY_ = 0;
  bool scrollingToBottom_ = false;
  // Where the inner desk stood when the host last heard of its app widgets.
  float reportedDeskY_ = 0;
  Vec2 pressPoint_, pinchStart_;
  DragMode dragMode_ = DragMode::kNone;

  // There is one exactly in edit mode.
  std::optional<FolderLink> selectedFolder_;
  // The selected folder has not moved yet, and so may be renamed.
  bool nameEditMode_ = false;
  std::optional<Prompt> prompt_;
  DragSource drag_;
  FolderLink hoveredFolder_;
  bool addBarFocused_ = false;
};

}  // namespace orvanta
