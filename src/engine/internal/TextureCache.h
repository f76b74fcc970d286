#pragma once

#include <memory>
#include <string>
#include <unordered_map>

#include "engine/DrawList.h"
#include "engine/FileStamp.h"
#include "engine/Texture.h"

namespace orvanta {

class TextureCache;
struct Scene;

struct World;

// A path as one scene sees it, and the image behind it once somebody has asked.
struct TextureSource {
  TextureCache& cache;
  std::string path, sceneFile;
  int line = 0;  // of the layer that first named it

  bool looked = false;
  bool tooLarge = false;
  std::shared_ptr<const ImageFile> image;
  // Why the file was refused when it was last looked at; a refusal is logged only when this changes.
  std::string fault;

  // Null, and one line in the log, when the file cannot be used.
  const ImageFile* Image();
};

// Shares textures while they are in use, without keeping them.
class TextureCache {
 public:
  explicit TextureCache(World& world) : world_(world) {}

  // No texture for "".
  Texture Get(const Scene& scene, const std::string& path, int line);
  void Look(TextureSource& source);
  int CountImages() const;
  // Finds and measures the file of every system icon in use again. A file that is unchanged keeps its image,
  // and with it the pixels that a renderer decoded. Answers whether any icon has another image now.
  bool RefreshIcons();

 private:
  struct Measured {
    std::weak_ptr<const ImageFile> image;
    FileStamp stamp;
  };

  std::shared_ptr<const ImageFile> Measure(const std::string& file);
  void ForgetUnused();

  World& world_;
  std::unordered_map<std::string, std::weak_ptr<TextureSource>> sources_;
  std::unordered_map<std::string, Measured> images_;
  std::size_t sweepAt_ = 0;
};

}  // namespace orvanta
