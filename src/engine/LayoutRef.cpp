#include "engine/LayoutRef.h"

#include <algorithm>

#include "engine/internal/CellLayoutState.h"
#include "engine/internal/World.h"

namespace orvanta {
namespace {

CellLayoutState* LayoutOf(const LayerRef& layer) { return layer ? layer.node()->layout.get() : nullptr; }

CellLayoutState::Cell* CellOf(const LayerRef& layer, int index) {
  CellLayoutState* layout = LayoutOf(layer);
  if (!layout || index < 0) return nullptr;
  if (!layout->inPass) layout->MatchChildren();
  return index < std::ssize(layout->cells) ? &layout->cells[index] : nullptr;
}

CellLayoutSettings SettingsOf(const CellLayoutState* layout) {
  return layout ? layout->settings : CellLayoutSettings{0, 0, 0, 0, 0, false};
}

}  // namespace

CellPose* LayoutCell::pose() const {
  CellLayoutState::Cell* cell = CellOf(parent_, index_);
  return cell ? &cell->target : nullptr;
}

LayoutCell::operator bool() const { return pose() != nullptr; }
Vec3 LayoutCell::GetPosition() const { return pose() ? pose()->pos : Vec3{}; }
Vec3 LayoutCell::GetRotation() const { return pose() ? pose()->rot : Vec3{}; }

void LayoutCell::SetPosition(Vec3 position) const {
  if (pose() && IsUsable(position)) pose()->pos = position;
}

void LayoutCell::SetRotation(Vec3 degrees) const {
  if (pose() && IsUsable(degrees)) pose()->rot = degrees;
}

CellLayoutState* LayoutRef::state() const { return LayoutOf(parent_); }
LayerRef LayoutRef::GetObject() const { return state() ? LayerRef(state()->object) : LayerRef(); }
int LayoutRef::GetRows() const { return SettingsOf(state()).rows; }
int LayoutRef::GetColumns() const { return SettingsOf(state()).columns; }
float LayoutRef::GetCellWidth() const { return SettingsOf(state()).cellWidth; }
float LayoutRef::GetCellHeight() const { return SettingsOf(state()).cellHeight; }
bool LayoutRef::GetEnable() const { return SettingsOf(state()).enabled; }
int LayoutRef::GetLastSelection() const {
  return state() ? parent_.GetLayerIndex(state()->lastSelection) : -1;
}

int LayoutRef::GetSelection() const {
  return state() && state()->selection.IsSelected() ? parent_.GetLayerIndex(state()->selection) : -1;
}

std::optional<CellPose> LayoutRef::GetOriginCell(int index) const {
  const CellLayoutState::Cell* cell = CellOf(parent_, index);
  return cell ? cell->origin : std::nullopt;
}

int LayoutRef::GetOriginCellCount() const {
  if (!state()) return 0;
  return std::count_if(state()->cells.begin(), state()->cells.end(),
                       [](const auto& cell) { return cell.origin.has_value(); });
}

void LayoutRef::RestoreCell(int index) const {
  CellLayoutState::Cell* cell = CellOf(parent_, index);
  if (cell && cell->origin) cell->target = *cell->origin;
}

void LayoutRef::SetCellSpeed(float speed) const {
  if (state()) state()->settings.speed = speed;
}

void LayoutRef::SetEnable(bool enable) const {
  if (state() && std::exchange(state()->settings.enabled, enable) != enable) parent_.node()->world.Wake();
}

LayoutRef LayerRef::GetLayout() const { return LayoutRef(*this); }
const std::string& LayerRef::GetLayoutName() const { return GetLayout().GetObject().GetClassName(); }

void LayerRef::SetLayoutName(const std::string& className) const {
  const CellLayoutSettings settings = GetLayout() ? node_->layout->settings : CellLayoutSettings{};
  SetLayoutType(className, settings.rows, settings.columns, settings.cellWidth, settings.cellHeight);
}

void LayerRef::SetLayoutType(const std::string& className, int rows, int columns, float cellWidth,
                             float cellHeight) const {
  if (!node()) return;
  if (className.empty()) return GetLayout().GetObject().Delete();
  const ObjectType* type = node_->world.registry.FindType(className);
  if (!type) return Log("Error: there is no layout \"" + className + "\"");
  const NodePtr object = Node::Make(*node_->scene, Node::Kind::kLayout, type);
  AttachLayout(*node_, object, {rows, columns, cellWidth, cellHeight});
  object->RunOnCreate();
}

void LayerRef::InitOriginLayout(bool again) const {
  if (CellLayoutState* layout = LayoutOf(*this)) layout->RecordOrigins(again);
}

void LayerRef::RecalcLayout() const {
  CellLayoutState* layout = LayoutOf(*this);
  if (!layout) return;
  layout->MatchChildren();
  const CellLayoutSettings& grid = layout->settings;
  const int columns = std::max(1, grid.columns), rows = std::max(1, grid.rows);
  for (int i = 0; i < std::ssize(layout->cells); ++i) {
    const float x = (i % columns - (columns - 1) / 2.0f) * grid.cellWidth;
    const float y = ((rows - 1) / 2.0f - i / columns) * grid.cellHeight;
    layout->cells[i].target = {{x, y, 0}, {}};
  }
  layout->StartGliding();
}

void LayerRef::DelegateRecalcLayout() const {
  const LayerRef self = *this, object = GetLayout().GetObject();
  auto* delegate = object.As<LayoutDelegate>();
  if (!delegate || node_->layout->inPass) return;

  node_->layout->MatchChildren();
  node_->layout->inPass = true;
  node_->world.Guarded(object, [&] {
    delegate->BeforeRecalcLayout(self);
    for (int i = 0; object && i < self.GetLayerCount(); ++i)
      delegate->RecalcCell({self, i}, self.GetLayer(i), i);
    if (object) delegate->AfterRecalcLayout(self);
  });
  if (!object) return;
  self.node()->layout->inPass = false;
  self.node()->layout->StartGliding();
}

}  // namespace orvanta
