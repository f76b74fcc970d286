#include "folders/ShortcutMenu.h"

#include "desk/Desk.h"
#include "folders/IItemContainer.h"
#include "home/HomeAppUtil.h"
#include "home/HomeWidget.h"

namespace orvanta {
namespace {

constexpr Color kEnabledColor{255, 255, 255};
constexpr Color kDisabledColor{128, 128, 128};
constexpr Color kPressedColor{226, 16, 16};

constexpr char kButtonPress[] = "ShortcutMenu_Button_Press";
constexpr char kButtonRelease[] = "ShortcutMenu_Button_Release";
constexpr char kButtonClick[] = "ShortcutMenu_Button_Click";
constexpr char kBackgroundPress[] = "ShortcutMenu_Background_Press";
constexpr char kDummyHandler[] = "ShortcutMenu_Dummy_Handler";

// Attached to the four buttons. The item's icon has no pressed look.
struct ButtonImages {
  std::string normalImage, pressedImage;
};

void BindButton(const LayerRef& button) {
  button.SetEventHandler(ON_PRESS, kButtonPress);
  button.SetEventHandler(ON_RELEASE, kButtonRelease);
  button.SetEventHandler(ON_CLICK, kButtonClick);
}

void SetupButton(const LayerRef& button, ShortcutMenu::Caption captionID, const std::string& image) {
  if (!button) return;
  BindButton(button);
  button.Attach(ButtonImages{"shortcutmenu/" + image + "_non.png", "shortcutmenu/" + image + "_press.png"});
  button.FindLayer("caption").SetText(HostOf(button).Agent_GetQuickMenuTitle(captionID));
}

void ShowPressed(const LayerRef& button, bool pressed) {
  const ButtonImages* images = button.Find<ButtonImages>();
  if (!images) return;
  button.FindLayer("icon").SetTextureFileName(pressed ? images->pressedImage : images->normalImage);
  button.FindLayer("caption").SetTextColor(pressed ? kPressedColor : kEnabledColor);
}

void SetButtonEnable(const LayerRef& button, bool enable) {
  const Color color = enable ? kEnabledColor : kDisabledColor;
  button.SetSelectable(enable);
  button.FindLayer("icon").SetColor(color);
  button.FindLayer("caption").SetTextColor(color);
}

}  // namespace

void ShortcutMenu::Register(Engine& engine) {
  engine.Ensure<PopupFactories>().shortcutMenu = &ShortcutMenu::CreateInstance;

  RegisterHandler(engine, kButtonPress, [](const LayerRef& button) { ShowPressed(button, true); });
  RegisterHandler(engine, kButtonRelease, [](const LayerRef& button) {
    if (button.GetEngine().GetCurrentEvent().releaseKind == kReleaseOrdinary) ShowPressed(button, false);
  });
  RegisterHandler(engine, kButtonClick, &ShortcutMenu::OnButtonClick);
  RegisterHandler(engine, kBackgroundPress, [](const LayerRef& back) { HomeOf(back).CloseShortcutMenu(); });
  RegisterEmptyHandler(engine, kDummyHandler);
}

std::shared_ptr<ShortcutMenu> ShortcutMenu::CreateInstance(const PageRef& page) {
  auto menu = std::make_shared<ShortcutMenu>(page);
  page.Attach<ShortcutMenu>(menu).Initialize();
  return menu;
}

ShortcutMenu::ShortcutMenu(const PageRef& page)
    : page_(page),
      iconDelLayer_(page.FindLayer("edit_delete")),
      uninstallLayer_(page.FindLayer("edit_uninstall")),
      appInfoLayer_(page.FindLayer("edit_info")),
      iconChangeLayer_(page.FindLayer("edit_change")),
      appIconLayer_(page.FindLayer("app_icon")),
      appNameLayer_(page.FindLayer("app_name")),
      animPopup_(page.FindAnimation("popup")) {}

void ShortcutMenu::Initialize() const {
  SetupButton(iconDelLayer_, QUICKMENU_ICON_DELETE, "icon_edit_reset");
  SetupButton(uninstallLayer_, QUICKMENU_APP_DELETE, "icon_edit_del");
  SetupButton(appInfoLayer_, QUICKMENU_APP_INFO, "icon_edit_info");
  SetupButton(iconChangeLayer_, QUICKMENU_ICON_CHANGE, "icon_edit_change");
  BindButton(appIconLayer_);

  const LayerRef back = page_.FindLayer("back");
  back.SetEventHandler(ON_PRESS, kBackgroundPress, kStopsHere);
  for (const MessageId id : {ON_RELEASE, ON_CLICK, ON_LONG_PRESS, ON_DRAG, ON_FLICK})
    back.SetEventHandler(id, kDummyHandler, kStopsHere);
}

void ShortcutMenu::Popup(const LayerRef& deskItem) {
  targetDeskItem_ = deskItem;
  UpdateButtons();
  animPopup_.Play();
}

void ShortcutMenu::UpdateButtons() const {
  const HomeItem* item = targetDeskItem_.Find<HomeItem>();
  if (!item) return page_.Log("Error: target desk item not specified.");
  Host& host = HostOf(page_);
  const int type = item->refItemType;
  const std::string& appID = item->refItemAppID;
  appIconLayer_.SetTextureFileName(HomeAppUtil::GetIconPath(host, type, appID));
  appNameLayer_.SetText(HomeAppUtil::GetAppName(host, type, appID));

  const bool isFolder = type == ITEM_FOLDER;
  SetButtonEnable(iconDelLayer_, true);
  SetButtonEnable(uninstallLayer_, !isFolder && host.Android_IsUninstallablePackage(appID));
  SetButtonEnable(appInfoLayer_, type == ITEM_SHORTCUT ? host.Android_IsInstalledPackage(appID) : !isFolder);
  SetButtonEnable(iconChangeLayer_, true);
}

void ShortcutMenu::OnButtonClick(const LayerRef& button) {
  const ShortcutMenu* menu = button.GetOwnerPage().Find<ShortcutMenu>();
  // The item may have gone while the menu was open, as when its app was removed.
  const HomeItem* item = menu ? menu->targetDeskItem_.Find<HomeItem>() : nullptr;
  if (item) menu->Perform(button, *item);
  HomeOf(button).CloseShortcutMenu();
}

void ShortcutMenu::Perform(const LayerRef& button, HomeItem item) const {
  Host& host = HostOf(page_);
  if (button == iconDelLayer_) return DeleteTarget();
  if (button == uninstallLayer_) return host.Android_UninstallPackage(item.refItemAppID);
  if (button == appInfoLayer_) return host.Android_DetailPackage(item.refItemAppID);
  if (button == iconChangeLayer_) return host.Agent_ShowIconSetting(item.refItemAppID);
  Open(item);
}

void ShortcutMenu::DeleteTarget() const {
  if (Desk* desk = targetDeskItem_.GetParent().As<Desk>())
    return desk->DeleteDeskItem(targetDeskItem_, false);
  if (IItemContainer* container = FindItemContainer(targetDeskItem_)) container->DeleteItem(targetDeskItem_);
}

void ShortcutMenu::Open(const HomeItem& item) const {
  HomeApplication& home = HomeOf(page_);
  if (item.refItemType == ITEM_FOLDER) return home.OpenFolder(item.refItemAppID);
  if (item.refItemType == ITEM_LIVE_FOLDER) return home.host.Android_OpenFolder(item.refItemAppID);
  home.ExecuteApplicationAt(item.refItemAppID, appIconLayer_);
}

}  // namespace orvanta
