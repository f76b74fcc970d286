#pragma once

#include <memory>

#include "engine/AnimationRef.h"
#include "home/HomeItem.h"
#include "home/HomeParts.h"

namespace orvanta {

// The quick menu of a long-pressed item: its icon, which opens it, its name and four buttons. The home shows
// and hides it.
class ShortcutMenu final : public IShortcutMenu {
 public:
  // What the host is asked for a caption by.
  enum Caption { QUICKMENU_ICON_CHANGE = 1, QUICKMENU_APP_INFO, QUICKMENU_APP_DELETE, QUICKMENU_ICON_DELETE };

  static void Register(Engine& engine);
  // The instance takes the page over from the one before it.
  static std::shared_ptr<ShortcutMenu> CreateInstance(const PageRef& page);

  explicit ShortcutMenu(const PageRef& page);

  void Popup(const LayerRef& deskItem) override;

 private:
  void Initialize() const;
  void UpdateButtons() const;
  static void OnButtonClick(const LayerRef& button);
  void Perform(const LayerRef& button, HomeItem item) const;
  void DeleteTarget() const;
  void Open(const HomeItem& item) const;

  PageRef page_;
  LayerRef iconDelLayer_, uninstallLayer_, appInfoLayer_, iconChangeLayer_, appIconLayer_, appNameLayer_;
  AnimationRef animPopup_;
  LayerRef targetDeskItem_;
};

}  // namespace orvanta
