#include "framework/Widget.h"

#include <algorithm>

#include "framework/ClassRecord.h"

namespace orvanta {
namespace {

ClassRecord DescribePlain(std::string name) {
  return Describe<Widget>(std::move(name))
      .On(ON_RECALC_LAYOUT, &Widget::DelegateRecalcLayout)
      .Ignores(kClickMessages)
      .Ignores(kTouchMessages)
      .Ignores(kDragDropMessages)
      .Ignores(kLifeMessages)
      .Ignores(kFocusMessages)
      .Ignores({ON_TIMER, ON_FLICKER, ON_ANIMATION_START, ON_ANIMATION_END})
      .Unhandled({ON_UPDATE});
}

}  // namespace

ClassRecord Widget::Record() { return DescribePlain("Widget"); }
ClassRecord Widget::LayerRecord() { return DescribePlain("Layer"); }

void Widget::SetWidth(float width) {
  if (const auto* property = record_->FindProperty("Width"); property && property->number)
    property->number(*this) = width;
  LayerRef::SetWidth(width);
}

void Widget::SetHeight(float height) {
  if (const auto* property = record_->FindProperty("Height"); property && property->number)
    property->number(*this) = height;
  LayerRef::SetHeight(height);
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
