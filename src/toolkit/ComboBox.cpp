#include "toolkit/ComboBox.h"

#include "framework/ClassRecord.h"
#include "framework/ClickSounds.h"
#include "home/Util.h"

namespace orvanta {
namespace {

// How far the first item reaches over the box's lower edge.
constexpr float kListOverlap = 3;
constexpr float kFieldTextOffsetY = 2;
constexpr char kItemClickHandler[] = "ComboBox_ItemLayer_Click";
constexpr char kItemKeyHandler[] = "ComboBox_SubItem_OnKeyDown";

}  // namespace

ClassRecord ComboBox::Record() {
  return Describe<ComboBox>("ComboBox")
      .Property("State", &ComboBox::State, &ComboBox::SetState)
      .Property("Width", &ComboBox::Width, &ComboBox::ApplySize)
      .Property("Height", &ComboBox::Height, &ComboBox::ApplySize)
      .Scales(&ComboBox::Width, &ComboBox::Height)
      .Property("Items", &ComboBox::Items, &ComboBox::SetItems)
      .Property("SelectedItem", &ComboBox::SelectedItem, &ComboBox::SetSelectedItem)
      .Property("ImageBody", &ComboBox::ImageBody,
                [](ComboBox& box) { box.EditLayer().SetTextureFileName(box.ImageBody); })
      .Property("ImageButtonNormal", &ComboBox::ImageButtonNormal,
                [](ComboBox& box) { box.ButtonLayer().SetTextureFileName(box.ImageButtonNormal); })
      .Property("ImageButtonClick", &ComboBox::ImageButtonClick)
      .Property("ItemTextColor", &ComboBox::ItemTextColor)
      .Property("SelectedItemTextColor", &ComboBox::SelectedItemTextColor)
      .Property("ImageItemTop", &ComboBox::ImageItemTop)
      .Property("ImageItemMiddle", &ComboBox::ImageItemMiddle)
      .Property("ImageItemBottom", &ComboBox::ImageItemBottom)
      .Property("ImageItemSelect", &ComboBox::ImageItemSelect)
      .Property("MediaFormat", &ComboBox::MediaFormat)
      .Property("SoundPress", &ComboBox::SoundPress)
      .Property("SoundItemPress", &ComboBox::SoundItemPress)
      .Property("ImageNormal", &ComboBox::ImageNormal, &ComboBox::UpdateTexture)
      .Property("ImageClick", &ComboBox::ImageClick, &ComboBox::UpdateTexture)
      .Method("SetState", "state")
      .Method("GetSelectedItem")
      .Method("SetSelectedItem", "item")
      .Method("GetItemCount")
      .Method("GetItems")
      .Method("SetItems", "items")
      .Method("DropDownList")
      .Method("CloseUpList")
      .Focusable()
      .Ignores(kLifeMessages)
      .Ignores(kFocusMessages)
      .Ignores({ON_RELEASE, ON_CHANGE, ON_CLOSE, ON_ENTER, ON_ITEM_ROLL_OUT, ON_ITEM_ROLL_OVER,
                ON_SELECTION_CHANGE, ON_SCROLL, ON_DBL_CLICK, ON_LONG_CLICK, ON_LONG_PRESS, ON_TIMER})
      .Unhandled({ON_UPDATE})
      .On(ON_PRESS, &ComboBox::OnPress)
      .On(ON_KEY_DOWN, &ComboBox::OnKeyDown)
      .Handler(kItemClickHandler, &ComboBox::OnItemClick)
      .Handler(kItemKeyHandler, &ComboBox::OnItemKeyDown);
}

void ComboBox::OnCreate() {
  ApplySize();
  SetItems(Items);
  SetSelectedItem(SelectedItem);
  SetState(State);
  EditLayer().SetFontSize(GetFontSize());
  EditLayer().SetFontName(GetFontName());
  EditLayer().SetTextOffsetY(kFieldTextOffsetY);
  SetFill(false);
  SetText("");
}

void ComboBox::ApplySize() {
  SetSize(Width, Height);
  Arrange();
}

void ComboBox::Arrange() {
  const auto [width, height] = GetSize();
  ButtonLayer().SetSize(height, height);
  ButtonLayer().SetPosition(width / 2 - height / 2, 0, 0);
  EditLayer().SetSize(width - height, height);
  EditLayer().SetPosition(-height / 2, 0, 0);
}

void ComboBox::SetState(std::string state) {
  State = std::move(state);
  if (State == "DROPDOWN") {
    DropDownList();
    SetSelectable(true);
  } else if (State == "NORMAL") {
    CloseUpList();
    SetSelectable(true);
  } else if (State == "DISABLED") {
    ShowItems(false);
    SetSelectable(false);
  }
  UpdateTexture();
}

void ComboBox::UpdateTexture() {
  const std::string wanted = State == "DROPDOWN" ? ImageClick : State == "NORMAL" ? ImageNormal : "";
  if (wanted != GetTextureFileName()) SetTextureFileName(wanted);
}

void ComboBox::DropDownList() {
  State = "DROPDOWN";
  ShowItems(true);
  ButtonLayer().SetTextureFileName(ImageButtonClick);
}

void ComboBox::CloseUpList() {
  State = "NORMAL";
  ShowItems(false);
  ButtonLayer().SetTextureFileName(ImageButtonNormal);
}

void ComboBox::ShowItems(bool visible) const {
  for (const LayerRef& item : GetLayers()) item.SetVisible(visible);
}

void ComboBox::SetItems(std::string items) {
  Items = std::move(items);
  EditLayer().SetTextureFileName(ImageBody);
  if (IsDesignTime()) return;

  DeleteLayerAll();
  for (std::string& line : Util::SplitString(Items, "\n")) AddItem(std::move(line));
  GetLayer(GetItemCount() - 1).SetTextureFileName(ImageItemBottom);
}

void ComboBox::AddItem(std::string text) {
  const int number = GetItemCount() + 1;
  const LayerRef item = GetOwnerScene().CreateLayer(Format("value_%03d", number));
  item.CopyProperties(*this);
  AddLayer(item);
  // As a child it already turns and scales with the box.
  item.SetRotation({});
  item.SetScale(1, 1, 1);
  item.SetTextureFileName(number == 1 ? ImageItemTop : ImageItemMiddle);
  item.SetVisible(false);
  item.SetFill(true);
  item.SetSize(EditLayer().GetWidth(), Height);
  item.SetPosition(EditLayer().GetPosition().x, kListOverlap - Height * static_cast<float>(number), 0);
  item.SetText(std::move(text));
  item.SetTextHAlign(kAlignCenter);
  item.SetTextColor(ItemTextColor);
  item.SetSelectable(true);
  item.SetFocusGroup(GetFocusGroup());
  item.SetFocusable(true);
  // The box would take an item's press or OK key for its own, and close or reopen the list.
  item.SetEventFlag(ON_PRESS, kStopsHere);
  item.SetEventHandler(ON_CLICK, kItemClickHandler, kStopsHere);
  item.SetEventHandler(ON_KEY_DOWN, kItemKeyHandler, kStopsHere);
}

void ComboBox::SetSelectedItem(std::string item) {
  Unmark(markedItem_);
  SelectedItem = std::move(item);
  EditLayer().SetText(SelectedItem);
  markedItem_ = FindItemLayer(SelectedItem);
  markedItem_.SetTextColor(SelectedItemTextColor);
  markedItem_.SetTextureFileName(ImageItemSelect);
}

void ComboBox::Unmark(const LayerRef& item) const {
  const int number = GetLayerIndex(item) + 1;
  item.SetTextColor(ItemTextColor);
  item.SetTextureFileName(number == 1                ? ImageItemTop
                          : number == GetItemCount() ? ImageItemBottom
                                                     : ImageItemMiddle);
}

LayerRef ComboBox::FindItemLayer(std::string_view text) const {
  for (const LayerRef& item : GetLayers()) {
    if (item.GetText() == text) return item;
  }
  return {};
}

LayerRef ComboBox_HitTest(const LayerRef& box, float x, float y) {
  for (const LayerRef& item : box.GetLayers()) {
    if (item.GetName().starts_with("value_") && IsPointInLayer(item, x, y)) return item;
  }
  return {};
}

bool IsPointInLayer(const LayerRef& layer, float x, float y) {
  return Box::Around(layer.GetPosition().xy(), layer.GetSize()).Contains({x, y});
}

void ComboBox::OnPress() {
  if (State == "DROPDOWN") {
    CloseUpList();
  } else if (State == "NORMAL") {
    DropDownList();
  }
  EffectCall(*this, MediaFormat, SoundPress);
}

void ComboBox::OnKeyDown(int key) {
  const bool ok = key == KeyDown_Ok;
  if (key == KeyDown_Cancle || (ok && State == "DROPDOWN" && GetEngine().GetEventLock())) {
    CloseUpList();
  } else if (ok && State == "NORMAL") {
    DropDownList();
    if (lastFocusItem) GetEngine().Highlight(lastFocusItem);
  }
}

void ComboBox::OnItemClick(const LayerRef& item) {
  if (ComboBox* box = item.GetParent().As<ComboBox>()) box->Choose(item);
}

void ComboBox::OnItemKeyDown(const LayerRef& item, int key) {
  ComboBox* box = item.GetParent().As<ComboBox>();
  if (!box || key != KeyDown_Ok) return;
  if (box->State == "DROPDOWN") box->ChooseByKey(item);
  EffectCall(*box, box->MediaFormat, box->SoundItemPress);
}

// The item hides with the list, so the focus returns to the box.
void ComboBox::Choose(const LayerRef& item) {
  SetSelectedItem(item.GetText());
  CloseUpList();
  SetFocus(true);
}

void ComboBox::ChooseByKey(const LayerRef& item) {
  Choose(item);
  SendEvent(*this, ON_SELECTION_CHANGE, item);
  lastFocusItem = item;
  if (!GetParent()) GetEngine().ResetHighlight();
}

}  // namespace orvanta
