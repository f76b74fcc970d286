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
constexpr float kRoundZoom = 0.05f;
constexpr float kStepsInAnOctave = 3;

// A scale that a designer chose is a round figure, which an animation seldom hits.
std::optional<float> SteadyZoom(Vec2 zoom) {
  if (std::abs(zoom.x - 1) < kZoomTolerance && std::abs(zoom.y - 1) < kZoomTolerance) return 1;
  const float round = std::round(zoom.x / kRoundZoom) * kRoundZoom;
  return (zoom - Vec2{round, round}).Length() < 1e-4f ? std::optional(round) : std::nullopt;
}

float NextZoomStep(float zoom) {
  return std::exp2(std::ceil(std::log2(zoom - kZoomTolerance / 2) * kStepsInAnOctave) / kStepsInAnOctave);
}

}  // namespace

Strike Strike::For(FontId font, float size, Vec2 zoom, bool upright) {
  const std::optional<float> steady = upright ? SteadyZoom(zoom) : std::nullopt;
  size *= steady ? *steady : NextZoomStep(std::max(zoom.x, zoom.y));
  const float limited = size > kSmallestEm ? std::min(size, kLargestEm) : kSmallestEm;
  return {font, static_cast<int>(std::lround(limited * kSteps)), steady && limited == size};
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
