#include "backend/Smaf.h"

#include <algorithm>
#include <iterator>

namespace orvanta {
namespace {

// A chunk is a tag of four bytes, its size in four more (high byte first), and its body.
constexpr std::size_t kChunkHeader = 8;
// An audio track begins with its format, sequence type, wave type (two bytes) and two time bases.
constexpr std::size_t kTrackHeader = 6;
constexpr std::size_t kWaveType = 2;
constexpr int kMonoAdpcm = 0x1;
constexpr int kSampleRates[] = {4000, 8000, 11025, 22050, 44100};

// The body of the first chunk whose tag begins so.
std::optional<std::string_view> FindChunk(std::string_view chunks, std::string_view tag) {
  while (chunks.size() >= kChunkHeader) {
    std::size_t size = 0;
    for (const unsigned char byte : chunks.substr(4, 4)) size = size << 8 | byte;
    if (size > chunks.size() - kChunkHeader) break;
    if (chunks.starts_with(tag)) return chunks.substr(kChunkHeader, size);
    chunks.remove_prefix(kChunkHeader + size);
  }
  return std::nullopt;
}

// A code is a sign and three bits of size, in eighths of a step that grows after large codes.
class AdpcmDecoder {
 public:
  std::int16_t Next(int code) {
    const int size = code & 7, change = step_ * (2 * size + 1) / 8;
    sample_ = std::clamp(code & 8 ? sample_ - change : sample_ + change, -32768, 32767);
    step_ = std::clamp(step_ * kGrowth[size] / 256, kLeastStep, kGreatestStep);
    return static_cast<std::int16_t>(sample_);
  }

 private:
  static constexpr int kGrowth[] = {230, 230, 230, 230, 307, 409, 512, 614};
  static constexpr int kLeastStep = 127, kGreatestStep = 24576;

  int sample_ = 0;
  int step_ = kLeastStep;
};

}  // namespace

std::optional<Sound> DecodeSmaf(std::string_view bytes) {
  const auto file = FindChunk(bytes, "MMMD");
  const auto track = file ? FindChunk(*file, "ATR") : std::nullopt;
  if (!track || track->size() < kTrackHeader) return std::nullopt;

  const auto waveType = static_cast<unsigned char>((*track)[kWaveType]);
  const std::size_t rate = waveType & 0xF;
  const auto wave = FindChunk(track->substr(kTrackHeader), "Awa");
  if (waveType >> 4 != kMonoAdpcm || rate >= std::size(kSampleRates) || !wave || wave->empty())
    return std::nullopt;

  Sound sound{kSampleRates[rate]};
  sound.samples.reserve(2 * wave->size());
  AdpcmDecoder decoder;
  for (const unsigned char byte : *wave) {
    sound.samples.push_back(decoder.Next(byte & 0xF));
    sound.samples.push_back(decoder.Next(byte >> 4));
  }
  return sound;
}

}  // namespace orvanta
