#include "framework/Widget.h"

#include <algorithm>
#include <utility>

#include "framework/ClassRecord.h"

namespace orvanta {
namespace {

Describe<Widget> DescribePlain(std::string name) {
  Describe<Widget> record(std::move(name));
  record.On(ON_RECALC_LAYOUT, &Widget::DelegateRecalcLayout)
      .Ignores(kClickMessages)
      .Ignores(kTouchMessages)
      .Ignores(kDragDropMessages)
      .Ignores(kLifeMessages)
      .Ignores(kFocusMessages)
      .Ignores({ON_TIMER, ON_FLICKER, ON_ANIMATION_START, ON_ANIMATION_END})
      .Unhandled({ON_UPDATE});
  return record;
}

// The authoring tool's help: every operation that a widget answers, with its parameters. The calls go to the
// layer handle and the entrance, whose declarations are the real list; this one is text.
constexpr std::pair<const char*, const char*> kOperations[] = {
    {"GetName", ""},
    {"SetName", "name"},
    {"GetId", ""},
    {"GetObjectType", ""},
    {"GetSelf", ""},
    {"GetIndex", ""},
    {"SetIndex", "index"},
    {"GetParent", ""},
    {"FindParentLayer", "name"},
    {"FindParentWidget", ""},
    {"GetOwnerScene", ""},
    {"GetOwnerPage", ""},
    {"AddLayer", "layer"},
    {"InsertLayer", "layer, before"},
    {"RemoveLayer", "layer"},
    {"RemoveLayerAll", ""},
    {"DeleteLayer", "layer"},
    {"DeleteLayerAll", ""},
    {"FindLayer", "name"},
    {"GetLayer", "index"},
    {"GetLayerCount", ""},
    {"GetLayerIndex", "layer"},
    {"GetWidget", "index"},
    {"GetWidgetType", "index"},
    {"AddSubLayer", "layer"},
    {"FindSubLayer", "name"},
    {"GetSubLayer", "index"},
    {"GetSubLayerCount", ""},
    {"RemoveSubLayerAll", ""},
    {"FindNode", "name"},
    {"RemoveNode", "node"},
    {"RemoveNodeAll", ""},
    {"DeleteNode", "node"},
    {"DeleteNodeAll", ""},
    {"SetPosition", "x, y, z"},
    {"GetPosition", ""},
    {"SetRotation", "x, y, z"},
    {"GetRotation", ""},
    {"SetScale", "x, y, z"},
    {"GetScale", ""},
    {"GetWidth", ""},
    {"SetWidth", "w"},
    {"GetHeight", ""},
    {"SetHeight", "h"},
    {"SetSize", "w, h"},
    {"SetRoundX", "x"},
    {"SetRoundY", "y"},
    {"GetBBoxSize", "includeChildren"},
    {"GetVisible", ""},
    {"SetVisible", "visible"},
    {"SetFill", "fill"},
    {"SetEnable", "enable"},
    {"GetSelectable", ""},
    {"SetSelectable", "on"},
    {"SetSelect", "selected"},
    {"IsSelected", ""},
    {"GetSelectOffsetX", ""},
    {"GetSelectOffsetY", ""},
    {"SetSelectOffsetX", "x"},
    {"SetSelectOffsetY", "y"},
    {"GetGroup", ""},
    {"SetGroup", "group"},
    {"GetFBOpt", ""},
    {"SetFBOpt", "on"},
    {"Update", ""},
    {"CopyProperties", "source"},
    {"SetColor", "r, g, b"},
    {"GetColor", ""},
    {"SetTransparent", "transparency"},
    {"GetTransparency", ""},
    {"GetInheritance", ""},
    {"SetInheritance", "flags"},
    {"SetTransparentRecursive", "transparency"},
    {"SetVisibleRecursive", "on"},
    {"SetEnableRecursive", "on"},
    {"SetDepthRecursive", ""},
    {"SetDepth", "on"},
    {"GetDepth", ""},
    {"SetText", "text"},
    {"GetText", ""},
    {"SetFontName", "name"},
    {"GetFontName", ""},
    {"SetFontSize", "size"},
    {"GetFontSize", ""},
    {"GetFont", ""},
    {"SetTextColor", "r, g, b"},
    {"GetTextColor", ""},
    {"GetTextColorRef", ""},
    {"SetTextOffsetX", "x"},
    {"SetTextOffsetY", "y"},
    {"GetTextOffsetX", ""},
    {"GetTextOffsetY", ""},
    {"SetTextWidth", "w"},
    {"SetTextHeight", "h"},
    {"SetTextHAlign", "align"},
    {"SetTextVAlign", "align"},
    {"SetTextDAlign", "align"},
    {"GetTextHAlign", ""},
    {"GetTextVAlign", ""},
    {"GetTextDAlign", ""},
    {"SetTextHAlignName", "name"},
    {"SetTextVAlignName", "name"},
    {"SetTextDAlignName", "name"},
    {"SetTextVSpace", "space"},
    {"GetTextVSpace", ""},
    {"SetTextReadOnly", "readOnly"},
    {"GetTextReadOnly", ""},
    {"SetTextShadow", "on"},
    {"SetTextShadowOffsetX", "x"},
    {"SetTextShadowOffsetY", "y"},
    {"SetTextShadowColor", "r, g, b"},
    {"GetTextMultiline", ""},
    {"SetTextMultiline", "on"},
    {"GetCaretPos", ""},
    {"SetCaretPos", "position"},
    {"GetLinesHeight", ""},
    {"GetLinesWidth", ""},
    {"GetTextSize", ""},
    {"SetTexture", "texture"},
    {"ClearTexture", ""},
    {"GetTexture", ""},
    {"DeleteTexture", ""},
    {"SetTextureFileName", "name"},
    {"GetTextureFileName", ""},
    {"GetTextureWidth", ""},
    {"GetTextureHeight", ""},
    {"GetTextureTileS", ""},
    {"GetTextureTileT", ""},
    {"SetTextureTile", "s, t"},
    {"SetTextureFlip", "flip"},
    {"SetTextureState", "state"},
    {"SetLayoutName", "name"},
    {"GetLayoutName", ""},
    {"GetLayout", ""},
    {"SetLayoutType", "className, rows, columns, cellWidth, cellHeight"},
    {"InitOriginLayout", "on"},
    {"RecalcLayout", ""},
    {"DelegateRecalcLayout", ""},
    {"SetTimer", "id, milliseconds"},
    {"KillTimer", "id"},
    {"SetFocus", "focus"},
    {"GetFocus", ""},
    {"GetEventHandler", "id"},
    {"SetEventHandler", "id, handler"},
    {"SetInlineURL", "url"},
    {"GetInlineURL", ""},
    {"SetInlinePage", "page"},
    {"GetInlinePage", ""},
    {"GetInlineCurrentPage", ""},
    {"DeleteInline", ""},
    {"GetMovement", ""},
    {"SetMovement", "on"},
    {"GetMovementStatus", ""},
    {"SetMovementStatus", "status"},
    {"GetMovementVelocity", ""},
    {"GetMoveByChild", ""},
    {"SetMoveByChild", "on"},
    {"GetConstraints", ""},
    {"ClearConstraints", ""},
    {"AddConstraintsByName", "selfAnchor, target, targetAnchor, offset"},
    {"UpdateConstraints", "frameTime"},
    {"GetCanDrag", ""},
    {"SetCanDrag", "on"},
    {"GetCanDrop", ""},
    {"SetCanDrop", "on"},
    {"SetClipChild", "clip"},
    {"GetClipRender", ""},
    {"SetClipRender", "on"},
    {"SetClipOffset", "top, bottom"},
    {"GetClipOffsetTop", ""},
    {"SetClipOffsetTop", "top"},
    {"GetClipOffsetBottom", ""},
    {"SetClipOffsetBottom", "bottom"},
    {"OnPropertyUpdate", "name"},
    {"OnUpdate", "frameTime"},
    {"AnimateEntrance", "kind"},
    {"StopEntrance", ""},
    {"IsActiveEntrance", ""},
    {"GatherVisibleItems", ""},
    {"GetFirstVisibleItem", ""},
};

}  // namespace

ClassRecord Widget::Record() {
  Describe<Widget> record = DescribePlain("Widget");
  for (const auto& [name, parameters] : kOperations) record.Method(name, parameters);
  return record;
}
// Its own operations only; the rest it answers as any widget does.
ClassRecord Widget::LayerRecord() {
  return DescribePlain("Layer").Method("OnCreate").Method("OnPropertyUpdate", "name").LayerHandleMethods();
}

void Widget::OnWidthSet(float width) {
  if (record_->width) record_->width(*this) = width;
}

void Widget::OnHeightSet(float height) {
  if (record_->height) record_->height(*this) = height;
}

void Widget::OnPropertyUpdate(std::string_view name) {
  const ClassRecord::Property* property = record_->FindProperty(name);
  if (property && property->apply) property->apply(*this);
}

void Widget::OnDisplayUpdate(float sx, float sy) {
  for (const auto& scale : record_->scalings) scale(*this, sx, sy);
}

bool Widget::HasProperty(std::string_view name) const { return record_->FindProperty(name) != nullptr; }

Widget::Stored Widget::StoreProperty(std::string_view name, std::string_view text) {
  const ClassRecord::Property* property = record_->FindProperty(name);
  if (!property) return Stored::kNoSuchProperty;
  if (property->store) return property->store(*this, text) ? Stored::kYes : Stored::kBadValue;
  if (property->accepts && !property->accepts(text)) return Stored::kBadValue;
  std::erase_if(fields_, [name](const auto& field) { return field.first == name; });
  fields_.emplace_back(name, text);
  return Stored::kYes;
}

bool Widget::SetProperty(std::string_view name, std::string_view text) {
  if (StoreProperty(name, text) != Stored::kYes) return false;
  OnPropertyUpdate(name);
  return true;
}

std::string Widget::GetProperty(std::string_view name) const {
  const ClassRecord::Property* property = record_->FindProperty(name);
  if (!property) return "";
  if (property->read) return property->read(*this);
  const auto field =
      std::find_if(fields_.begin(), fields_.end(), [name](const auto& f) { return f.first == name; });
  return field == fields_.end() ? property->defaultText : field->second;
}

int Widget::GetPropertyCount() const { return record_->properties.size(); }
int Widget::GetMethodCount() const { return record_->methods.size(); }

std::string Widget::GetPropertyAt(int index) const {
  return index >= 0 && index < GetPropertyCount() ? record_->properties[index].name : "";
}

std::string Widget::GetMethodAt(int index) const {
  return index >= 0 && index < GetMethodCount() ? record_->methods[index].name : "";
}

}  // namespace orvanta
