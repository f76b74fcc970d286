#include "folders/Folder.h"

#include <algorithm>
#include <cmath>

#include "home/HomeAppUtil.h"
#include "home/HomeWidget.h"
#include "home/Util.h"

namespace orvanta {
namespace {

constexpr int kColumns = 4;
constexpr Vec2 kCellSize{110, 140};
constexpr float kNameWidth = 100;
// A line of the caption as it is measured, and the room that it is given.
constexpr float kCaptionLineHeight = 22;
constexpr float kCaptionLineRoom = 30;

constexpr char kTitleBarNormal[] = "*/shared/widgets/android/images/box_launcher_top_normal.png";
constexpr char kTitleBarPressed[] = "*/shared/widgets/android/images/box_launcher_top_pressed.png";
constexpr char kEmptyHandler[] = "emptyfun";

// The centre of a cell, counted from 0 row by row, in a list of that size.
Vec3 CellCenter(Vec2 listSize, int index) {
  const int column = index % kColumns, row = index / kColumns;
  return {-std::floor(listSize.x / 2) + (column + 0.5f) * kCellSize.x,
          std::floor(listSize.y / 2) - (row + 0.5f) * kCellSize.y, 0};
}

void UpdateItemLook(const LayerRef& layer) {
  const HomeItem* item = layer.Find<HomeItem>();
  if (!item) return;
  Host& host = HostOf(layer);
  const auto& [id, type, appID, index] = *item;
  HomeAppUtil::UpdateItemIconLayer(layer, HomeAppUtil::GetIconPath(host, type, appID));
  HomeAppUtil::UpdateItemNameLayer(layer, HomeAppUtil::GetAppName(host, type, appID), kNameWidth);
}

}  // namespace

void Folder::Register(Engine& engine) {
  engine.Ensure<PopupFactories>().folder = &Folder::CreateInstance;

  RegisterEmptyHandler(engine, kEmptyHandler);
  RegisterHandler(engine, "TitleBar_OnPress",
                  [](const LayerRef& bar) { bar.SetTextureFileName(kTitleBarPressed); });
  RegisterHandler(engine, "TitleBar_OnRelease",
                  [](const LayerRef& bar) { bar.SetTextureFileName(kTitleBarNormal); });
  RegisterHandler(engine, "TitleBar_OnClick", &Folder::CloseFolder);
  RegisterHandler(engine, "TitleBar_OnLongPress", &Folder::OnTitleBarLongPress);

  RegisterHandler(engine, "FolderItem_OnPress", &HomeAppUtil::TintPressed);
  RegisterHandler(engine, "FolderItem_OnRelease", &HomeAppUtil::UndoTint);
  RegisterHandler(engine, "FolderItem_OnClick", &Folder::OnItemClick);
  RegisterHandler(engine, "FolderItem_OnLongPress", &Folder::OnItemLongPress);

  RegisterEmptyHandler(engine, "FolderItemsListForm_OnDDropStart");
  RegisterHandler(engine, "FolderItemsListForm_OnDDropOver", &Folder::OnDDropOver);
  RegisterHandler(engine, "FolderItemsListForm_OnDDropEnd", &Folder::OnDDropEnd);
}

std::shared_ptr<Folder> Folder::CreateInstance(const PageRef& folderPage) {
  auto folder = std::make_shared<Folder>(folderPage);
  // A theme may load while the pop-up is open, and its title bar must still rename that folder.
  if (const Folder* former = folderPage.Find<Folder>()) folder->currentFolderID_ = former->currentFolderID_;
  for (const LayerRef& receiver :
       std::initializer_list<LayerRef>{folderPage, folder->titlebarLayer_, folder->itemsListForm_}) {
    if (receiver) receiver.Attach<Folder>(folder);
  }
  folder->BindHandlers();

  HomeApplicationEvents& events = EventsOf(folderPage);
  events.OnSettingChanged.RegisterEventHandler(folderPage, &Folder::HandleSettingChanged);
  events.OnPackageRemoved.RegisterEventHandler(folderPage, &Folder::RemoveItemLayers);
  events.OnPackageChanged.RegisterEventHandler(folderPage, &Folder::ApplyThemeSettings);
  events.OnShortcutRemoved.RegisterEventHandler(folderPage, &Folder::RemoveItemLayers);
  events.OnKeyDown.RegisterEventHandler(folderPage, &Folder::HandleKeyDown);
  return folder;
}

Folder::Folder(const PageRef& folderPage)
    : folderPage_(folderPage),
      folderLayer_(folderPage.FindLayer("FolderBody")),
      captionLabel_(folderLayer_.FindLayer("CaptionLabel")),
      titlebarLayer_(folderLayer_.FindLayer("TitleBar")),
      appIconTemplate_(folderPage.FindLayer(HomeAppUtil::kAppIconBlock)),
      itemsListForm_(folderPage.FindLayer("ItemsListForm")) {}

void Folder::BindHandlers() const {
  // Nothing that happens on the pop-up reaches the desks beneath it.
  for (const MessageId id : {ON_PRESS, ON_RELEASE, ON_CLICK, ON_LONG_PRESS, ON_DRAG, ON_FLICK}) {
    folderLayer_.SetEventHandler(id, kEmptyHandler, kStopsHere);
    titlebarLayer_.SetEventHandler(id, kEmptyHandler, kStopsHere);
  }
  titlebarLayer_.SetEventHandler(ON_PRESS, "TitleBar_OnPress");
  titlebarLayer_.SetEventHandler(ON_RELEASE, "TitleBar_OnRelease");
  titlebarLayer_.SetEventHandler(ON_CLICK, "TitleBar_OnClick");
  titlebarLayer_.SetEventHandler(ON_LONG_PRESS, "TitleBar_OnLongPress");

  itemsListForm_.SetEventHandler(ON_DDROP_START, "FolderItemsListForm_OnDDropStart");
  itemsListForm_.SetEventHandler(ON_DDROP_OVER, "FolderItemsListForm_OnDDropOver");
  itemsListForm_.SetEventHandler(ON_DDROP_END, "FolderItemsListForm_OnDDropEnd");
}

bool Folder::CheckPage() const {
  if (!folderPage_) folderPage_.Log("Folder page is not loaded");
  return static_cast<bool>(folderPage_);
}

// ---- Opening and closing

void Folder::OpenFolder(const std::string& folderID) {
  if (!CheckPage()) return;
  currentFolderID_ = folderID;
  UpdateCaption();
  SetupItemsListForm();
  ArrangeItemsListForm();
  folderLayer_.SetVisible(true);
}

void Folder::CloseFolder() {
  if (CheckPage()) folderLayer_.SetVisible(false);
}

void Folder::EditFolderName() {
  CloseFolder();
  HostOf(folderPage_).Android_EditFolderName(currentFolderID_);
}

void Folder::UpdateCaption() const {
  captionLabel_.SetText(HostOf(folderPage_).Android_GetFolderName(currentFolderID_));
  const float lines = std::max(1.0f, std::round(captionLabel_.GetLinesHeight() / kCaptionLineHeight));
  captionLabel_.SetHeight(lines * kCaptionLineRoom);
}

void Folder::OnTitleBarLongPress() {
  EditFolderName();
  titlebarLayer_.SetTextureFileName(kTitleBarNormal);
}

void Folder::HandleKeyDown(int key) {
  if (key == KEY_HOME || key == KEY_BACK) CloseFolder();
}

// ---- The grid

void Folder::SetupItemsListForm() {
  itemsListForm_.DeleteLayerAll();
  drag_ = {};
  const std::string itemIDs = HostOf(folderPage_).Android_GetFolderItems(currentFolderID_);
  for (const std::string& itemID : Util::SplitStringWithTab(itemIDs)) AddItemLayer(itemID);
}

void Folder::AddItemLayer(const std::string& itemID) const {
  Host& host = HostOf(folderPage_);
  const LayerRef layer = appIconTemplate_.Duplicate();
  itemsListForm_.AddLayer(layer);
  HomeAppUtil::SetHomeItem(
      layer, {itemID, host.Android_GetFolderItemType(itemID), host.Android_GetFolderItemAppID(itemID)});
  UpdateItemLook(layer);
  layer.SetEventHandler(ON_PRESS, "FolderItem_OnPress");
  layer.SetEventHandler(ON_RELEASE, "FolderItem_OnRelease");
  layer.SetEventHandler(ON_CLICK, "FolderItem_OnClick");
  layer.SetEventHandler(ON_LONG_PRESS, "FolderItem_OnLongPress", kStopsHere);
  layer.SetSelectable(true);
  layer.SetVisible(true);
}

void Folder::ArrangeItemsListForm() const {
  int index = 0;
  for (const LayerRef& item : itemsListForm_.GetLayers()) {
    item.SetPosition(CellCenter(itemsListForm_.GetSize(), index++));
  }
  itemsListForm_->SetScrollPos(0);
}

void Folder::ApplyThemeSettings() {
  if (!itemsListForm_) return folderPage_.Log("Error: ItemsListForm not found.");
  for (const LayerRef& item : itemsListForm_.GetLayers()) UpdateItemLook(item);
}

// After this signal the home reads the stores anew, and an open pop-up shows what they hold now.
void Folder::HandleSettingChanged(int signal) {
  if (signal == AGENT_THEME_APPLIED && folderLayer_.GetVisible()) {
    UpdateCaption();
    SetupItemsListForm();
    ArrangeItemsListForm();
  } else if (signal == AGENT_THEME_APPLIED || signal == SETTING_ICON_CHANGED) {
    ApplyThemeSettings();
  }
}

// The host has taken them out of its store already.
void Folder::RemoveItemLayers(const std::vector<std::string>& appIDs) {
  if (HomeAppUtil::DeleteItemLayersByAppIDs(itemsListForm_, appIDs)) ArrangeItemsListForm();
}

// ---- Starting an item, and dragging it out

void Folder::OnItemClick(const LayerRef& item) {
  if (const HomeItem* record = item.Find<HomeItem>())
    HomeOf(item).ExecuteApplicationAt(record->refItemAppID, item);
}

void Folder::OnItemLongPress(const LayerRef& item, float x, float y) {
  Folder* folder = item.GetParent().Find<Folder>();
  if (!folder) return;
  DragSource::AllowItemDrag(folder->itemsListForm_, true);
  // The engine draws a dragged layer even when all around it is hidden.
  folder->CloseFolder();
  DragSource::PickUp(item, item, x, y);
}

void Folder::OnDDropOver(const LayerRef& item, const LayerRef& target, float x, float y) {
  drag_.Over(itemsListForm_, item, target, x, y);
}

void Folder::OnDDropEnd(const LayerRef& item, const LayerRef& target, float x, float y) {
  item.SetScale(1, 1, 1);
  item.SetSelect(false);
  if (const std::optional<DropOperation> taken = drag_.Drop(itemsListForm_, item, target, x, y)) {
    const HomeItem* record = item.Find<HomeItem>();
    if (record && taken == DropOperation::kDelete)
      HostOf(folderPage_).Android_DeleteFolderItem(record->refItemID, false);
    itemsListForm_.DeleteLayer(item);
    ArrangeItemsListForm();
  }
  DragSource::AllowItemDrag(itemsListForm_, false);
  drag_.End(itemsListForm_, item, x, y);
}

}  // namespace orvanta
