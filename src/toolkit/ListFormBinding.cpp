#include <functional>

#include "engine/Call.h"
#include "engine/MovementRef.h"
#include "home/Util.h"
#include "toolkit/CheckButton.h"
#include "toolkit/ComboBox.h"
#include "toolkit/ListForm.h"

namespace orvanta {
namespace {

void ApplyItemValueToLayer(const ListColumn& column, const std::string& value, const LayerRef& layer) {
  if (ComboBox* box = layer.As<ComboBox>(); box && column.Type == "TEXT") {
    box->SetSelectedItem(value);
  } else if (column.Type == "TEXT" || column.Type == "INTEGER" || column.Type == "FLOAT") {
    layer.SetText(value);
  } else if (CheckButton* button = layer.As<CheckButton>(); button && column.Type == "BOOLEAN") {
    button->SetState(Util::ToBoolean(value, false));
  } else if (column.Type == "IMAGE") {
    layer.SetTextureFileName(value);
  }
}

// Gives each column's layer, which `layerOf(column)` finds, its value; a column without a layer name is
// skipped.
template <class LayerOf>
void ApplyItemValues(const std::vector<ListColumn>& columns, const ListItem& values, LayerOf layerOf) {
  for (std::size_t i = 0; i < columns.size() && i < values.size(); ++i) {
    if (!columns[i].LayerName.empty()) ApplyItemValueToLayer(columns[i], values[i], layerOf(i));
  }
}

}  // namespace

void ListForm::InitializeListForm() {
  if (IsDesignTime() || Mapping.empty() || ItemBlockName.empty()) return;
  MappingTable = BuildMappingTable(Mapping);
  ItemsTable = BuildItemsTable(Items);
  if (UseBuffer) {
    BuildItemBuffer();
  } else {
    BuildItemLayers();
  }
}

void ListForm::BuildItemLayers() {
  DeleteLayerAll();
  const LayerRef block = GetOwnerScene().FindBlock(ItemBlockName);
  if (!block) return;
  const float top = (Height - block.GetHeight()) / 2;
  for (int index = 0; index < std::ssize(ItemsTable); ++index) {
    const LayerRef item = block.Duplicate();
    AddLayer(item);
    SetupItemLayer(item, ItemsTable[index]);
    Vec3 position, scale{1, 1, 1};
    if (AskItemPose(index, position, scale)) {
      item.SetScale(scale);
    } else {
      position.y = -index * block.GetHeight();
    }
    item.SetPosition(position + Vec3{0, top, 0});
  }
}

void ListForm::BuildItemBuffer() {
  ItemBuffer buffer{ItemBlockName, BufferItemCount, MaxItemCount};
  for (const ListColumn& column : MappingTable) buffer.collect.push_back(column.LayerName);
  buffer.place = std::bind_front(&ListForm::InitItemPosCallback, this);
  buffer.fill = std::bind_front(&ListForm::UpdateBufferCallback, this);
  GetMovement().SetBuffer(std::move(buffer), static_cast<int>(ItemsTable.size()));
}

void ListForm::InitItemPosCallback(int index, Vec3& position, Vec3& scale) const {
  if (!AskItemPose(index, position, scale))
    position.y = -index * GetOwnerScene().FindBlock(ItemBlockName).GetHeight();
}

void ListForm::UpdateBufferCallback(const LayerRef&, const std::vector<LayerRef>& collection,
                                    int index) const {
  // The movement object has already found each column's layer in the block.
  if (collection.size() != MappingTable.size()) return;
  ApplyItemValues(MappingTable, ItemsTable.at(index), [&](std::size_t column) { return collection[column]; });
}

void ListForm::SetupItemLayer(const LayerRef& itemLayer, const ListItem& values) const {
  ApplyItemValues(MappingTable, values,
                  [&](std::size_t column) { return itemLayer.FindLayer(MappingTable[column].LayerName); });
}

bool ListForm::AskItemPose(int index, Vec3& position, Vec3& scale) const {
  if (!GetEngine().HasFunction(CustomItemPosCallback)) return false;
  Call call{*this};
  call.Set("index", index).Set("pos", position).Set("scale", scale);
  GetEngine().CallFunction(CustomItemPosCallback, call);
  position = call.Get("pos", position);
  scale = call.Get("scale", scale);
  return true;
}

}  // namespace orvanta
