// LauncherController: the modes, the icons' positions, and changes of the app list.

#include <set>

#include "launcher/LauncherController.h"

namespace orvanta {
namespace {

// The icon glides to its cell from where it is seen now. The moved one is put back under the finger too: it
// changes pages from the drag's own handlers, where the engine leaves placing it to them.
void HandOver(const LayerRef& item, Launcher& from, Launcher& to) {
  const Vec2 place = item.GetWorldPosition();
  from.RemoveItem(item);
  to.InsertItem(item);
  item.SetWorldPosition(place);
}

}  // namespace

bool LauncherController::IsInPositionOrder() const { return Home().appListSortKind == SORT_BY_INDEX; }

// Before pages or icons change hands: the pages leave the transition's slots, and a moved icon is put down.
void LauncherController::ComeToRest() {
  if (iconMoving_) GetEngine().CancelTouch();
  EndTransitionMode();
}

// ---- Modes

void LauncherController::SetMode(Launcher::LauncherMode mode) {
  if (Mode == mode || pages_.empty()) return;
  ComeToRest();
  Mode = mode;
  const auto lastIsEmpty = [this] { return pages_.back()->GetItemLayers().empty(); };
  if (mode != Launcher::MODE_NORMAL && IsInPositionOrder()) {
    BuildAppListTable();
    RearrangeItemIndexs();
    if (!lastIsEmpty()) AddEmptyLaunchers(1);
  } else {
    while (LauncherCount() > 1 && lastIsEmpty()) DeleteLastLauncher();
  }
  UpdatePages();
  for (const Ref<Launcher>& page : pages_) page->SetMode(mode);
}

void LauncherController::LeaveEditMode() {
  if (Mode == Launcher::MODE_NORMAL) return;
  RearrangeItemIndexs();
  SetMode(Launcher::MODE_NORMAL);
}

// ---- The table of positions

void LauncherController::BuildAppListTable() {
  appListTable_ = {};
  for (const Ref<Launcher>& page : pages_) page->BuildAppListTable(appListTable_);
}

void LauncherController::RearrangeItemIndexs() {
  ComeToRest();
  appListTable_.Pack(LauncherCount());
  ApplyChangesToDB();
  if (IsInPositionOrder()) ApplyChangesToUI();
}

void LauncherController::ApplyChangesToDB() {
  for (const auto& [position, entry] : appListTable_.entries()) {
    if (entry.itemLayer) GetHost().Android_UpdateLauncherItemIndex(entry.appID, position);
  }
}

void LauncherController::ApplyChangesToUI() {
  std::set<int> changedPages;
  for (const auto& [position, entry] : appListTable_.entries()) {
    HomeItem* item = entry.itemLayer.Find<HomeItem>();
    if (!item || item->refIndex == position) continue;
    const int from = LauncherPositions::PageOf(std::exchange(item->refIndex, position));
    const int to = LauncherPositions::PageOf(position);
    AddEmptyLaunchers(to - LauncherCount());
    if (to != from) HandOver(entry.itemLayer, *GetLauncherByIndex(from), *GetOwnerLauncher(position));
    changedPages.insert({from, to});
  }
  for (int page : changedPages) GetLauncherByIndex(page)->RebuildLayoutCells();
  // While icons move there is always a further page to move them to; at rest a launcher ends on icons.
  if (Mode != Launcher::MODE_NORMAL && changedPages.contains(LauncherCount())) AddEmptyLaunchers(1);
}

// ---- Moving an icon

void LauncherController::EnableIconMove() {
  iconMoving_ = true;
  for (const Ref<Launcher>& page : pages_) page->EnableIconMove();
}

void LauncherController::MoveItem(const LayerRef& item, int position) {
  const HomeItem* moved = item.Find<HomeItem>();
  if (!moved || moved->refIndex == position) return;
  appListTable_.Move(moved->refIndex, position);
  ApplyChangesToUI();
}

void LauncherController::DisableIconMove() {
  iconMoving_ = false;
  EndTransitionMode();
  for (const Ref<Launcher>& page : pages_) page->DisableIconMove();
  // Not only on leaving the mode: a new theme, or the program's end, may come first.
  ApplyChangesToDB();
}

// ---- The bus

void LauncherController::HandleBeforeUpdateAppList() {
  oldMode_ = Mode;
  RearrangeItemIndexs();
  appListTable_ = {};
  SetMode(Launcher::MODE_NORMAL);
}

void LauncherController::HandleUpdatePackageList() {
  if (!oldMode_ && Mode != Launcher::MODE_NORMAL) {
    // This list came unannounced, and was read before the icon that is being moved was put down.
    HandleBeforeUpdateAppList();
    Home().UpdateAppListTable(GetHost().Android_GetAppList());
  }
  ComeToRest();
  const int count = EvaluateLauncherCount();
  while (LauncherCount() > count) DeleteLastLauncher();
  for (const Ref<Launcher>& page : pages_) page->HandleUpdatePackageList();
  while (LauncherCount() < count) AddLauncher();
  UpdatePages();

  BuildAppListTable();
  RearrangeItemIndexs();
  appListTable_ = {};
  RestoreOldMode();
}

void LauncherController::HandlePackageChanged() {
  for (const Ref<Launcher>& page : pages_) page->HandleUpdatePackageList();
  if (oldMode_) BuildAppListTable();
  RestoreOldMode();
}

void LauncherController::RestoreOldMode() {
  if (const auto mode = std::exchange(oldMode_, std::nullopt)) SetMode(*mode);
}

void LauncherController::HandleSettingChanged(int signal) {
  if (Launcher::ChangesIcons(signal)) HandleUpdatePackageList();
}

void LauncherController::HandleLauncherOptionMenuClick(int command) {
  const auto mode = Launcher::ModeOfCommand(command);
  if (!mode) return;
  RearrangeItemIndexs();
  SetMode(*mode);
}

void LauncherController::HandleKeyDown(int key) {
  if (Launcher::IsLeavingKey(Home(), key)) LeaveEditMode();
}

void LauncherController::HandleUpdateMissedBadge() {
  for (const Ref<Launcher>& page : pages_) page->HandleUpdateMissedBadge();
}

}  // namespace orvanta
