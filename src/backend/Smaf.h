#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace orvanta {

// One channel.
struct Sound {
  int sampleRate = 0;
  std::vector<std::int16_t> samples;
};

// The first wave of a SMAF (.mmf) file's first audio track, which must be 4-bit ADPCM in one channel. Nothing
// for any other bytes.
std::optional<Sound> DecodeSmaf(std::string_view bytes);

}  // namespace orvanta
