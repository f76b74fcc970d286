#pragma once

#include <string>

#include "engine/LayerRef.h"

namespace orvanta {

// Magnifies a text field's text around the finger. Points are in the field's frame.
class ZoomGlass {
 public:
  // Adds its three layers to the field, hidden; their names begin with the prefix.
  void Build(const LayerRef& field, const std::string& prefix);
  // Takes over the field's text as it is shown, so a password stays masked.
  void Show(Vec2 point) const;
  void Move(Vec2 point) const;
  void Hide() const { pZoomGlass.SetVisible(false); }

 private:
  LayerRef pZoomGlass, pZoomClip, pZoomText;
};

}  // namespace orvanta
