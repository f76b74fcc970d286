#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "desk/IDeskDelegate.h"
#include "engine/SceneRef.h"
#include "folders/IItemContainer.h"
#include "folders/TextStyle.h"
#include "home/DragSource.h"

namespace orvanta {

class Host;

// A desk that shows its apps, shortcuts and scene widgets as lines of text, in the styles of its scene's
// templates, one after another. The scene makes it with a call of "TextDesk.Create"; its "ItemsLayer" and the
// desk controller keep it.
class TextDesk final : public IDeskDelegate, public IDropTarget, public IItemContainer {
 public:
  static constexpr const char* CONTAINER_TEXT_DESK = kTextDeskContainer;
  // From the top edge of the items layer to the first line.
  static constexpr float TOP_MARGIN = 80;

  struct Look {
    TextStyle::Align align = TextStyle::ALIGN_LEFT;
    // A gap after every line or, instead, its template's own gap before it.
    float vspace = 0;
    bool customVSpace = false;
    UnderlayInfo underlay{true, {0, 0, 0}, 128};
    bool canBounceOnScreenEnd = true;
  };

  static void Register(Engine& engine);
  static void Create(const PageRef& page, const Look& look);

  TextDesk(const LayerRef& itemsLayer, const Look& look) : itemsLayer_(itemsLayer), look_(look) {}

  // ---- IItemContainer
  void DeleteItem(const LayerRef& item) override;

  // ---- IDropTarget (TextDeskTouch.cpp)
  bool OnDragDrop(DragEventArgs& args) override;

  // ---- IDeskDelegate (TextDeskEvents.cpp). There is one text desk, so its entries go by no desk number.
  void InitializeDesk(int /*deskIndex*/) override {}
  std::optional<UnderlayInfo> GetUnderlayInfo() override { return look_.underlay; }
  bool CanBounce() override { return look_.canBounceOnScreenEnd; }
  bool ExistsOrvantaWidget(Text widgetID, const LayerRef& except) override;
  bool HandleFolderCreated(int folderKind, Text newFolderID, Vec2 pos) override;
  bool HandleShortcutCreated(Text newShortcutID, Vec2 pos) override;
  void HandleOrvantaWidgetCreated(Text widgetID, Vec2 pos) override;
  void HandleCreateWidget(Text widgetID, Text itemID, Vec2 pos) override;
  void HandleSettingChanged(int signal) override;
  void HandlePackageRemoved(IDs appIDs) override { RemoveItemsOf(appIDs); }
  void HandlePackageChanged(const std::vector<PackageRecord>& records) override;
  void HandleShortcutRemoved(IDs shortcutIDs) override { RemoveItemsOf(shortcutIDs); }
  void HandleDeskItemDeletedByAgent(Text appID) override { RemoveItemsOf({appID}); }

 private:
  static constexpr char kToastNoFolders[] = "toast_cannot_add_folder";
  static constexpr char kToastNoWidgets[] = "toast_cannot_add_widget";
  static constexpr char kToastNoRoom[] = "toast_out_of_space";

  // Attached to the entry of an app or shortcut, beside its HomeItem. A scene widget has none.
  struct Line {
    // Its place in `styles_`.
    std::size_t style = 0;
    std::string name;
  };

  Host& GetHost() const;

  // Entries and their layout (TextDesk.cpp)
  void LoadTextDesk();
  bool AddItem(int itemType, Text appID, std::optional<Vec2> position = {});
  LayerRef CreateItemLayer(const HomeItem& item);
  LayerRef CreateAppIconLayer(const HomeItem& item, Line line) const;
  LayerRef CreateExtWidgetLayer(const HomeItem& item) const;
  void RemoveItem(LayerRef item);
  std::size_t GetNextStyle() const;
  void UpdateItemStyles();
  LayerRef ReformAppIconLayer(const LayerRef& item, std::size_t style) const;
  void UpdateIconText(const LayerRef& item, int number) const;
  float GetAlignedX(const LayerRef& item, const TextStyle& style) const;
  void ArrangeItems();
  void UpdateItemIndexes();
  float GetItemsHeight() const;
  bool HasRoomFor(float height) const;
  bool CanAddNewIcon() const;

  // TextDeskTouch.cpp
  static void RegisterTouchHandlers(Engine& engine);
  void BindItemsLayer() const;
  static void BindItem(const LayerRef& item);
  void HandleDDropStart(const LayerRef& item, const LayerRef& target, float x, float y);
  void HandleDDropOver(const LayerRef& item, const LayerRef& target, float x, float y);
  void HandleDDropEnd(const LayerRef& item, const LayerRef& target, float x, float y);
  bool CanAcceptItem(const LayerRef& item, int itemType) const;
  // Shows the toast and answers false.
  bool Refuse(const char* toast) const;

  // TextDeskEvents.cpp
  void RemoveItemsOf(IDs appIDs);

  LayerRef itemsLayer_;
  Look look_;
  std::vector<TextStyle> styles_;
  // The entries, from the top. Each is a HomeItem.
  std::vector<LayerRef> items_;
  DragSource drag_;
};

}  // namespace orvanta
