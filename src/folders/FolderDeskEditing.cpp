#include <algorithm>

#include "folders/FolderDesk.h"
#include "home/HomeAppUtil.h"

namespace orvanta {
namespace {

constexpr int kVibrationMilliseconds = 20;
constexpr int kHoverMilliseconds = 1500;
constexpr int kShortestName = 1;
constexpr int kLongestName = 32;

}  // namespace

// ---- Edit mode

void FolderDesk::EnterEditMode(DeskFolder& folder) {
  const FolderLink link = LinkTo(folder);
  if (IsEditMode() || !Reach(link) || !page_.GetEngine().SetDraggingObject(folder.folderLayer)) return;
  selectedFolder_ = link;
  nameEditMode_ = true;
  folder.SetSelected(true);
  AllowReordering(true);
  GetHost().Android_Vibrate(kVibrationMilliseconds);
}

void FolderDesk::ExitEditMode() {
  if (!IsEditMode()) return;
  if (const DeskFolder* selected = Reach(*std::exchange(selectedFolder_, std::nullopt)))
    selected->SetSelected(false);
  nameEditMode_ = false;
  AllowReordering(false);
  StackFolders(false);
}

// Meanwhile nothing in the list can be hit, so that the list itself is the target.
void FolderDesk::AllowReordering(bool allow) const {
  folderList_.SetCanDrag(allow);
  folderList_.SetCanDrop(allow);
  for (const LayerRef& layer : folderList_.GetLayers()) {
    if (allow) {
      HomeAppUtil::ChangeSelectable(layer, false);
    } else {
      HomeAppUtil::RestoreSelectable(layer);
    }
  }
}

void FolderDesk::HandleTouchPreview(MessageId kind, const LayerRef& layer) {
  if (kind != ON_PRESS || !IsEditMode()) return;
  const DeskFolder* selected = Reach(*selectedFolder_);
  if (!layer || !selected || layer != selected->editIconLayer) ExitEditMode();
}

void FolderDesk::OnLongPress() {
  // The long press that picks up an icon or a folder comes by here as well.
  if (!IsEditMode() && !page_.GetEngine().GetDraggingObject()) GetHost().Android_ShowContextMenu();
}

// ---- Dragging a folder

void FolderDesk::OnDDropStart(const LayerRef& item, const LayerRef&, float x, float y) {
  EventsOf(page_).OnHomeItemBeginDrag.BroadcastEvent(folderList_, item, x, y);
}

void FolderDesk::OnDDropMove(const LayerRef& item, const LayerRef&, float, float) {
  item.SetPosition(0, item.GetPosition().y, 0);
  nameEditMode_ = false;
}

void FolderDesk::OnDDropOver(const LayerRef& item, const LayerRef& target, float x, float y) {
  drag_.Over(folderList_, item, target, x, y);
}

void FolderDesk::OnDDropEnd(const LayerRef& item, const LayerRef& target, float x, float y) {
  DeskFolder* folder = item.Find<DeskFolder>();
  if (drag_.Drop(folderList_, item, target, x, y) == DropOperation::kDelete && folder) DeleteFolder(*folder);
  drag_.End(folderList_, item, x, y);
  if (nameEditMode_) return AllowReordering(false);

  // Also when it was let go outside the list: what the user sees is what is stored.
  UpdateFolderIndexes();
  ExitEditMode();
  if (item) StackFolders(false);
}

void FolderDesk::MakeListDropTarget() {
  AttachDropTarget(folderList_, {.over = [this](const DragEventArgs&) { SortFoldersByYPos(); },
                                 .drop =
                                     [this](DragEventArgs&) {
                                       SortFoldersByYPos();
                                       return true;
                                     }});
}

void FolderDesk::SortFoldersByYPos() {
  // A scrolled stack glides past a folder that is only held; that is no new order.
  if (nameEditMode_) return;
  std::stable_sort(folders_.begin(), folders_.end(), [](const auto& a, const auto& b) {
    return a->folderLayer.GetPosition().y < b->folderLayer.GetPosition().y;
  });
}

void FolderDesk::UpdateFolderIndexes() {
  int index = 0;
  for (const auto& folder : folders_) {
    ++index;
    if (std::exchange(folder->index, index) != index) GetHost().Android_UpdateExtItemIndex(folder->id, index);
  }
}

// ---- Prompts

void FolderDesk::AskForNewFolder() { Ask("title_new_folder", IssueFolderName(), ""); }

void FolderDesk::AskForNewName(DeskFolder& folder) {
  ExitEditMode();
  Ask("title_edit_folder_name", folder.GetTitle(), folder.id);
}

void FolderDesk::Ask(Text titleKey, Text initialText, std::string renamingFolder) {
  const std::string title = GetHost().Android_GetLocalString(titleKey);
  prompt_ = Prompt{GetHost().Android_InputText(title, initialText, kShortestName, kLongestName),
                   std::move(renamingFolder)};
}

void FolderDesk::HandleTextInputed(int id, Text text) {
  if (!prompt_ || prompt_->textInputId != id) return;
  const std::string renaming = std::exchange(prompt_, std::nullopt)->renamingFolder;
  if (renaming.empty()) {
    if (AddFolder(text)) ScrollToBottom();
    return;
  }
  // It may have been deleted meanwhile.
  for (const auto& folder : folders_) {
    if (folder->id == renaming) RenameFolder(*folder, text);
  }
}

// ---- Icons that are held over the add bar or a title bar

void FolderDesk::MakeAddBarDropTarget() {
  const auto over = [this](const DragEventArgs& args) { HandleAddBarFocusChange(!args.appID.empty()); };
  const auto leave = [this](const DragEventArgs&) { HandleAddBarFocusChange(false); };
  const auto drop = [this](DragEventArgs& args) {
    HandleAddBarFocusChange(false);
    const DeskFolder* folder = args.appID.empty() ? nullptr : AddFolder(IssueFolderName());
    return folder && folder->itemListView->AddItemFromOtherParts(args);
  };
  addBar_.SetCanDrop(true);
  AttachDropTarget(addBar_, {over, leave, drop});
}

void FolderDesk::HandleAddBarFocusChange(bool focused) {
  if (std::exchange(addBarFocused_, focused) == focused) return;
  (focused ? HomeAppUtil::PlayPopOutEffect : HomeAppUtil::PlayPopInEffect)(addBar_);
  const LayerRef button = addBar_.FindLayer("AddButton");
  button.SetTextureFileName(focused ? "images/btn_add_press.png" : "images/btn_add_normal.png");
}

void FolderDesk::MakeTitleBarDropTarget(const std::shared_ptr<DeskFolder>& folder) {
  const auto over = [this, link = FolderLink(folder)](const DragEventArgs& args) {
    if (!args.appID.empty()) HoverOver(link);
  };
  const auto leave = [this](const DragEventArgs&) { HoverOver({}); };
  const auto drop = [this, link = FolderLink(folder)](DragEventArgs& args) {
    HoverOver({});
    const DeskFolder* reached = Reach(link);
    return reached && !args.appID.empty() && reached->itemListView->AddItemFromOtherParts(args);
  };
  folder->titlebarLayer.SetCanDrop(true);
  AttachDropTarget(folder->titlebarLayer, {over, leave, drop});
}

void FolderDesk::HoverOver(const FolderLink& link) {
  DeskFolder* folder = Reach(link);
  if (folder == Reach(hoveredFolder_)) return;
  if (const DeskFolder* former = Reach(std::exchange(hoveredFolder_, link))) {
    former->SetHighlighted(false);
    HomeAppUtil::PlayPopInEffect(former->titlebarLayer);
    folderList_.KillTimer(TIMER_TITLE_BAR_DRAG_OVER);
  }
  if (!folder) return;
  folder->SetHighlighted(true);
  HomeAppUtil::PlayPopOutEffect(folder->titlebarLayer);
  folderList_.SetTimer(TIMER_TITLE_BAR_DRAG_OVER, kHoverMilliseconds);
}

void FolderDesk::OnTimer(int timerID) {
  if (timerID != TIMER_TITLE_BAR_DRAG_OVER) return;
  folderList_.KillTimer(timerID);
  if (DeskFolder* hovered = Reach(hoveredFolder_)) OpenFolder(*hovered);
}

}  // namespace orvanta
