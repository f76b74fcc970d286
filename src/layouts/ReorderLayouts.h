#pragma once

#include "framework/CellLayout.h"

// Dragging a child changes its place among its siblings. The cells keep their indices, so every child then
// travels to the slot of its new index.
namespace orvanta {

// Slots anywhere in the plane: the dragged child takes the one that it is held over.
class ObjectListLayout : public CellLayout {
 public:
  static ClassRecord Record();

  bool Initialized = false;

  void RecalcCellLayout(const LayoutCell& cell, const LayerRef& layer, int index,
                        const LayoutPass& pass) override;

 private:
  void Drag(const LayoutCell& cell, const LayerRef& layer) const;
  // Moves the child selected last to the slot under it and answers that index; -1 when there is none.
  int ReplaceCell() const;
};

// A column from the top down: the dragged child goes in above the first slot below it.
class OrderedListLayout : public CellLayout {
 public:
  static ClassRecord Record();

  bool Initialized = false;

  void RecalcCellLayout(const LayoutCell&, const LayerRef& layer, int index, const LayoutPass&) override;

 private:
  LayerRef FirstChildBelow(float y) const;
};

}  // namespace orvanta
