#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "backend/Atlas.h"
#include "engine/DrawList.h"
#include "engine/Log.h"

namespace orvanta {

// Decodes images when they are first drawn, at about the size that they are drawn in.
class ImageCache {
 public:
  struct Request {
    Vec2 size;       // of the whole image in pixels, were its layer not scaled
    float zoom = 1;  // by how much it is
    bool tiled = false;
  };

  ImageCache(Atlas& atlas, const Logger& log) : atlas_(atlas), log_(log) {}

  // Frees the images that nothing uses any more. Sprites stay valid until the next frame begins.
  void BeginFrame(long frame, float windowScale);
  // Null when the file cannot be decoded, which is logged once.
  const Sprite* Find(const ImageFile& image, const Request& request);
  // Frees the small images that were last drawn before that frame.
  void Trim(long frame);

 private:
  struct Copy {
    std::unique_ptr<Sprite> sprite;
    bool tiled = false;
    long lastFrame = 0;
  };
  struct Entry {
    std::weak_ptr<const ImageFile> image;
    std::string file;  // the image's own, or its twin of twice the size
    Vec2 fullSize;     // the most that the file can give
    std::vector<Copy> copies;
    bool broken = false;
  };

  void ChooseFile(Entry& entry, const ImageFile& image) const;
  float TexelsHeld() const;
  Copy* Decode(Entry& entry, Vec2 size, bool tiled);

  Atlas& atlas_;
  const Logger& log_;
  std::unordered_map<const ImageFile*, Entry> entries_;
  long frame_ = 0;
  float windowScale_ = 1;
};

}  // namespace orvanta
