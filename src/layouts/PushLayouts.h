#pragma once

#include "framework/CellLayout.h"

// The pressed child pushes each of the others away to that child's width.
namespace orvanta {

// The children stay where they were pushed, inside the layer.
class PushLayout : public CellLayout {
 public:
  static ClassRecord Record();

  void RecalcCellLayout(const LayoutCell&, const LayerRef&, int index, const LayoutPass& pass) override;

 private:
  void PushCells(int pusher, const LayoutPass& pass) const;
};

// The children spring back as soon as there is room.
class PushSpringLayout : public CellLayout {
 public:
  static ClassRecord Record();

  void RecalcCellLayout(const LayoutCell&, const LayerRef&, int index, const LayoutPass& pass) override;
};

}  // namespace orvanta
