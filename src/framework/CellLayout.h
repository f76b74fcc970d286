#pragma once

#include <string>
#include <type_traits>

#include "engine/LayoutRef.h"
#include "framework/ClassRecord.h"

namespace orvanta {

// The numbers of the engine's layout object at the moment that a cell is placed.
struct LayoutPass {
  int selection = -1;
  float cellWidth = 0, cellHeight = 0;
  int rows = 0, columns = 0;
};

// The shell of every cell layout. A layout class adds the rule that places one cell.
class CellLayout : public Widget, public LayoutDelegate {
 public:
  // The engine's layout object. The layer whose children it arranges is this object's parent.
  LayoutRef NativeLayout() const { return GetParent().GetLayout(); }

  virtual void RecalcCellLayout(const LayoutCell& /*cell*/, const LayerRef& /*layer*/, int /*index*/,
                                const LayoutPass& /*pass*/) {}
  void BeforeRecalcLayout(const LayerRef& /*parent*/) override {}
  void AfterRecalcLayout(const LayerRef& /*parent*/) override {}

  void OnRecalcLayout() { GetParent().DelegateRecalcLayout(); }

 private:
  void RecalcCell(const LayoutCell& cell, const LayerRef& child, int index) final;
};

// The record that all layouts share; a class may go on from it. The authoring tool lists the shell's
// operations, and RecalcCellLayout of a class that places the cells itself.
template <class T>
Describe<T> DescribeLayout(const std::string& name) {
  Describe<T> record(name);
  if constexpr (!std::is_same_v<decltype(&T::RecalcCellLayout), decltype(&CellLayout::RecalcCellLayout)>)
    record.Method("RecalcCellLayout", "cell, layer, index, selection, cellWidth, cellHeight, rows, columns");
  record.Method("BeforeRecalcLayout", "layer")
      .Method("AfterRecalcLayout", "layer")
      .Method("OnPropertyUpdate", "name")
      .Method("OnRender")
      .Method("OnUpdate", "frameTime");
  record.Fields({"Row", "Column", "CellX", "CellY"}, "1")
      .On(ON_RECALC_LAYOUT, &CellLayout::OnRecalcLayout)
      .Ignores({ON_SELECTION_CHANGE, ON_CLICK, ON_CUE_POINT, ON_PLAY_HEAD_CHANGE, ON_PROGRESS, ON_VOLUME});
  for (const char* operation : {"AddCuePoint", "DisplayFull", "DisplayNormal", "GetCuePoint", "Play", "Pause",
                                "RemoveAllCuePoints", "RemoveCuePoint", "SetMedia", "Stop"}) {
    record.EmptyHandlers({(name + "_" + operation).c_str()});
  }
  return record;
}

// Also lists the handle's operations that the class answers for its engine layout.
template <class T>
Describe<T> DescribeForwardingLayout(const std::string& name) {
  Describe<T> record = DescribeLayout<T>(name);
  record.LayerHandleMethods();
  return record;
}

}  // namespace orvanta
