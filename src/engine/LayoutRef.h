#pragma once

#include <optional>

#include "engine/LayerRef.h"

namespace orvanta {

struct CellLayoutState;

struct CellPose {
  Vec3 pos, rot;
};

// Cell i of a layout: where child i is brought. Cells stay with their indices when a pass reorders the
// children.
class LayoutCell {
 public:
  LayoutCell(LayerRef parent, int index) : parent_(std::move(parent)), index_(index) {}

  // False for an index without a child; such a cell ignores what is set.
  explicit operator bool() const;
  LayerRef GetLayer() const { return parent_.GetLayer(index_); }
  Vec3 GetPosition() const;
  Vec3 GetRotation() const;
  void SetPosition(Vec3 position) const;
  void SetRotation(Vec3 degrees) const;

 private:
  CellPose* pose() const;

  LayerRef parent_;
  int index_;
};

// The engine's side of a layer's cell layout; empty when the layer has none.
class LayoutRef {
 public:
  LayoutRef() = default;
  explicit LayoutRef(LayerRef parent) : parent_(std::move(parent)) {}

  explicit operator bool() const { return state() != nullptr; }
  // The layer whose children it arranges, and the object that carries the layout class's script object.
  const LayerRef& GetParent() const { return parent_; }
  LayerRef GetObject() const;

  LayoutCell GetCell(int index) const { return {parent_, index}; }
  std::optional<CellPose> GetOriginCell(int index) const;
  int GetOriginCellCount() const;
  // A cell without an origin stays as it is.
  void RestoreCell(int index) const;

  int GetRows() const;
  int GetColumns() const;
  float GetCellWidth() const;
  float GetCellHeight() const;
  // Indices of the selected child and of the one selected last; -1 for none.
  int GetSelection() const;
  int GetLastSelection() const;

  // How quickly children close in on their cells, per second.
  void SetCellSpeed(float speed) const;
  // Whether the engine asks for passes by itself. A pass that is requested always runs.
  bool GetEnable() const;
  void SetEnable(bool enable) const;

 private:
  CellLayoutState* state() const;

  LayerRef parent_;
};

}  // namespace orvanta
