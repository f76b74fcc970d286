#pragma once

#include <cstdint>
#include <vector>

namespace orvanta {

// Alpha is premultiplied. Blue comes first because that is the order of the window's own pixels, which
// software rasterisers sample much faster than any other.
struct Pixel {
  std::uint8_t b = 0, g = 0, r = 0, a = 0;

  bool operator==(const Pixel&) const = default;
};

// Rows run from the top.
struct Bitmap {
  int width = 0, height = 0;
  std::vector<Pixel> pixels;
  bool opaque = false;

  Bitmap() = default;
  Bitmap(int width, int height, Pixel fill = {})
      : width(width), height(height), pixels(width * height, fill) {}

  Pixel& At(int x, int y) { return pixels[y * width + x]; }
  const Pixel& At(int x, int y) const { return pixels[y * width + x]; }
};

}  // namespace orvanta
