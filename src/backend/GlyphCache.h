#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>

#include "backend/Atlas.h"
#include "backend/Fonts.h"

namespace orvanta {

// The size at which a text is rasterised.
struct Strike {
  // Sizes and pen positions are told apart to this fraction of a pixel.
  static constexpr int kSteps = 4;

  FontId font = 0;
  int steps = 0;       // the em
  bool exact = false;  // it is drawn pixel for pixel

  // `size` is the em in pixels, were the layer not scaled, and `zoom` by how much it is. Zooming is usually
  // an animation, so it is followed in a few steps and the glyphs are stretched in between.
  static Strike For(FontId font, float size, Vec2 zoom, bool upright);
  float Size() const { return static_cast<float>(steps) / kSteps; }
};

class GlyphCache {
 public:
  struct Entry {
    std::unique_ptr<Sprite> sprite;  // none for a blank
    Vec2 offset;                     // as in GlyphImage
    long lastFrame = 0;
  };

  GlyphCache(Atlas& atlas, Fonts& fonts) : atlas_(atlas), fonts_(fonts) {}

  void BeginFrame(long frame) { frame_ = frame; }
  // `shift` counts steps that the pen stands to the right of a pixel's border.
  const Entry& Find(const Strike& strike, char32_t character, int shift);
  // Frees the glyphs that were last drawn before that frame.
  void Trim(long frame);

 private:
  Atlas& atlas_;
  Fonts& fonts_;
  std::unordered_map<std::uint64_t, Entry> entries_;
  long frame_ = 0;
};

}  // namespace orvanta
