#pragma once

#include <memory>
#include <vector>

#include "backend/Bitmap.h"
#include "engine/Geometry.h"

namespace orvanta {

class AtlasPage;

// A bitmap in a texture. Its room is given back when it goes, and a texture goes with its last sprite.
class Sprite {
 public:
  struct Slot {
    int x = 0, y = 0, width = 0, height = 0;
  };

  Sprite(std::shared_ptr<AtlasPage> page, Slot slot, int border, bool opaque);
  Sprite(const Sprite&) = delete;
  Sprite& operator=(const Sprite&) = delete;
  ~Sprite();

  const unsigned texture;
  const Box uv;
  const Vec2 size;  // in texels
  const bool opaque;

 private:
  std::shared_ptr<AtlasPage> page_;
  Slot slot_;
};

// Puts bitmaps into textures; small ones share them, so that they are drawn together. Needs a GL context.
class Atlas {
 public:
  Atlas();

  // Whether a bitmap of that size shares a texture.
  static bool IsSmall(Vec2 size);
  int MaxSide() const { return maxSide_; }

  std::unique_ptr<Sprite> Add(const Bitmap& bitmap);
  // In a texture of its own, which can be tiled.
  std::unique_ptr<Sprite> AddAlone(const Bitmap& bitmap);
  // The texels that are taken in the shared textures.
  int SharedArea() const;

 private:
  std::vector<std::weak_ptr<AtlasPage>> pages_;
  int maxSide_ = 0;
  bool takesBlueFirst_ = false;
};

}  // namespace orvanta
