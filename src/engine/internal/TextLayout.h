#pragma once

#include <string>
#include <vector>

#include "engine/Constants.h"
#include "engine/DrawList.h"

namespace orvanta {

class Media;

struct TextState {
  std::string text;
  std::string fontName;
  float fontSize = 20;
  Color color;
  float offsetX = 0, offsetY = 0, width = 0, height = 0, vSpace = 0;
  int hAlign = kAlignCenter, vAlign = kAlignCenter, dAlign = kAlignCenter;
  bool multiline = false;

  bool shadow = false;
  float shadowX = 0, shadowY = -1;
  Color shadowColor{0, 0, 0};

  int caret = 0;
  int maxBytes = 0;
  bool readOnly = false, password = false, showSelection = false;
  char mask = '*';

  std::string Shown() const;
};

// A text set in a layer's frame.
struct TextLayout {
  FontId font = 0;
  std::vector<Glyph> glyphs;
  Vec2 size;   // of the whole text, before any ellipsis
  Box bounds;  // of what is drawn
  // The middle of the caret before each character and after the last.
  std::vector<Vec2> carets;
  float lineHeight = 0;

  // A side of 0 sets no limit. Text that is being edited is never shortened: it slides to keep the caret in
  // view.
  static TextLayout Make(Media& media, const TextState& text, Vec2 layerSize, bool edited);

  int CaretNearest(Vec2 point) const;
};

}  // namespace orvanta
