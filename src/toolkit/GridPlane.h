#pragma once

#include "framework/Widget.h"

namespace orvanta {

// A flat rectangle that the engine builds from a grid of segments.
class GridPlane : public Widget {
 public:
  static ClassRecord Record();

  float Width = 100;
  float Height = 100;
  float Segmentx = 4;
  float Segmenty = 4;
  int IsClothesType = 0;

  void OnCreate() override { Build(); }

  // A size set on the layer, through any handle, is kept in Width and Height and keeps the grid; these also
  // build the plane anew.
  void SetPlaneWidth(float size) { Set(Width, size); }
  void SetPlaneHeight(float size) { Set(Height, size); }
  void SetSegmentx(float x) { Set(Segmentx, x > 0 ? x : 1); }
  void SetSegmenty(float y) { Set(Segmenty, y > 0 ? y : 1); }
  void SetClothesType(int v) { Set(IsClothesType, v); }

 private:
  template <class V>
  void Set(V& property, V value) {
    property = value;
    Build();
  }
  void Build();
};

}  // namespace orvanta
