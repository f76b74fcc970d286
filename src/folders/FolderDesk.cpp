#include "folders/FolderDesk.h"

#include <algorithm>
#include <stdexcept>

#include "desk/DeskController.h"
#include "folders/ExtItems.h"
#include "framework/Handlers.h"

namespace orvanta {
namespace {

// The list and the add bar together, from the top of the screen.
constexpr float FOLDER_LIST_AREA_HEIGHT = 680;
constexpr float ADD_BAR_HEIGHT = 38;
constexpr float DEFAULT_DESK_TOP_MARGIN = 80;
constexpr float DEFAULT_DESK_BOTTOM_MARGIN = 120;
constexpr float kEditIconReach = 10;

LayerRef Required(const LayerRef& base, const std::string& name) {
  const LayerRef layer = base.FindLayer(name);
  if (!layer) throw std::runtime_error("the folder desk has no layer \"" + name + "\"");
  return layer;
}

LayerRef RequiredFolderTemplate(const PageRef& page) {
  const LayerRef folder = Required(page, "FolderTemplate");
  for (const char* part : {"TitleBarLayer", "ItemAreaContainer", "ItemArea", "CaptionBigLayer"}) {
    Required(folder, part);
  }
  if (!Required(folder, "IconListView").As<IconListView>()) {
    throw std::runtime_error("the layer \"IconListView\" is of another class");
  }
  return folder;
}

template <bool pressed>
void ShowCloseButton(const LayerRef& caption) {
  const LayerRef button = caption.GetParent().FindLayer("CloseButton");
  button.SetTextureFileName(pressed ? "images/btn_folder_close_press.png"
                                    : "images/btn_folder_close_normal.png");
}

}  // namespace

template <void (FolderDesk::*operation)(DeskFolder&)>
void FolderDesk::OnFolderPart(const LayerRef& part) {
  FolderDesk* desk = part.GetOwnerPage().Find<FolderDesk>();
  DeskFolder* folder = part.Find<DeskFolder>();
  if (desk && folder) (desk->*operation)(*folder);
}

void FolderDesk::Register(Engine& engine) {
  engine.GetRegistry().AddFunction("FolderDesk.Create", [](Call& call) { Create(call.self.GetOwnerPage()); });

  RegisterHandler(engine, "FolderListForm_OnPress", &FolderDesk::OnPress);
  RegisterHandler(engine, "FolderListForm_OnDrag", &FolderDesk::OnDrag);
  RegisterHandler(engine, "FolderListForm_OnRelease", &FolderDesk::OnRelease);
  RegisterHandler(engine, "FolderListForm_OnLongPress", &FolderDesk::OnLongPress);
  RegisterHandler(engine, "FolderListForm_OnUpdate", &FolderDesk::HandleUpdate);
  RegisterHandler(engine, "FolderListForm_OnTimer", &FolderDesk::OnTimer);
  RegisterHandler(engine, "FolderListForm_OnDDropStart", &FolderDesk::OnDDropStart);
  RegisterHandler(engine, "FolderListForm_OnDDropMove", &FolderDesk::OnDDropMove);
  RegisterHandler(engine, "FolderListForm_OnDDropOver", &FolderDesk::OnDDropOver);
  RegisterHandler(engine, "FolderListForm_OnDDropEnd", &FolderDesk::OnDDropEnd);
  RegisterHandler(engine, "AddBarLayer_OnClick", &FolderDesk::AskForNewFolder);

  RegisterHandler(engine, "FolderDesk_TitleBar_Click", &OnFolderPart<&FolderDesk::OpenFolder>);
  RegisterHandler(engine, "FolderDesk_TitleBar_LongPress", &OnFolderPart<&FolderDesk::EnterEditMode>);
  RegisterHandler(engine, "FolderDesk_CaptionBig_Press", &ShowCloseButton<true>);
  RegisterHandler(engine, "FolderDesk_CaptionBig_Release", &ShowCloseButton<false>);
  RegisterHandler(engine, "FolderDesk_CaptionBig_Click", &OnFolderPart<&FolderDesk::CloseFolder>);
  RegisterEmptyHandler(engine, "FolderDesk_EditIconLayer_Press");
  RegisterEmptyHandler(engine, "FolderDesk_EditIconLayer_Release");
  RegisterHandler(engine, "FolderDesk_EditIconLayer_Click", &OnFolderPart<&FolderDesk::AskForNewName>);
}

// ---- Set-up

void FolderDesk::Create(const PageRef& page) {
  if (!FindHome(page) || page.Find<FolderDesk>()) return;
  const auto desk = std::make_shared<FolderDesk>(page);
  page.Attach(desk);
  desk->Initialize(desk);
}

FolderDesk::FolderDesk(const PageRef& page)
    : page_(page),
      root_(Required(page, "Root")),
      folderList_(Required(page, "FolderListForm")),
      folderTemplate_(RequiredFolderTemplate(page)),
      addBar_(Required(page, "AddBarLayer")),
      scrollDelegate_(folderList_) {}

void FolderDesk::Initialize(const std::shared_ptr<FolderDesk>& self) {
  folderTemplate_.SetOwnVisible(false);
  folderTemplate_.SetClipChild(true);
  ConnectLayers(self);
  LinkHomeApplicationEventHandlers();
  FixLayout();
  baseY_ = ListBottom();

  if (DeskController* controller = FindController()) {
    controller->RegisterCurrentDeskDelegate(self);
    CreateInnerDesk(*controller);
  }
  LoadFolders();
}

void FolderDesk::LoadFolders() {
  for (const HomeItem& entry : ExtItems::Load(GetHost(), CONTAINER_FOLDER_DESK, EXT_ITEM_FOLDER)) {
    CreateFolder(entry, GetHost().Android_GetExtItemName(entry.refItemID));
  }
  ArrangeFolders();
}

void FolderDesk::ConnectLayers(const std::shared_ptr<FolderDesk>& self) {
  folderList_.Attach(self);
  folderList_.SetEventHandler(ON_PRESS, "FolderListForm_OnPress", kRecycle);
  folderList_.SetEventHandler(ON_DRAG, "FolderListForm_OnDrag", kRecycle);
  folderList_.SetEventHandler(ON_RELEASE, "FolderListForm_OnRelease", kRecycle);
  folderList_.SetEventHandler(ON_LONG_PRESS, "FolderListForm_OnLongPress");
  folderList_.SetEventHandler(ON_UPDATE, "FolderListForm_OnUpdate");
  folderList_.SetEventHandler(ON_TIMER, "FolderListForm_OnTimer");
  folderList_.SetEventHandler(ON_DDROP_START, "FolderListForm_OnDDropStart");
  folderList_.SetEventHandler(ON_DDROP_MOVE, "FolderListForm_OnDDropMove");
  folderList_.SetEventHandler(ON_DDROP_OVER, "FolderListForm_OnDDropOver");
  folderList_.SetEventHandler(ON_DDROP_END, "FolderListForm_OnDDropEnd");
  MakeListDropTarget();

  addBar_.Attach(self);
  addBar_.SetEventHandler(ON_CLICK, "AddBarLayer_OnClick");
  MakeAddBarDropTarget();
}

void FolderDesk::LinkHomeApplicationEventHandlers() {
  HomeApplicationEvents& events = EventsOf(page_);
  events.OnTouchPreview.RegisterEventHandler(page_, &FolderDesk::HandleTouchPreview);
  events.OnTextInputed.RegisterEventHandler(page_, &FolderDesk::HandleTextInputed);
  events.OnMultiTouchDown.RegisterEventHandler(page_, &FolderDesk::HandleMultiTouchDown);
  events.OnMultiTouchMove.RegisterEventHandler(page_, &FolderDesk::HandleMultiTouchMove);
  events.OnKeyDown.RegisterEventHandler(page_, &FolderDesk::ExitEditMode);
}

void FolderDesk::FixLayout() {
  // Whatever stands in the list scrolls with it, and counts as a part of the stack.
  for (const LayerRef& layer : {addBar_, folderTemplate_}) {
    if (layer.GetParent() == folderList_) root_.AddLayer(layer);
  }
  const float barHeight = addBar_.GetHeight(), listHeight = FOLDER_LIST_AREA_HEIGHT - barHeight;
  addBar_.SetPosition(0, (barHeight - DEFAULT_SCREEN_HEIGHT) / 2 + DEFAULT_DESK_BOTTOM_MARGIN, 0);
  folderList_.SetHeight(listHeight);
  folderList_.SetPosition(0, (DEFAULT_SCREEN_HEIGHT - listHeight) / 2, 0);
}

void FolderDesk::CreateInnerDesk(DeskController& controller) {
  innerDesk_ = controller.GetCopyOfDeskTemplate(page_.GetOwnerScene(), deskIndex_);
  if (!innerDesk_) return;
  folderList_.AddLayer(innerDesk_);
  innerDesk_->SetHeight(DEFAULT_SCREEN_HEIGHT - DEFAULT_DESK_BOTTOM_MARGIN - ADD_BAR_HEIGHT);
  innerDesk_->TopMargin = DEFAULT_DESK_TOP_MARGIN - ADD_BAR_HEIGHT;
  innerDesk_->BottomMargin = 0;
  innerDesk_->Rearrange();
}

DeskController* FolderDesk::FindController() const {
  return HomeOf(page_).deskController.As<DeskController>();
}

// ---- Folders

DeskFolder& FolderDesk::CreateFolder(const HomeItem& entry, std::string title) {
  const LayerRef layer = folderTemplate_.Duplicate();
  folderList_.AddLayer(layer);
  layer.SetName("Folder_" + entry.refItemID);
  // Without an app ID, a dragged folder is taken by nothing but this list and a recycle bin.
  layer.Attach(HomeItem{.refItemType = EXT_ITEM_FOLDER});

  const auto folder = std::make_shared<DeskFolder>(layer, entry.refItemID, entry.refIndex);
  folder->SetTitle(std::move(title));
  ConnectFolder(folder);
  return *folders_.emplace_back(folder);
}

void FolderDesk::ConnectFolder(const std::shared_ptr<DeskFolder>& folder) {
  const LayerRef &bar = folder->titlebarLayer, &caption = folder->captionBigLayer,
                 &edit = folder->editIconLayer;
  for (const LayerRef& part : {folder->folderLayer, bar, caption, edit}) {
    if (part) part.Attach(folder);
  }
  folder->itemListView->OnRequestSizing = [this, owner = FolderLink(folder)](const LayerRef&, float height) {
    if (DeskFolder* reached = Reach(owner)) HandleItemListViewRequestSizing(*reached, height);
  };

  bar.SetEventHandler(ON_CLICK, "FolderDesk_TitleBar_Click");
  bar.SetEventHandler(ON_LONG_PRESS, "FolderDesk_TitleBar_LongPress");
  MakeTitleBarDropTarget(folder);

  caption.SetEventHandler(ON_PRESS, "FolderDesk_CaptionBig_Press");
  caption.SetEventHandler(ON_RELEASE, "FolderDesk_CaptionBig_Release");
  caption.SetEventHandler(ON_CLICK, "FolderDesk_CaptionBig_Click");

  edit.SetSelectOffsetX(kEditIconReach);
  edit.SetSelectOffsetY(kEditIconReach);
  edit.SetEventHandler(ON_PRESS, "FolderDesk_EditIconLayer_Press", kStopsHere);
  edit.SetEventHandler(ON_RELEASE, "FolderDesk_EditIconLayer_Release", kStopsHere);
  edit.SetEventHandler(ON_CLICK, "FolderDesk_EditIconLayer_Click", kStopsHere);
}

// On top of the others; null when the store refuses it.
DeskFolder* FolderDesk::AddFolder(const std::string& title) {
  const auto entry = ExtItems::Add(GetHost(), CONTAINER_FOLDER_DESK, EXT_ITEM_FOLDER, "", title);
  if (!entry) return nullptr;
  DeskFolder& folder = CreateFolder(*entry, title);
  ArrangeFolders();
  return &folder;
}

void FolderDesk::DeleteFolder(DeskFolder& folder) {
  ExitEditMode();
  if (Reach(hoveredFolder_) == &folder) HoverOver({});
  GetHost().Android_DeleteExtItem(folder.id);
  folder.folderLayer.Delete();
  std::erase_if(folders_, [&folder](const auto& listed) { return listed.get() == &folder; });
  ScrollToBottom();
}

DeskFolder* FolderDesk::Reach(const FolderLink& link) {
  const std::shared_ptr<DeskFolder> folder = link.lock();
  return folder && folder->folderLayer ? folder.get() : nullptr;
}

FolderDesk::FolderLink FolderDesk::LinkTo(const DeskFolder& folder) const {
  const auto listed = std::find_if(folders_.begin(), folders_.end(),
                                   [&folder](const auto& candidate) { return candidate.get() == &folder; });
  return listed == folders_.end() ? FolderLink() : FolderLink(*listed);
}

void FolderDesk::RenameFolder(DeskFolder& folder, Text newName) {
  folder.SetTitle(newName);
  GetHost().Android_UpdateExtItemName(folder.id, newName);
}

std::string FolderDesk::IssueFolderName() const {
  const std::string prefix = GetHost().Android_GetLocalString("folder_name") + " ";
  for (int number = 1;; ++number) {
    const std::string name = prefix + std::to_string(number);
    const auto bearsIt = [&name](const auto& folder) { return folder->GetTitle() == name; };
    if (std::none_of(folders_.begin(), folders_.end(), bearsIt)) return name;
  }
}

}  // namespace orvanta
