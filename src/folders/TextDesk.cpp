#include "folders/TextDesk.h"

#include <algorithm>

#include "desk/DeskController.h"
#include "folders/ExtItems.h"
#include "home/HomeAppUtil.h"
#include "home/Util.h"

namespace orvanta {
namespace {

constexpr char CUSTOM_VSPACE[] = "Custom";

TextDesk::Look ReadLook(const Call& call) {
  TextDesk::Look look;
  const int align = Util::ToInteger(call.Text("align"), look.align);
  look.align =
      static_cast<TextStyle::Align>(std::clamp<int>(align, TextStyle::ALIGN_NONE, TextStyle::ALIGN_CENTER));
  look.vspace = static_cast<float>(Util::ToNumber(call.Text("vspace")));
  look.customVSpace = call.Text("vspace") == CUSTOM_VSPACE;
  look.underlay.color = call.Get("underlayColor", look.underlay.color);
  look.underlay.transparency = call.Get("underlayTransparency", look.underlay.transparency);
  const std::string bounce = call.Text("canBounceOnScreenEnd");
  look.canBounceOnScreenEnd = Util::ToBoolean(bounce, Util::ToNumber(bounce, 1) != 0);
  return look;
}

bool IsHeld(const LayerRef& item) { return item == item.GetEngine().GetDraggingObject(); }

// The desk may bring a clock and a search bar in its own style.
std::string GetAlternateScene(const SceneRef& scene, const std::string& widgetID) {
  if (widgetID == WIDGET_ID_CLOCK) return scene.GetFolder() + "clock.qvf";
  return widgetID == WIDGET_ID_SEARCH ? scene.GetFolder() + "search.qvf" : "";
}

}  // namespace

void TextDesk::Register(Engine& engine) {
  RegisterTouchHandlers(engine);
  engine.GetRegistry().AddFunction("TextDesk.Create",
                                   [](Call& call) { Create(Util::GetOwnerPage(call.self), ReadLook(call)); });
}

void TextDesk::Create(const PageRef& page, const Look& look) {
  const LayerRef itemsLayer = page.FindLayer("ItemsLayer"), templatesLayer = page.FindLayer("IconTemplates");
  if (!itemsLayer) return page.Log("Error: ItemsLayer not found.");
  // Shown by itself, the scene shows its templates.
  HomeApplication* home = FindHome(page);
  if (!home) return;

  const auto desk = std::make_shared<TextDesk>(itemsLayer, look);
  itemsLayer.Attach<TextDesk>(desk);
  itemsLayer.Attach<IDropTarget>(desk);
  itemsLayer.Attach<IItemContainer>(desk);
  desk->BindItemsLayer();
  templatesLayer.SetVisible(false);
  if (auto* controller = home->deskController.As<DeskController>())
    controller->RegisterCurrentDeskDelegate(desk);
  desk->styles_ = TextStyle::CollectTemplates(templatesLayer, templatesLayer.GetHeight() / 2 - TOP_MARGIN);
  desk->LoadTextDesk();
}

Host& TextDesk::GetHost() const { return HostOf(itemsLayer_); }

// ---- Entries

void TextDesk::LoadTextDesk() {
  for (const HomeItem& item : ExtItems::Load(GetHost(), CONTAINER_TEXT_DESK)) CreateItemLayer(item);
  ArrangeItems();
}

// The new entry goes last, or among the others by the height of the position.
bool TextDesk::AddItem(int itemType, Text appID, std::optional<Vec2> position) {
  const LayerRef layer = CreateItemLayer({"", itemType, appID});
  if (!layer) return false;
  const std::optional<HomeItem> stored = ExtItems::Add(GetHost(), CONTAINER_TEXT_DESK, itemType, appID);
  if (!stored) {
    std::erase(items_, layer);
    layer.Delete();
    return false;
  }
  layer.Attach(*stored);
  if (position) {
    layer.SetPosition(position->x, position->y, 0);
    UpdateItemIndexes();
    UpdateItemStyles();
  }
  ArrangeItems();
  return true;
}

// Appends the entry to the list; nothing for one that cannot be shown.
LayerRef TextDesk::CreateItemLayer(const HomeItem& item) {
  LayerRef layer;
  if (item.refItemType == ITEM_EXT_WIDGET) {
    layer = CreateExtWidgetLayer(item);
  } else if (IsAppOrShortcut(item.refItemType)) {
    const std::string name = HomeAppUtil::GetAppName(GetHost(), item.refItemType, item.refItemAppID);
    layer = CreateAppIconLayer(item, {GetNextStyle(), name});
  }
  if (layer) items_.push_back(layer);
  return layer;
}

// Its text is written when the list is arranged, and its number known.
LayerRef TextDesk::CreateAppIconLayer(const HomeItem& item, Line line) const {
  if (styles_.empty()) {
    itemsLayer_.Log("Error: template not found.");
    return {};
  }
  const LayerRef layer = styles_[line.style].templateLayer.Duplicate();
  itemsLayer_.AddLayer(layer);
  layer.Attach(item);
  layer.Attach(std::move(line));
  BindItem(layer);
  return layer;
}

LayerRef TextDesk::CreateExtWidgetLayer(const HomeItem& item) const {
  const std::string& widgetID = item.refItemAppID;
  if (widgetID.empty()) {
    itemsLayer_.Log("Error: Invalid widget id.");
    return {};
  }
  const SceneRef scene = itemsLayer_.GetOwnerScene();
  const LayerRef layer = scene.CreateWidget("Inline", widgetID, itemsLayer_);
  layer.SetClipChild(false);
  if (!HomeAppUtil::LoadExtWidgetAlternate(layer, widgetID, GetAlternateScene(scene, widgetID))) {
    layer.Delete();
    return {};
  }
  layer.SetSelectable(true);
  layer.Attach(item);
  BindItem(layer);
  return layer;
}

void TextDesk::DeleteItem(const LayerRef& item) {
  RemoveItem(item);
  UpdateItemStyles();
  ArrangeItems();
}

// From the store and from the list, which keeps its gap. A scene widget's subscriptions end with its scene.
void TextDesk::RemoveItem(LayerRef item) {
  if (std::erase(items_, item) == 0) return itemsLayer_.Log("Error: Unknown item");
  GetHost().Android_DeleteExtItem(item.Find<HomeItem>()->refItemID);
  item.Delete();
}

// ---- Styles. The lines take them in turn, and scene widgets do not count.

std::size_t TextDesk::GetNextStyle() const {
  const auto lines = std::ranges::count_if(items_, [](const LayerRef& item) { return item.Find<Line>(); });
  return styles_.empty() ? 0 : lines % styles_.size();
}

// A line whose turn has changed is replaced by a copy of its new template; one in the hand, when it is put
// down, since deleting it would end the drag.
void TextDesk::UpdateItemStyles() {
  std::size_t turn = 0;
  for (LayerRef& item : items_) {
    const Line* line = item.Find<Line>();
    if (!line) continue;
    const std::size_t style = turn++ % styles_.size();
    if (line->style != style && !IsHeld(item)) item = ReformAppIconLayer(item, style);
  }
}

LayerRef TextDesk::ReformAppIconLayer(const LayerRef& item, std::size_t style) const {
  const LayerRef replacement = CreateAppIconLayer(*item.Find<HomeItem>(), {style, item.Find<Line>()->name});
  replacement.SetPosition(item.GetPosition());
  item.Delete();
  return replacement;
}

void TextDesk::UpdateIconText(const LayerRef& item, int number) const {
  const Line* line = item.Find<Line>();
  if (!line) return;
  const TextStyle& style = styles_[line->style];
  const std::string prefix = style.indexed ? std::to_string(number) + ". " : "";
  style.Write(item, prefix + line->name, itemsLayer_.GetWidth());
}

// ---- Layout

float TextDesk::GetAlignedX(const LayerRef& item, const TextStyle& style) const {
  const float slack = (itemsLayer_.GetWidth() - item.GetWidth()) / 2;
  switch (style.align == TextStyle::ALIGN_NONE ? look_.align : style.align) {
    case TextStyle::ALIGN_LEFT:
      return -slack;
    case TextStyle::ALIGN_RIGHT:
      return slack;
    case TextStyle::ALIGN_NONE:
      return style.templateLayer.GetPosition().x;
    default:
      return 0;
  }
}

// Sets the lines from the top down. Each is written anew, so that its number follows the order shown.
void TextDesk::ArrangeItems() {
  float cursor = itemsLayer_.GetHeight() / 2 - TOP_MARGIN;
  int number = 0;
  for (const LayerRef& item : items_) {
    UpdateIconText(item, ++number);
    const Line* line = item.Find<Line>();
    const TextStyle style = line ? styles_[line->style] : TextStyle();
    if (look_.customVSpace) cursor -= style.vspace;
    item.SetPosition(GetAlignedX(item, style), cursor - item.GetHeight() / 2, 0);
    cursor -= item.GetHeight() + look_.vspace;
  }
}

// Takes the order from the heights at which the entries stand, and stores it.
void TextDesk::UpdateItemIndexes() {
  HomeAppUtil::SortLayersByYPos(items_);
  ExtItems::UpdateIndexes(GetHost(), items_);
}

// Gaps are not counted.
float TextDesk::GetItemsHeight() const {
  float height = TOP_MARGIN;
  for (const LayerRef& item : items_) height += item.GetHeight();
  return height;
}

bool TextDesk::HasRoomFor(float height) const { return GetItemsHeight() + height <= itemsLayer_.GetHeight(); }

bool TextDesk::CanAddNewIcon() const {
  return !styles_.empty() && HasRoomFor(styles_[GetNextStyle()].templateLayer.GetHeight());
}

}  // namespace orvanta
