#pragma once

#include <string>

#include "framework/CellLayout.h"

namespace orvanta {

// For a layer that wants to know which child its layout has brought to the middle. Its class implements it,
// or it is attached to the layer.
class ICellSelection {
 public:
  virtual ~ICellSelection() = default;
  virtual void SetSelectedCellIndex(int index) = 0;
};

// A layout that has one child in the middle.
class CenteringLayout : public CellLayout {
 public:
  int CenterCell = 2;
  bool isRotate = false;
  LayerRef centerLayer;
  int centerIndex = -1;

 protected:
  template <class T>
  static Describe<T> DescribeCentering(const std::string& name) {
    Describe<T> record = DescribeLayout<T>(name);
    record.Property("CenterCell", &T::CenterCell)
        .Property("isRotate", &T::isRotate)
        .Property("centerIndex", &T::centerIndex);
    return record;
  }

  void AnnounceCenter(int index) const;
  // Remembers the child when its cell lies in the middle.
  void NoteCenter(const LayoutCell& cell, const LayerRef& layer, int index);
};

}  // namespace orvanta
