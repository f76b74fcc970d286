/*
 * Switches the bar between its home, launcher and recycle bin modes. Clicks on the mode icon, keys
 * and the drags of home items lead to EnterMode, which stores the mode, redraws the bar, shows or
 * hides the controller and the indicator, and then reports the mode. OnCreate loads the textures
 * before the first drawing, and the first OnShow finds the controller and the indicator by name;
 * until then both references are empty.
 */
#include "launcher/DockMenu.h"

#include "framework/ClassRecord.h"
#include "home/HomeAppUtil.h"
#include "launcher/LauncherController.h"

namespace orvanta {
namespace {

constexpr char kModeIcon[] = "ModeIconLayer";
constexpr char kIconClickHandler[] = "DockMenu_MenuIcon_OnClick";
constexpr char kIconPressHandler[] = "DockMenu_MenuIcon_OnPress";
constexpr char kIconReleaseHandler[] = "DockMenu_MenuIcon_OnRelease";

// Ties a sub layer to the app that it starts and to the DockMenu field that names its picture. The
// click, the pictures and the badges all go by this table, so a further app needs a row here and a
// layer of that name.
struct FixedApp {
  const char* layer;
  const char* appID;
  std::string DockMenu::*image;
  bool hasBadge;
};

constexpr FixedApp kFixedApps[] = {
    {"IconLayer1", APP_ID_PHONE, &DockMenu::DialerIcon, true},
    {"IconLayer2", APP_ID_CONTACTS, &DockMenu::ContactsIcon, false},
    {"IconLayer3", APP_ID_MESSAGE, &DockMenu::SMSIcon, true},
};

}  // namespace

ClassRecord DockMenu::Record() {
  return Describe<DockMenu>("DockMenu")
      .Size(&DockMenu::Width, &DockMenu::Height)
      .Property("HomeModeImage", &DockMenu::HomeModeImage)
      .Property("LauncherModeImage", &DockMenu::LauncherModeImage, &DockMenu::SetTextureFileName)
      .Property("RecycleBinModeImage", &DockMenu::RecycleBinModeImage)
      .Property("RecycleBinOverImage", &DockMenu::RecycleBinOverImage)
      .Property("DialerIcon", &DockMenu::DialerIcon, &DockMenu::ApplyAppIcons)
      .Property("ContactsIcon", &DockMenu::ContactsIcon, &DockMenu::ApplyAppIcons)
      .Property("SMSIcon", &DockMenu::SMSIcon, &DockMenu::ApplyAppIcons)
      .Property("HomeIcon", &DockMenu::HomeIcon, &DockMenu::ApplyHomeIcon)
      .Property("LauncherIcon", &DockMenu::LauncherIcon)
      .Property("LauncherController", &DockMenu::LauncherController)
      .Property("Indicator", &DockMenu::Indicator)
      .Property("OnModeChanged", &DockMenu::OnModeChanged)
      .On(ON_SHOW, &DockMenu::OnShow)
      .Ignores({ON_RECALC_LAYOUT, ON_TIMER})
      .Ignores(kClickMessages)
      .Ignores(kTouchMessages)
      .Ignores(kDragDropMessages)
      .Ignores(kLifeMessages)
      .Ignores(kFocusMessages)
      .Unhandled({ON_UPDATE})
      .Handler(kIconClickHandler, &DockMenu::OnIconClick)
      .Handler(kIconPressHandler, HomeAppUtil::TintPressed)
      .Handler(kIconReleaseHandler, HomeAppUtil::UndoTint);
}

void DockMenu::OnCreate() {
  if (HasHome()) Home().SetLauncherContainer(*this);
  Width = GetWidth();
  Height = GetHeight();
  ApplyAppIcons();
  // The authoring tool gets pictures by file name only: no textures are loaded and no handlers
  // bound.
  if (IsDesignTime()) {
    SetTextureFileName(LauncherModeImage);
    return ApplyHomeIcon();
  }

  // Without a home the theme counts as normal, and the bar stays visible in home mode.
  const ThemeTemplate theme = HasHome() ? Home().currentTemplate : TEMPLATE_NORMAL;
  hideOnHomeMode = theme == TEMPLATE_2DROOM || theme == TEMPLATE_3DROOM;
  SetCanDrop(true);
  const auto load = [scene = GetOwnerScene()](const std::string& path) { return scene.CreateTexture(path); };
  // The order must match the members of Textures. They are all of one type, so a swapped pair
  // would still compile and show the wrong picture.
  textures_ = {load(HomeIcon),          load(LauncherIcon),        load(HomeModeImage),
               load(LauncherModeImage), load(RecycleBinModeImage), load(RecycleBinOverImage)};
  // Draws the initial home mode without reporting it; the report comes with the first show.
  UpdateDockMenu();
  BindHandlers();
}

std::vector<LayerRef> DockMenu::GetIcons() const {
  std::vector<LayerRef> icons{FindSubLayer(kModeIcon)};
  for (const FixedApp& app : kFixedApps) icons.push_back(FindSubLayer(app.layer));
  return icons;
}

void DockMenu::ApplyAppIcons() {
  for (const FixedApp& app : kFixedApps) FindSubLayer(app.layer).SetTextureFileName(this->*app.image);
}

void DockMenu::ApplyHomeIcon() { FindSubLayer(kModeIcon).SetTextureFileName(HomeIcon); }

void DockMenu::BindHandlers() {
  for (const LayerRef& icon : GetIcons()) {
    icon.SetEventHandler(ON_CLICK, kIconClickHandler);
    icon.SetEventHandler(ON_PRESS, kIconPressHandler);
    icon.SetEventHandler(ON_RELEASE, kIconReleaseHandler);
  }
  for (MessageId id : kTouchMessages) SetEventFlag(id, kStopsHere);

  Events().OnHomeItemBeginDrag.RegisterEventHandler(*this, &DockMenu::HandleHomeItemBeginDrag);
  Events().OnHomeItemEndDrag.RegisterEventHandler(*this, &DockMenu::SetModeAsHome);
  // Before the controller does, at its first show: BACK must find it still in its edit mode.
  Events().OnKeyDown.RegisterEventHandler(*this, &DockMenu::HandleKeyDown);
  Events().OnUpdateMissedBadge.RegisterEventHandler(*this, &DockMenu::HandleUpdateMissedBadge);
}

void DockMenu::OnShow() {
  // Later shows change nothing, so a bar that is hidden and shown again keeps its mode.
  if (!std::exchange(firstShow_, false) || IsDesignTime()) return;
  if (!LauncherController.empty()) controller_ = GetOwnerPage().FindLayer(LauncherController);
  if (!Indicator.empty()) indicator_ = GetOwnerPage().FindLayer(Indicator);
  // The mode is home already, but EnterMode also hides the controller and the indicator just found
  // and sends the first report.
  SetModeAsHome();
}

// ---- Modes

void DockMenu::EnterMode(DockMenuMode mode) {
  // Set first, since the drawing and the report below read it. Entering the current mode again is
  // not filtered out: it redraws and reports once more.
  mode_ = mode;
  UpdateDockMenu();
  const bool open = mode == DOCKMENU_MODE_LAUNCHER;
  // The transition is ended before the controller is hidden.
  if (controller_ && !open) controller_->EndTransitionMode();
  controller_.SetVisible(open);
  indicator_.SetVisible(open);
  NotifyModeChanged();
}

void DockMenu::UpdateDockMenu() {
  const bool open = mode_ == DOCKMENU_MODE_LAUNCHER, bin = mode_ == DOCKMENU_MODE_RECYCLE_BIN;
  const Texture& background = bin ? textures_.recycleBin : open ? textures_.launcherMode : textures_.homeMode;
  // A mode without a background texture is not filled.
  SetFill(static_cast<bool>(background));
  SetTexture(background);
  // Under a room theme hideOnHomeMode is set, so in home mode all three terms are false and the
  // bar disappears; the other two modes bring it back.
  SetVisible(open || bin || !hideOnHomeMode);
  // The icon shows where a click leads: home while the launcher is open, the launcher otherwise.
  // The bin hides the icon, so its picture can stay as it was.
  if (!bin) FindSubLayer(kModeIcon).SetTexture(open ? textures_.homeIcon : textures_.launcherIcon);
  SetIconsVisible(!bin);
}

void DockMenu::SetIconsVisible(bool visible) {
  for (const LayerRef& icon : GetIcons()) icon.SetVisible(visible);
  HandleUpdateMissedBadge();
}

void DockMenu::NotifyModeChanged() {
  Call call{*this};
  GetEngine().CallFunction(OnModeChanged, call.Set("mode", static_cast<int>(mode_)));
  if (HasHome()) Home().OnDockMenuModChange(mode_);
}

// In the recycle bin mode this does nothing. On closing, the controller leaves its edit mode
// before EnterMode hides it.
void DockMenu::ToggleMode() {
  if (mode_ == DOCKMENU_MODE_HOME) {
    SetModeAsLauncher();
    if (HasHome()) Home().CloseShortcutMenu();
  } else if (mode_ == DOCKMENU_MODE_LAUNCHER) {
    SetLauncherControllerModeAsNormal();
    SetModeAsHome();
  }
}

void DockMenu::SetLauncherControllerModeAsNormal() {
  if (controller_) controller_->LeaveEditMode();
}

bool DockMenu::IsEditing() const { return controller_ && controller_->Mode != Launcher::MODE_NORMAL; }

void DockMenu::OnIconClick(const LayerRef& icon) {
  // The icon lies in the bar's sub layer, so the bar is two parents up.
  if (icon.GetName() == kModeIcon) return Ref<DockMenu>(icon.GetParent().GetParent())->ToggleMode();
  for (const FixedApp& app : kFixedApps) {
    if (icon.GetName() == app.layer && FindHome(icon)) HomeOf(icon).ExecuteApplicationAt(app.appID, icon);
  }
}

// ---- The bus

void DockMenu::HandleHomeItemBeginDrag() {
  // Without a controller, or while it is in an edit mode, a drag leaves the bar as it is.
  if (controller_ && !IsEditing()) SetModeAsRecycleBin();
}

void DockMenu::HandleKeyDown(int key) {
  if (!Launcher::IsLeavingKey(Home(), key) || mode_ != DOCKMENU_MODE_LAUNCHER) return;
  // KEY_HOME closes the launcher even during editing. Another leaving key, such as BACK, is passed
  // over while the controller edits, and closes the launcher only when pressed outside edit mode.
  if (key == KEY_HOME || !IsEditing()) SetModeAsHome();
}

void DockMenu::HandleUpdateMissedBadge() {
  for (const FixedApp& app : kFixedApps) {
    if (app.hasBadge) HomeAppUtil::UpdateBadgeInformation(FindSubLayer(app.layer), app.appID);
  }
}

// ---- The recycle bin

void DockMenu::OnDragOver(const DragEventArgs& args) {
  // Outside the recycle bin mode a drag over the bar must change neither the background nor the
  // item's colour. The tint set here is undone by OnDragLeave or OnDragDrop.
  if (mode_ != DOCKMENU_MODE_RECYCLE_BIN) return;
  SetTexture(textures_.recycleBinOver);
  HomeAppUtil::ChangeColor(args.dragObject, HomeAppUtil::kRecycleTint);
}

void DockMenu::OnDragLeave(const DragEventArgs& args) {
  if (mode_ != DOCKMENU_MODE_RECYCLE_BIN) return;
  SetTexture(textures_.recycleBin);
  HomeAppUtil::RestoreColor(args.dragObject);
}

bool DockMenu::OnDragDrop(DragEventArgs& args) {
  if (mode_ != DOCKMENU_MODE_RECYCLE_BIN || !args.dragObject) return false;
  // Takes the tint off before the mode changes, because OnDragLeave does nothing once the bar has
  // left the recycle bin mode.
  HomeAppUtil::RestoreColor(args.dragObject);
  SetModeAsHome();
  // The bar deletes nothing itself; it reports the deletion through the arguments and accepts the
  // drop.
  args.operation = DropOperation::kDelete;
  return true;
}

}  // namespace orvanta
