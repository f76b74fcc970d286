#include "backend/GlyphCache.h"

#include <algorithm>
#include <cmath>

namespace orvanta {
namespace {

// In pixels. Larger text is stretched; smaller text is a smudge anyway.
constexpr float kLargestEm = 320;
constexpr float kSmallestEm = 4;
// Layers are often lifted a few units only to order them.
constexpr float kZoomTolerance = 0.02f;
constexpr float kStepsInAnOctave = 3;

}  // namespace

Strike Strike::For(FontId font, float size, Vec2 zoom, bool upright) {
  const bool unscaled = std::abs(zoom.x - 1) < kZoomTolerance && std::abs(zoom.y - 1) < kZoomTolerance;
  if (!unscaled) {
    const float octaves = std::log2(std::max(zoom.x, zoom.y) - kZoomTolerance / 2);
    size *= std::exp2(std::ceil(octaves * kStepsInAnOctave) / kStepsInAnOctave);
  }
  const float limited = size > kSmallestEm ? std::min(size, kLargestEm) : kSmallestEm;
  return {font, static_cast<int>(std::lround(limited * kSteps)), upright && unscaled && limited == size};
}

const GlyphCache::Entry& GlyphCache::Find(const Strike& strike, char32_t character, int shift) {
  const std::uint64_t style = (strike.steps * Strike::kSteps + shift) * 2 + strike.exact;
  const std::uint64_t key = static_cast<std::uint64_t>(strike.font) << 48 | style << 32 | character;
  const auto [position, isNew] = entries_.try_emplace(key);
  Entry& entry = position->second;
  if (isNew) {
    const GlyphImage image = fonts_.Rasterise(
        strike.font, character, {strike.Size(), static_cast<float>(shift) / Strike::kSteps, strike.exact});
    if (!image.bitmap.pixels.empty()) entry.sprite = atlas_.Add(image.bitmap);
    entry.offset = image.offset;
  }
  entry.lastFrame = frame_;
  return entry;
}

void GlyphCache::Trim(long frame) {
  std::erase_if(entries_, [&](const auto& entry) { return entry.second.lastFrame < frame; });
}

}  // namespace orvanta
