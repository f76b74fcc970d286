#pragma once

#include <memory>
#include <string>
#include <vector>

#include "home/DragSource.h"
#include "home/HomeParts.h"
#include "toolkit/ListForm.h"

namespace orvanta {

// The pop-up that shows a folder of the host's store: its name over a scrolling grid of its items. An item
// starts on a tap and is dragged out on a long press.
class Folder final : public IFolder {
 public:
  static void Register(Engine& engine);
  // The instance takes the page over from the one before it.
  static std::shared_ptr<Folder> CreateInstance(const PageRef& folderPage);

  explicit Folder(const PageRef& folderPage);

  void OpenFolder(const std::string& folderID) override;
  void CloseFolder();
  // Closes the pop-up, and asks the host to rename the folder that it showed.
  void EditFolderName();

 private:
  bool CheckPage() const;
  void BindHandlers() const;
  void UpdateCaption() const;

  void SetupItemsListForm();
  void ArrangeItemsListForm() const;
  void AddItemLayer(const std::string& itemID) const;
  void ApplyThemeSettings();

  void HandleSettingChanged(int signal);
  void RemoveItemLayers(const std::vector<std::string>& appIDs);
  void HandleKeyDown(int key);

  void OnTitleBarLongPress();
  static void OnItemClick(const LayerRef& item);
  static void OnItemLongPress(const LayerRef& item, float x, float y);
  void OnDDropOver(const LayerRef& item, const LayerRef& target, float x, float y);
  void OnDDropEnd(const LayerRef& item, const LayerRef& target, float x, float y);

  PageRef folderPage_;
  LayerRef folderLayer_, captionLabel_, titlebarLayer_, appIconTemplate_;
  Ref<ListForm> itemsListForm_;
  std::string currentFolderID_;
  DragSource drag_;
};

}  // namespace orvanta
