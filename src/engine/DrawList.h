#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/Geometry.h"

namespace orvanta {

// An image file that some layer uses. There is one per file, and it lives as long as anything uses it, so a
// renderer keeps a weak pointer and drops its pixels when that expires.
struct ImageFile : std::enable_shared_from_this<ImageFile> {
  std::string file;
  int width = 0, height = 0;  // from the header, in pixels
};

// A face that Media::FindFont chose.
using FontId = int;

// Cuts drawing to a rounded box of some layer's plane, as the camera sees it, and to the clip it lies in.
struct Clip {
  Transform world;
  Box box;
  Vec2 radius;
  int parent = -1;
};

// A character and the left end of its baseline, in the item's frame.
struct Glyph {
  char32_t character = 0;
  Vec2 pen;
};

struct DrawItem {
  enum class Kind : std::uint8_t {
    kFill,     // the box in one colour
    kImage,    // the image stretched over the box, multiplied by the colour
    kOutline,  // a line of `thickness` along the inside of the box's edge
    kText,     // glyphs [firstGlyph, firstGlyph + glyphCount) of the list; the box holds them
  };

  Kind kind = Kind::kFill;
  Transform world;
  Box box;
  Vec2 radius;  // of the box's corners
  Color color;
  float opacity = 1;
  int clip = -1;
  float thickness = 0;

  const ImageFile* image = nullptr;
  // Image coordinates at the box's top left and bottom right corners; (0, 0) is the image's top left. They
  // are swapped for a flipped image and lie beyond 1 for a tiled one.
  Vec2 uvTopLeft{0, 0}, uvBottomRight{1, 1};
  int textureState = 0;  // QV_MIRROR and QV_NEAREST flags; tiles repeat and filtering is linear by default

  FontId font = 0;
  float fontSize = 0;  // the em, in units of the item's frame
  std::uint32_t firstGlyph = 0, glyphCount = 0;
};

// One frame, back to front. Hidden layers, back faces and what lies off screen are already left out.
struct DrawList {
  std::vector<DrawItem> items;
  std::vector<Clip> clips;
  std::vector<Glyph> glyphs;
};

class Renderer {
 public:
  virtual ~Renderer() = default;
  virtual void Draw(const DrawList& list) = 0;
};

}  // namespace orvanta
