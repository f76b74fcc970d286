#pragma once

#include <string>
#include <vector>

#include "engine/LayerRef.h"

namespace orvanta {

// How one template of the text desk sets a line. The template's name and its place in the scene tell it.
struct TextStyle {
  // ALIGN_NONE leaves it to the desk, and then to where the template stands.
  enum Align { ALIGN_NONE, ALIGN_LEFT, ALIGN_RIGHT, ALIGN_CENTER };

  // The styles of the layer's children, up to the first hidden one. `topLine` is where a list would begin
  // in that layer.
  static std::vector<TextStyle> CollectTemplates(const LayerRef& templatesLayer, float topLine);

  // Writes the text on a copy of the template and sizes the copy for it.
  void Write(const LayerRef& entry, const std::string& text, float maxWidth) const;

  LayerRef templateLayer;
  // The line is as wide as its text and the two margins.
  bool autoSize = false;
  float leftMargin = 0, rightMargin = 0;
  // The text begins with the line's number.
  bool indexed = false;
  // The gap above the template.
  float vspace = 0;
  Align align = ALIGN_NONE;
};

}  // namespace orvanta
