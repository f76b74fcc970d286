#pragma once

#include <memory>
#include <string>

#include "backend/Bitmap.h"
#include "engine/Media.h"

namespace orvanta {

struct GlyphStyle {
  float size = 0;   // the em in pixels
  float shift = 0;  // the share of a pixel that the pen stands to the right
  bool hinted = false;
};

// White, with a clear border of one pixel; empty for a blank.
struct GlyphImage {
  Bitmap bitmap;
  Vec2 offset;  // of the top left corner from the pen, y down
};

// The installed fonts. Nothing is read until it is needed; without any font, text is blank.
class Fonts {
 public:
  Fonts();
  ~Fonts();

  // As in Media.
  FontId Find(const std::string& name);
  FontMetrics Measure(FontId font);
  float Advance(FontId font, char32_t character);
  float Kerning(FontId font, char32_t left, char32_t right);

  GlyphImage Rasterise(FontId font, char32_t character, const GlyphStyle& style);

 private:
  class Library;
  std::unique_ptr<Library> library_;
};

}  // namespace orvanta
