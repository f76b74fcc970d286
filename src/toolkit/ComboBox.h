#pragma once

#include <string>
#include <string_view>

#include "framework/Widget.h"
#include "toolkit/RequiredSubLayer.h"

namespace orvanta {

// A field with the selected text, a drop button, and a list that unfolds below them. Its children are its
// items and nothing else.
class ComboBox : public Widget {
 public:
  static ClassRecord Record();

  std::string State = "NORMAL";
  float Width = 440;
  float Height = 60;
  std::string Items;
  std::string SelectedItem = "COMBOBOX";
  std::string ImageBody = "*/shared/widgets/images/combobox_body.png";
  std::string ImageButtonNormal = "*/shared/widgets/images/combobox_button_normal.png";
  std::string ImageButtonClick = "*/shared/widgets/images/combobox_button_press.png";
  Color ItemTextColor = {95, 95, 103};
  Color SelectedItemTextColor = {0, 0, 0};
  std::string ImageItemTop = "*/shared/widgets/images/combobox_item_sub.png";
  std::string ImageItemMiddle = "*/shared/widgets/images/combobox_item_sub.png";
  std::string ImageItemBottom = "*/shared/widgets/images/combobox_item_sub.png";
  std::string ImageItemSelect = "*/shared/widgets/images/combobox_item_sel.png";
  std::string MediaFormat = "Yamaha_MA3";
  std::string SoundPress = "*/shared/widgets/sounds/ComboBox_press.mmf";
  std::string SoundItemPress = "*/shared/widgets/sounds/ComboBox_itempress.mmf";
  std::string ImageNormal;
  std::string ImageClick;

  void OnCreate() override;

  // "NORMAL", "DROPDOWN" or "DISABLED".
  void SetState(std::string state);
  // One item a line. The new items are unmarked until SetSelectedItem.
  void SetItems(std::string items);
  const std::string& GetItems() const { return Items; }
  int GetItemCount() const { return GetLayerCount(); }
  // A text that no item has is shown all the same.
  void SetSelectedItem(std::string item);
  const std::string& GetSelectedItem() const { return SelectedItem; }
  LayerRef FindItemLayer(std::string_view text) const;

  void DropDownList();
  void CloseUpList();
  void UpdateTexture();
  void Arrange();

  void SetCallBackWidget(const LayerRef& widget) { CallBackWidget = widget; }
  const LayerRef& GetCallBackWidget() const { return CallBackWidget; }

 private:
  void OnPress();
  void OnKeyDown(int key);
  static void OnItemClick(const LayerRef& item);
  static void OnItemKeyDown(const LayerRef& item, int key);

  void Choose(const LayerRef& item);
  void ChooseByKey(const LayerRef& item);
  void AddItem(std::string text);
  void Unmark(const LayerRef& item) const;
  void ShowItems(bool visible) const;
  void ApplySize();
  LayerRef EditLayer() { return editLayer_.Of(*this); }
  LayerRef ButtonLayer() { return buttonLayer_.Of(*this); }

  RequiredSubLayer editLayer_{"EditLayer"};
  RequiredSubLayer buttonLayer_{"ButtonLayer"};
  LayerRef markedItem_;
  LayerRef lastFocusItem;
  LayerRef CallBackWidget;
};

// The item at a point of the box's frame, shown or not.
LayerRef ComboBox_HitTest(const LayerRef& box, float x, float y);
// The point is in the frame of the layer's parent; the edges count.
bool IsPointInLayer(const LayerRef& layer, float x, float y);

}  // namespace orvanta
