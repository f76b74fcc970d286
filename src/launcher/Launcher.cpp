// Launcher: its record, its set-up and its cells.

#include "launcher/Launcher.h"

#include <algorithm>

#include "engine/LayoutRef.h"
#include "framework/ClassRecord.h"
#include "home/HomeAppUtil.h"
#include "launcher/LauncherController.h"

namespace orvanta {
namespace {

constexpr char kItemsListForm[] = "ItemsListForm";
// Record registers the list's handlers under these two names and SetupListForm attaches them by
// name, so both have to use the constants.
constexpr char kListOverHandler[] = "LauncherItemsListForm_OnDDropOver";
constexpr char kListEndHandler[] = "LauncherItemsListForm_OnDDropEnd";
// The cell of a launcher with default size and margins: 480 / 4 = 120 wide, (800 - 100 - 140) / 4
// = 140 high. It does not follow a change of those fields.
constexpr Vec2 kDragCellSize{120, 140};
constexpr float kDragCellSpeed = 8;

// Holds only for a list that lies directly in its launcher, which SetupLauncher sees to; an icon's
// launcher is two levels up, as in OwnerOf.
Launcher& OwnerOfList(const LayerRef& list) { return *Ref<Launcher>(list.GetParent()); }

}  // namespace

ClassRecord Launcher::Record() {
  using Self = Launcher;
  using Layer = const LayerRef&;
  return Describe<Self>("Launcher")
      .Property("Width", &Self::Width, &Self::ApplySize)
      .Property("Height", &Self::Height, &Self::ApplySize)
      .Scales(&Self::Width, &Self::Height)
      .Property("GridX", &Self::GridX, &Self::UpdateItemsInDesignTime)
      .Property("GridY", &Self::GridY, &Self::UpdateItemsInDesignTime)
      .Property("TopMargin", &Self::TopMargin, &Self::UpdateItemsInDesignTime)
      .Property("BottomMargin", &Self::BottomMargin, &Self::UpdateItemsInDesignTime)
      .Property("LeftMargin", &Self::LeftMargin, &Self::UpdateItemsInDesignTime)
      .Property("RightMargin", &Self::RightMargin, &Self::UpdateItemsInDesignTime)
      .Property("IsTemplate", &Self::IsTemplate)
      .On(ON_SHOW, &Self::OnShow)
      .On(ON_TIMER, &Self::OnTimer)
      .Ignores({ON_RECALC_LAYOUT})
      .Ignores(kClickMessages)
      .Ignores(kTouchMessages)
      .Ignores(kDragDropMessages)
      .Ignores(kLifeMessages)
      .Ignores(kFocusMessages)
      .Unhandled({ON_FLICKER, ON_SELECTION_CHANGE, ON_UPDATE, ON_FLICKER_UPDATE})
      .Handler("LauncherItem_OnPress", HomeAppUtil::TintPressed)
      .Handler("LauncherItem_OnRelease", HomeAppUtil::UndoTint)
      .Handler("LauncherItem_OnClick", [](Layer item) { OwnerOf(item).OnItemClick(item); })
      .Handler("LauncherItem_OnLongPress",
               [](Layer item, float x, float y) { OwnerOf(item).OnItemLongPress(item, x, y); })
      .Handler(kListOverHandler, [](Layer list, Layer item, Layer target, float x,
                                    float y) { OwnerOfList(list).source_.Over(list, item, target, x, y); })
      .Handler(kListEndHandler, [](Layer list, Layer item, Layer target, float x, float y) {
        OwnerOfList(list).OnDDropEnd(item, target, x, y);
      });
}

std::optional<Launcher::LauncherMode> Launcher::ModeOfCommand(int command) {
  if (command == OPTIONMENU_COMMAND_LAUNCHER_EDIT) return MODE_EDIT_ICON;
  if (command == OPTIONMENU_COMMAND_LAUNCHER_UNINSTALL) return MODE_UNINSTALL;
  return std::nullopt;
}

bool Launcher::ChangesIcons(int signal) {
  return signal == AGENT_THEME_APPLIED || signal == SETTING_ICON_CHANGED;
}

bool Launcher::IsLeavingKey(const HomeApplication& home, int key) {
  return home.targetPlatform == "Android" && (key == KEY_HOME || key == KEY_BACK);
}

// Sorted by index, positions may have gaps, so the last app's own index counts: apps at 1, 2 and 7
// give 7. In any other order the number of apps counts, here 3. The first case relies on appList
// having its highest index at the end.
int Launcher::GetLastPosition(const LayerRef& anyLayer) {
  const HomeApplication* home = FindHome(anyLayer);
  if (!home || home->appList.empty()) return 0;
  return home->appListSortKind == SORT_BY_INDEX ? home->appList.back().index : home->appList.size();
}

void Launcher::OnCreate() {
  Width = GetWidth();
  Height = GetHeight();
  UpdateItemsInDesignTime();
}

void Launcher::SetFormSize(float width, float height) {
  // Taken before the size changes, since the children's positions are stretched from the old size
  // to the new.
  const Vec2 oldSize{Width, Height};
  SetWidth(width);
  SetHeight(height);
  StretchChildPositions(*this, oldSize);
}

void Launcher::ApplySize() {
  SetSize(Width, Height);
  if (const Ref<ListForm> list = GetListForm()) list->SetListFormSize(Width, Height);
  UpdateItemsInDesignTime();
}

Ref<ListForm> Launcher::GetListForm() const { return FindNode(kItemsListForm); }

void Launcher::SetScrollPos(float position) {
  if (const Ref<ListForm> list = GetListForm()) list->SetScrollPos(position);
}

// ---- Set-up

void Launcher::OnShow() {
  // A page is not set up when it shows; it needs a call of Initialize from elsewhere.
  if (!IsPaging && !IsDesignTime()) Initialize();
}

void Launcher::Initialize() {
  // The launcher may be shown more than once, and a second pass would register its handlers again.
  if (IsTemplate || initialized_) return;
  if (!IsPaging && HasHome()) Home().SetLauncherType(LC_TYPE_DRAWER);
  // SetupLauncher fills the list and ArrangeLauncher places the icons. Both must come before
  // SetupDragLayout, because the layout takes its origins from where the icons stand.
  SetupLauncher();
  ArrangeLauncher();

  Events().OnLauncherMoveStart.RegisterEventHandler(*this, &Launcher::HandleLauncherMoveStart);
  Events().OnLauncherMoveEnd.RegisterEventHandler(*this, &Launcher::HandleLauncherMoveEnd);
  if (IsPaging) {
    SetupDragLayout();
  } else {
    SubscribeAsDrawer();
  }
  initialized_ = true;
}

// A page hears of all this through its controller.
void Launcher::SubscribeAsDrawer() {
  HomeApplicationEvents& events = Events();
  events.OnSettingChanged.RegisterEventHandler(*this, &Launcher::HandleSettingChanged);
  events.OnUpdatePackageList.RegisterEventHandler(*this, &Launcher::HandleUpdatePackageList);
  events.OnPackageAdded.RegisterEventHandler(*this, &Launcher::HandleUpdatePackageList);
  events.OnPackageRemoved.RegisterEventHandler(*this, &Launcher::HandleUpdatePackageList);
  events.OnPackageChanged.RegisterEventHandler(*this, &Launcher::HandleUpdatePackageList);
  events.OnLauncherOptionMenuClick.RegisterEventHandler(*this, &Launcher::HandleLauncherOptionMenuClick);
  events.OnUpdateMissedBadge.RegisterEventHandler(*this, &Launcher::HandleUpdateMissedBadge);
}

void Launcher::HandleSettingChanged(int signal) {
  if (!ChangesIcons(signal)) return;
  // The icons are brought in line with the app list first, so that the theme is applied to those
  // that are there afterwards.
  HandleUpdatePackageList();
  ApplyThemeSettings();
}

void Launcher::HandleLauncherOptionMenuClick(int command) {
  if (const auto mode = ModeOfCommand(command)) SetMode(*mode);
}

void Launcher::SetupLauncher() {
  const Ref<ListForm> list = GetListForm();
  if (!list) return Log("Error: ItemsListForm in launcher not found.");
  // The list's handlers find the launcher as the list's parent, so a list that the scene has put
  // elsewhere is moved here.
  if (list.GetParent() != *this) AddLayer(list);
  SetupListForm(list);

  const LayerRef block = FindNode(HomeAppUtil::kAppIconBlock);
  if (!block) return Log("Error: Template desk icon layer not found.");
  AddSubLayer(block);
  block.SetVisible(false);
  list.DeleteLayerAll();
  SetupLauncherItems();
}

void Launcher::SetupListForm(const Ref<ListForm>& list) {
  list->SetListFormSize(GetWidth(), GetHeight());
  list.SetFill(false);
  list.SetMoveByChild(!IsPaging);
  list.SetSelectable(!IsPaging);
  list.SetEventHandler(ON_DDROP_OVER, kListOverHandler);
  list.SetEventHandler(ON_DDROP_END, kListEndHandler);
  AttachDropTarget(list, {.over = [this](const DragEventArgs& args) { OnDragOver(args); },
                          .leave = [this](const DragEventArgs&) { EndCountInEdge(); },
                          .drop = [this](DragEventArgs& args) { return OnDragDrop(args); }});
}

void Launcher::SetupDragLayout() {
  const LayerRef list = GetListForm();
  list.SetLayoutType("DragLayout", LauncherPositions::kRows, LauncherPositions::kColumns, kDragCellSize.x,
                     kDragCellSize.y);
  list.GetLayout().SetCellSpeed(kDragCellSpeed);
  // The layout starts switched off, so the icons stay where ArrangeLauncher has put them.
  list.GetLayout().SetEnable(false);
  RebuildLayout();
}

// ---- Cells

GridGeometry Launcher::GetGrid() const {
  return GridGeometry::Divide(GetSize(), {TopMargin, BottomMargin, LeftMargin, RightMargin}, GridX, GridY);
}

Launcher::Range Launcher::GetItemRange() const {
  // Without apps the drawer's range is 1 to 0, which contains nothing.
  if (!IsPaging) return {1, GetLastPosition(*this)};
  return LauncherController::GetItemRange(LauncherIndex);
}

// In the drawer the rows go on below the grid.
GridCell Launcher::GetCellPosition(int itemIndex) const {
  // Only a page checks the index. {0, 0} is no cell, since columns and rows count from 1.
  if (IsPaging && !GetItemRange().Contains(itemIndex)) {
    Log("Error: invalid item index.");
    return {0, 0};
  }
  // On a page whose range starts at 17, index 22 is the sixth place; with four columns that is
  // column 2 of row 2.
  return CellOfPlace(itemIndex - GetItemRange().first + 1, GridX);
}

GridCell Launcher::GetGridPosByPosition(Vec2 point) const {
  return GetGrid().Centered().GetGridPosByPosition(point);
}

// The way back from GetCellPosition, for a page. A cell off the grid is pulled to the nearest one.
// With a range from 17 and four columns, column 2 of row 2 gives 17 + 4 + 2 - 1 = 22. This counts
// with the fixed number of columns and GetCellPosition with GridX, so the two agree only while
// these are equal.
int Launcher::GetItemIndexByGridPos(GridCell cell) const {
  const int column = std::clamp(cell.x, 1, LauncherPositions::kColumns);
  const int row = std::clamp(cell.y, 1, LauncherPositions::kRows);
  return GetItemRange().first + (row - 1) * LauncherPositions::kColumns + column - 1;
}

void Launcher::ArrangeLauncher() {
  if (!GetListForm()) return Log("Error: ItemsListForm in launcher not found.");
  const GridGeometry grid = GetGrid();
  // The cell comes from the position in the icon's record, not from its order in the list, so gaps
  // stay open. Every icon layer must carry a record.
  for (const LayerRef& item : GetItemLayers()) {
    const Vec2 place = grid.GetPositionByGridPos(GetCellPosition(item.Find<HomeItem>()->refIndex));
    item.SetPosition(place.x, place.y, 0);
  }
}

// The present places of the icons become the layout's origins, so the icons must be arranged
// before this is called.
void Launcher::RebuildLayout() {
  const LayerRef list = GetListForm();
  list.InitOriginLayout(true);
  list.DelegateRecalcLayout();
}

void Launcher::RebuildLayoutCells() {
  // A layout takes its origins from where the children stand, so they go there for a moment.
  std::vector<std::pair<LayerRef, Vec3>> starts;
  for (const LayerRef& item : GetItemLayers()) starts.emplace_back(item, item.GetPosition());
  ArrangeLauncher();
  const LayerRef list = GetListForm();
  list.InitOriginLayout(true);
  // Put back before the recalculation, so that the icons glide from where they were seen;
  // otherwise they would already stand on their new cells.
  for (const auto& [item, start] : starts) item.SetPosition(start);
  list.DelegateRecalcLayout();
}

}  // namespace orvanta
